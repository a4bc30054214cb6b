// Reading numbers out of texts the way the C library's atoi and strtod do, without their
// undefined corners: never throws, never overflows.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Leading white space, an optional sign, then decimal digits up to the first other
// character; no digits give 0. Values beyond 64 bits saturate.
int64_t parseInteger(std::string_view text);

// atoi as phones and desktops agree on it: the 64-bit value's low 32 bits, so "4294967295"
// reads back as -1 here and as 4294967295 when taken as unsigned.
inline int32_t parseInt(std::string_view text) {
    return static_cast<int32_t>(static_cast<uint32_t>(parseInteger(text)));
}
inline uint32_t parseUnsigned(std::string_view text) {
    return static_cast<uint32_t>(parseInteger(text));
}

// strtod of the text; 0 for a text that does not begin with a number.
double parseDouble(std::string_view text);

}  // namespace engine
