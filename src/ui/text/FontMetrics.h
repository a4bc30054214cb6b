// The character widths with which the rich-text label breaks its lines itself: one width per
// single-byte character and one common width for every multi-byte (CJK) character, so that
// line breaking never asks the text renderer to measure a piece.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ui {

struct FontMetrics {
    std::array<uint8_t, 256> charWidths{};
    int wideCharWidth = 0;
    int lineHeight = 1;  // never 0: lines are counted by dividing by it

    // Measures the type at this size (96 texts); the same size is measured only once.
    static const FontMetrics& of(std::string_view fontName, int fontSize);
};

// The next piece of a text that fits on a line.
struct Piece {
    std::size_t start = 0, end = 0;  // bytes of the text
    int width = 0;
    bool lineFull = false;  // the line ends after the piece: no room left, or a break marker
};

// A text that starts with the marker begins after it (the marker at which the previous piece
// ended); the piece ends at the next marker or before the first character that would not fit
// in `room`. At the start of a line the first character is taken even when it is too wide,
// so that every piece makes progress. Bytes that are no valid UTF-8 are wide characters of
// one byte each.
Piece measurePiece(const FontMetrics& metrics, std::string_view text, int room,
                   std::string_view marker, bool atLineStart);

}  // namespace ui
