// Counting characters of UTF-8 text, so that input can be cut to a number of characters
// without ever cutting one in half.
#pragma once

#include <cstddef>
#include <string_view>

namespace ui {

// Counts the characters of the text, at most `limit` of them, and sets `byteCount` to the bytes
// they cover. A character begins at every byte that is not a continuation byte (0x80-0xBF) and
// takes the continuation bytes that follow it; continuation bytes at the very start make one
// character together. Cut or broken text is counted as it stands and never read past its end.
int LimitCharCount(int limit, std::string_view text, std::size_t& byteCount);

}  // namespace ui
