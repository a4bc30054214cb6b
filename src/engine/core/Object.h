// The base of every reference-counted engine object: values, nodes, controls and screens.
#pragma once

#include <cstddef>

namespace engine {

class WeakControl;

// A created object starts with one reference, owned by whoever created it (a Ref adopts
// it). Counts are not atomic: an object belongs to one thread at a time, and objects that
// cross threads (a reply's dictionary) change hands under a lock.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() { ++references_; }
    void release();
    // Hands one reference to the current autorelease pool: the object lives at least to the
    // end of the frame. The main thread's pool drains once a frame; the network thread never
    // calls this.
    Object* autorelease();
    unsigned referenceCount() const { return references_; }

    // Objects alive in the whole process, for leak checks in tests.
    static std::size_t liveObjects();

  protected:
    Object();
    virtual ~Object();

  private:
    friend class WeakControl;
    WeakControl* weakControl();

    unsigned references_ = 1;
    WeakControl* weak_ = nullptr;
};

// Shared between an object and its weak references; outlives the object while weak
// references remain.
class WeakControl {
  public:
    static WeakControl* of(Object* object) { return object ? object->weakControl() : nullptr; }
    Object* object() const { return object_; }
    void acquire() { ++holders_; }
    void drop();

  private:
    friend class Object;
    explicit WeakControl(Object* object) : object_(object) {}
    void objectGone();

    Object* object_;
    unsigned holders_ = 0;
};

}  // namespace engine
