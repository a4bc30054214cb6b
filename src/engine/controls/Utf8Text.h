// Counting and cutting UTF-8 text by characters, not bytes: a Chinese character is three
// bytes, and deleting or limiting must never leave half of one. Broken input is tolerated:
// a byte that starts no valid character counts as a character of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The number of bytes of the character that starts at `at` (1 for a broken one).
std::size_t characterLength(std::string_view text, std::size_t at);
std::size_t countCharacters(std::string_view text);
// The leading part of at most `count` characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);
// Removes the last character; nothing happens to an empty text.
void dropLastCharacter(std::string& text);

}  // namespace engine::utf8
