/*
 * Walks UTF-8 text character by character until the limit or the end.
 */
#include "ui/text/LimitCharCount.h"

namespace ui {

namespace {
bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
}  // namespace

int LimitCharCount(int limit, std::string_view text, std::size_t& byteCount) {
    int count = 0;
    std::size_t at = 0;
    while (count < limit && at < text.size()) {
        // Taken unchecked, so a stray continuation byte at the start still advances.
        ++at;
        while (at < text.size() && continues(text[at])) ++at;
        ++count;
    }
    byteCount = at;
    return count;
}

}  // namespace ui
