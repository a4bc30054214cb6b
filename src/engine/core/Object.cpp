#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/AutoreleasePool.h"

namespace engine {

namespace {
std::atomic<std::size_t> live{0};
}

Object::Object() {
    live.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    if (weak_) weak_->objectGone();
    live.fetch_sub(1, std::memory_order_relaxed);
}

void Object::release() {
    if (--references_ == 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

std::size_t Object::liveObjects() {
    return live.load(std::memory_order_relaxed);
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
