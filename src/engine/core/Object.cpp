/*
 * Keeps the process-wide tally of live objects, and the control block through which weak
 * references learn that their object is gone.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/AutoreleasePool.h"

namespace engine {

namespace live {

constinit thread_local Cell* myCell = nullptr;

namespace {
std::atomic<Cell*> cells{nullptr};
}  // namespace

Cell* newCell() {
    auto* made = new Cell();
    made->next = cells.load(std::memory_order_relaxed);
    // A failed exchange reloads made->next with the current head, so the body stays empty. The
    // release order pairs with the acquire in liveObjects, which then sees each cell's next.
    while (!cells.compare_exchange_weak(made->next, made, std::memory_order_release)) {
    }
    return myCell = made;
}

}  // namespace live

Object::Object() : kind_(ValueKind::Other) {
    live::add(1);
}

Object::~Object() {
    if (weak_) weak_->objectGone();
    live::add(-1);
}

Object* Object::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

std::size_t Object::liveObjects() {
    long long total = 0;
    for (live::Cell* cell = live::cells.load(std::memory_order_acquire); cell; cell = cell->next)
        total += cell->count.load(std::memory_order_relaxed);
    return static_cast<std::size_t>(total);
}

WeakControl* Object::weakControl() {
    if (!weak_) {
        weak_ = new WeakControl(this);
        weak_->acquire();  // the object's own hold, dropped when it goes
    }
    return weak_;
}

void WeakControl::drop() {
    if (--holders_ == 0) delete this;
}

// Clears the pointer before dropping the object's own hold, since drop deletes the control when no
// weak reference remains.
void WeakControl::objectGone() {
    object_ = nullptr;
    drop();
}

}  // namespace engine
