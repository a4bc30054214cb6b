/*
 * Parses integers by hand with saturation, and leaves reals to strtod.
 */
#include "engine/core/TextNumber.h"

#include <cstdlib>
#include <limits>
#include <string>

namespace engine {

namespace {
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
}  // namespace

int64_t parseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const uint64_t limit = negative ? uint64_t{1} << 63 : std::numeric_limits<int64_t>::max();
    uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const unsigned digit = static_cast<unsigned>(text[i] - '0');
        // Checked before multiplying, so value never passes limit: with 922337203685477580 read, a
        // next digit 7 fits a positive number and 8 saturates.
        if (value > (limit - digit) / 10) {
            value = limit;
            break;
        }
        value = value * 10 + digit;
    }
    // Negating while unsigned lets the magnitude 2^63 become the smallest int64_t without signed
    // overflow.
    return negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
}

double parseDouble(std::string_view text) {
    // strtod needs a terminator, which a string_view need not have.
    const std::string terminated(text.substr(0, text.find('\0')));
    return std::strtod(terminated.c_str(), nullptr);
}

}  // namespace engine
