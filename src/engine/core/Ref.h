// Owning and weak handles to reference-counted objects. Every ownership in the game is one
// of these two; nothing calls retain or release by hand.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// A strong reference. Constructing from a raw pointer takes a new reference; `adopt` takes
// over the reference that a fresh object carries.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    template <class U>
    Ref(Ref<U>&& other) noexcept : object_(other.detach()) {}
    ~Ref() { reset(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    static Ref adopt(T* fresh) {
        Ref ref;
        ref.object_ = fresh;
        return ref;
    }

    void reset() {
        if (auto* old = std::exchange(object_, nullptr)) old->release();
    }
    // Gives up ownership without releasing; the caller takes over the reference.
    T* detach() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

  private:
    T* object_ = nullptr;
};

// Makes a new object owned by the returned reference.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

// A reference that does not keep its object alive and reads null once the object is gone.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : control_(WeakControl::of(object)) {
        if (control_) control_->acquire();
    }
    WeakRef(const Ref<T>& ref) : WeakRef(ref.get()) {}
    WeakRef(const WeakRef& other) : control_(other.control_) {
        if (control_) control_->acquire();
    }
    WeakRef& operator=(WeakRef other) noexcept {
        std::swap(control_, other.control_);
        return *this;
    }
    ~WeakRef() {
        if (control_) control_->drop();
    }

    T* get() const { return control_ ? static_cast<T*>(control_->object()) : nullptr; }
    Ref<T> lock() const { return Ref<T>(get()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = WeakRef(); }

  private:
    WeakControl* control_ = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return a.get() == b.get();
}

}  // namespace engine
