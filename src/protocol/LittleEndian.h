// Bodies are little-endian; on a big-endian host each number is swapped on its way in or
// out, and on a little-endian one this is the identity.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <type_traits>

namespace protocol {

template <std::integral Number>
constexpr Number littleEndian(Number value) {
    if constexpr (std::endian::native == std::endian::little || sizeof(Number) == 1) {
        return value;
    } else {
        auto bits = static_cast<std::make_unsigned_t<Number>>(value);
        std::make_unsigned_t<Number> swapped = 0;
        for (std::size_t i = 0; i < sizeof(Number); ++i, bits >>= 8)
            swapped = static_cast<decltype(swapped)>((swapped << 8) | (bits & 0xff));
        return static_cast<Number>(swapped);
    }
}

}  // namespace protocol
