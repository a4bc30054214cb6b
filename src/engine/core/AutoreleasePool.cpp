/*
 * Keeps a per-thread stack of pools: constructing a pool pushes it, destroying one drains and
 * unlinks it.
 */
#include "engine/core/AutoreleasePool.h"

#include "engine/core/Object.h"

namespace engine {

namespace {
thread_local std::vector<AutoreleasePool*> pools;
}

AutoreleasePool::AutoreleasePool() {
    pools.push_back(this);
}

AutoreleasePool::~AutoreleasePool() {
    drain();
    std::erase(pools, this);
}

AutoreleasePool& AutoreleasePool::current() {
    if (pools.empty()) {
        thread_local AutoreleasePool threadPool;
        (void)threadPool;
    }
    return *pools.back();
}

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        // Swapped out first, since a release may add to this pool and invalidate the loop's
        // iterators.
        std::vector<Object*> batch;
        batch.swap(objects_);
        for (Object* object : batch) object->release();
    }
}

}  // namespace engine
