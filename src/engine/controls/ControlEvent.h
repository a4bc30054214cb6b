// The events a control sends to its targets, as bits so that one binding can listen to
// several.
#pragma once

#include <cstdint>

namespace engine {

enum class ControlEvent : uint32_t {
    none = 0,
    touchDown = 1u << 0,
    touchDragInside = 1u << 1,
    touchDragOutside = 1u << 2,
    touchDragEnter = 1u << 3,
    touchDragExit = 1u << 4,
    touchUpInside = 1u << 5,
    touchUpOutside = 1u << 6,
    touchCancel = 1u << 7,
    valueChanged = 1u << 8,
};

constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr ControlEvent operator&(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool any(ControlEvent events) {
    return events != ControlEvent::none;
}

// Every event bit, in the order in which they are fired when several are sent at once.
inline constexpr ControlEvent kEachControlEvent[] = {
    ControlEvent::touchDown,      ControlEvent::touchDragInside, ControlEvent::touchDragOutside,
    ControlEvent::touchDragEnter, ControlEvent::touchDragExit,   ControlEvent::touchUpInside,
    ControlEvent::touchUpOutside, ControlEvent::touchCancel,     ControlEvent::valueChanged,
};

}  // namespace engine
