// Reads list items of parsed JSON, where numbers are Number objects (and a server may also
// write them as texts); anything else reads as 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Array.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"

namespace game::match {

inline double realAt(const engine::Array& list, std::size_t index) {
    if (const auto* number = list.at<engine::Number>(index)) return number->doubleValue();
    if (const auto* text = list.stringAt(index)) return text->doubleValue();
    return 0;
}

inline int32_t integerAt(const engine::Array& list, std::size_t index) {
    if (const auto* number = list.at<engine::Number>(index)) return number->intValue();
    if (const auto* text = list.stringAt(index)) return text->intValue();
    return 0;
}

}  // namespace game::match
