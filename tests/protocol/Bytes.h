// Byte strings written as hexadecimal in tests: "02 00 61 62".
#pragma once

#include <string>
#include <string_view>

namespace testing_bytes {

// Characters other than 0-9 and a-f, capitals included, are skipped, even inside a pair, and a
// last digit without a partner is dropped: "0 2 6" gives the single byte 02.
inline std::string bytes(std::string_view hex) {
    std::string out;
    int high = -1;
    for (char c : hex) {
        int nibble = -1;
        if (c >= '0' && c <= '9') nibble = c - '0';
        if (c >= 'a' && c <= 'f') nibble = c - 'a' + 10;
        if (nibble < 0) continue;
        if (high < 0) {
            high = nibble;
        } else {
            out.push_back(static_cast<char>(high * 16 + nibble));
            high = -1;
        }
    }
    return out;
}

inline std::string hex(std::string_view data) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (char c : data) {
        if (!out.empty()) out += ' ';
        // Without the cast, a byte from 0x80 up would give a negative index where char is signed.
        out += digits[static_cast<unsigned char>(c) >> 4];
        out += digits[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

}  // namespace testing_bytes
