// Holds references that end with the frame: a node that a handler closes, or a value
// handed out to whoever retains it first. Each thread has its own stack of pools.
#pragma once

#include <vector>

namespace engine {

class Object;

class AutoreleasePool {
  public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    // The innermost pool of this thread; a thread without one gets one that lives as long
    // as the thread.
    static AutoreleasePool& current();

    void add(Object* object) { objects_.push_back(object); }
    // Releases what the pool holds, also objects added while draining.
    void drain();
    std::size_t size() const { return objects_.size(); }

  private:
    std::vector<Object*> objects_;
};

}  // namespace engine
