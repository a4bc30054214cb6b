// The base of every reference-counted engine object: values, nodes, controls and screens.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace engine {

class WeakControl;

namespace live {
// Each thread counts the objects it makes and frees in a cell of its own, written by it
// alone, so that making a value costs no locked instruction; the total is the sum of every
// cell. An object made on one thread and freed on another leaves +1 in one cell and -1 in
// the other. Cells are never freed: a thread's count stays part of the total after it ends.
struct Cell {
    std::atomic<long long> count{0};
    Cell* next = nullptr;
};
// A plain pointer, so that reaching it needs no initialisation check.
extern constinit thread_local Cell* myCell;
Cell* newCell();

inline void add(long long change) {
    Cell* cell = myCell ? myCell : newCell();
    cell->count.store(cell->count.load(std::memory_order_relaxed) + change,
                      std::memory_order_relaxed);
}
}  // namespace live

// The value classes that collections read by type; everything else is Other. Knowing it
// lets a typed read check with one compare where a dynamic_cast would walk type tables.
enum class ValueKind : uint8_t { Other, String, Number, Dictionary, Array };

// A created object starts with one reference, owned by whoever created it (a Ref adopts
// it). Counts are not atomic: an object belongs to one thread at a time, and objects that
// cross threads (a reply's dictionary) change hands under a lock.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() { ++references_; }
    void release() {
        if (--references_ == 0) delete this;
    }
    // Hands one reference to the current autorelease pool: the object lives at least to the
    // end of the frame. The main thread's pool drains once a frame; the network thread never
    // calls this.
    Object* autorelease();
    unsigned referenceCount() const { return references_; }
    ValueKind valueKind() const { return kind_; }

    // Objects alive in the whole process, for leak checks in tests.
    static std::size_t liveObjects();

  protected:
    // Out of line, so that the count is not repeated in every class's constructors and
    // destructors; a value's constructor, which a reply runs thousands of times, counts inline.
    Object();
    explicit Object(ValueKind kind) : kind_(kind) { live::add(1); }
    virtual ~Object();

  private:
    friend class WeakControl;
    WeakControl* weakControl();

    unsigned references_ = 1;
    ValueKind kind_;
    WeakControl* weak_ = nullptr;
};

// The object as a T, or null when it is none: one compare for the value classes that name
// their kind (kKind), a dynamic_cast for every other class.
template <class T, class From>
T* valueAs(From* object) {
    if constexpr (requires { T::kKind; }) {
        return object && object->valueKind() == T::kKind ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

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
