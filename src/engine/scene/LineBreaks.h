// Where wrapped text may break a line, shared by the label's own wrapping and the rich-text
// label: between Chinese characters, after a blank, never inside a number or a Latin word
// (with its sign, decimal point, "%", "/", ":" and "×"), and never before a closing mark.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::linebreak {

// Decodes one character at `at` and moves past it; 0xFFFD (advancing one byte) when the
// bytes are no valid UTF-8.
char32_t decode(std::string_view text, std::size_t& at);

// Closing punctuation: it never begins a line.
bool closesPhrase(char32_t c);
// A Chinese character (or another wide one).
bool isIdeograph(char32_t c);
// Digits, Latin letters and the signs that stay inside a figure or word.
bool joinsRun(char32_t c);
// Whether a line may end after `before` with `after` beginning the next one.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace engine::linebreak
