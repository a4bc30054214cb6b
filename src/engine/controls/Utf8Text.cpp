/*
 * Steps through UTF-8 text by lead byte, with characterLength deciding each step for counting,
 * cutting and deleting.
 */
#include "engine/controls/Utf8Text.h"

namespace engine::utf8 {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The top bits of a lead byte tell the length: 0xE4 gives 3. A stray continuation byte gives 1.
std::size_t declaredLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

// The position must lie inside the text. The result is at least 1, so loops that advance by it
// come to an end.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const std::size_t length = declaredLength(static_cast<unsigned char>(text[at]));
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    return length;
}

std::size_t countCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) ++count;
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; at < text.size() && count > 0; --count) at += characterLength(text, at);
    return text.substr(0, at);
}

void dropLastCharacter(std::string& text) {
    if (text.empty()) return;
    // A character is at most four bytes: look for the start of the last one among them.
    const std::size_t earliest = text.size() > 4 ? text.size() - 4 : 0;
    for (std::size_t start = text.size() - 1;; --start) {
        if (!isContinuation(static_cast<unsigned char>(text[start]))) {
            // If the last character is cut short, as in 61 E4 B8, the lead's length of 1 does not
            // reach the end, and only the final byte goes.
            const bool whole = start + characterLength(text, start) == text.size();
            text.resize(whole ? start : text.size() - 1);
            return;
        }
        if (start == earliest) break;
    }
    // No lead byte among the last four: drop a single byte.
    text.pop_back();
}

}  // namespace engine::utf8
