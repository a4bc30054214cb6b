// A control-event handler bound to the object that handles it: a method of that object,
// taking the control that fired (and, if it wants, the event). Two handlers are equal when
// they name the same method of the same object, which is how a binding is removed again.
// The handler does not keep its object alive; once the object is gone it does nothing.
#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/controls/ControlEvent.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Control;

class ControlHandler {
  public:
    ControlHandler() = default;
    template <class T>
    ControlHandler(T* target, void (T::*method)(Control*)) : target_(target) {
        store(method, [](Object* object, const Storage& storage, Control* sender, ControlEvent) {
            (static_cast<T*>(object)->*load<void (T::*)(Control*)>(storage))(sender);
        });
    }
    template <class T>
    ControlHandler(T* target, void (T::*method)(Control*, ControlEvent)) : target_(target) {
        store(method, [](Object* object, const Storage& storage, Control* sender, ControlEvent e) {
            (static_cast<T*>(object)->*load<void (T::*)(Control*, ControlEvent)>(storage))(sender,
                                                                                           e);
        });
    }

    void operator()(Control* sender, ControlEvent event) const {
        if (Object* object = target_.get(); object && call_) call_(object, method_, sender, event);
    }
    Object* target() const { return target_.get(); }
    explicit operator bool() const { return call_ != nullptr; }
    // This handler, or the fallback's when this one is empty.
    template <class Fallback>
    ControlHandler orElse(Fallback&& fallback) const {
        return *this ? *this : ControlHandler(std::forward<Fallback>(fallback)());
    }

    friend bool operator==(const ControlHandler& a, const ControlHandler& b) {
        return a.target_.get() == b.target_.get() && a.call_ == b.call_ && a.method_ == b.method_;
    }

  private:
    // Room for a pointer to a member function of any class, virtual bases included.
    using Storage = std::array<unsigned char, 32>;
    using Call = void (*)(Object*, const Storage&, Control*, ControlEvent);

    template <class Method>
    void store(Method method, Call call) {
        static_assert(sizeof(Method) <= sizeof(Storage) && std::is_trivially_copyable_v<Method>);
        std::memcpy(method_.data(), &method, sizeof(Method));
        call_ = call;
    }
    template <class Method>
    static Method load(const Storage& storage) {
        Method method;
        std::memcpy(&method, storage.data(), sizeof(Method));
        return method;
    }

    WeakRef<Object> target_;
    Storage method_{};
    Call call_ = nullptr;
};

}  // namespace engine
