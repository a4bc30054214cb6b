#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/AutoreleasePool.h"

namespace engine {

namespace {

// Each thread counts in a cell of its own, written by it alone, so that making a value costs
// no locked instruction; the total is the sum of every cell. An object made on one thread and
// freed on another leaves +1 in one cell and -1 in the other. Cells are never freed: a
// thread's count stays part of the total after it ends.
struct LiveCell {
    std::atomic<long long> count{0};
    LiveCell* next = nullptr;
};
std::atomic<LiveCell*> cells{nullptr};

LiveCell* newCell() {
    auto* made = new LiveCell();
    made->next = cells.load(std::memory_order_relaxed);
    while (!cells.compare_exchange_weak(made->next, made, std::memory_order_release)) {
    }
    return made;
}

// A plain pointer, so that reaching it needs no initialisation check.
thread_local LiveCell* myCell = nullptr;

void addLive(long long change) {
    if (!myCell) myCell = newCell();
    myCell->count.store(myCell->count.load(std::memory_order_relaxed) + change,
                        std::memory_order_relaxed);
}

}  // namespace

Object::Object(ValueKind kind) : kind_(kind) {
    addLive(1);
}

Object::~Object() {
    if (weak_) weak_->objectGone();
    addLive(-1);
}

void Object::release() {
    if (--references_ == 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

std::size_t Object::liveObjects() {
    long long total = 0;
    for (LiveCell* cell = cells.load(std::memory_order_acquire); cell; cell = cell->next)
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

void WeakControl::objectGone() {
    object_ = nullptr;
    drop();
}

}  // namespace engine
