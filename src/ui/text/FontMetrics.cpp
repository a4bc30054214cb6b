#include "ui/text/FontMetrics.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/controls/Utf8Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LineBreaks.h"

namespace ui {

namespace {

constexpr char kFirstMeasured = 32, kLastMeasured = 126;
constexpr std::string_view kWideSample = "我我";

int wholeWidth(const engine::Label& label) {
    return static_cast<int>(label.contentSize().width);
}

// Each text is its character twice, halved, so that rounding costs at most half a point.
FontMetrics measure(std::string_view fontName, int fontSize) {
    FontMetrics metrics;
    for (std::size_t i = 0; i + 1 < metrics.charWidths.size(); ++i)
        metrics.charWidths[i] = static_cast<uint8_t>(i);
    auto label = engine::Label::create("", fontName, static_cast<float>(fontSize));
    if (!label) return metrics;
    for (char c = kFirstMeasured; c <= kLastMeasured; ++c) {
        label->setString(std::string(2, c));
        metrics.charWidths[static_cast<unsigned char>(c)] =
            static_cast<uint8_t>((wholeWidth(*label) % 256) / 2);
    }
    label->setString(kWideSample);
    metrics.wideCharWidth = wholeWidth(*label) / 2;
    metrics.lineHeight = std::max(1, static_cast<int>(label->contentSize().height));
    return metrics;
}

}  // namespace

// Every font name shows the one type, so the size (and the drawing backend, which does the
// measuring) decides.
const FontMetrics& FontMetrics::of(std::string_view fontName, int fontSize) {
    static std::map<std::pair<uint64_t, int>, FontMetrics> measured;
    const auto* backend = engine::Director::instance().backend();
    const std::pair key{backend ? backend->serial() : 0, fontSize};
    auto found = measured.find(key);
    if (found == measured.end()) found = measured.emplace(key, measure(fontName, fontSize)).first;
    return found->second;
}

namespace {

// The last character of a piece ending at `end` goes down to keep a lone Chinese character
// after it company, when the rest of the text is that character (with its closing marks)
// and the piece keeps at least two others. A closing mark goes down with the character it
// closes. Answers the new end, or `end` when nothing moves.
std::size_t keepCompany(std::string_view text, std::size_t start, std::size_t end) {
    using namespace engine::linebreak;
    int lone = 0;
    for (std::size_t at = end; at < text.size();) {
        const char32_t c = decode(text, at);
        if (closesPhrase(c)) continue;
        if (!isIdeograph(c) || ++lone > 1) return end;
    }
    if (lone != 1) return end;
    std::vector<std::size_t> starts;
    for (std::size_t at = start; at < end; at += engine::utf8::characterLength(text, at))
        starts.push_back(at);
    std::size_t moved = starts.size();
    const auto characterAt = [&](std::size_t n) {
        std::size_t at = starts[n];
        return decode(text, at);
    };
    if (moved > 0 && closesPhrase(characterAt(moved - 1))) --moved;
    if (moved < 3 || !isIdeograph(characterAt(moved - 1))) return end;
    return starts[moved - 1];
}

}  // namespace

// A piece that runs out of room ends at its last break opportunity (a whole number or word,
// or the character a closing mark belongs to, moves to the next line); where it has none, a
// piece that does not begin the line gives everything up to the next line, and a run wider
// than the whole line is cut where it runs out.
Piece measurePiece(const FontMetrics& metrics, std::string_view text, int room,
                   std::string_view marker, bool atLineStart) {
    Piece piece;
    if (!marker.empty() && text.starts_with(marker)) piece.start = marker.size();
    const std::size_t stop =
        marker.empty() ? text.size() : std::min(text.find(marker, piece.start), text.size());
    piece.end = piece.start;
    piece.lineFull = stop < text.size();
    std::size_t breakAt = piece.start;  // the last place the line may end, and its width
    int breakWidth = 0;
    char32_t previous = 0;
    const auto widthOf = [&](std::size_t at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        return byte < 0x80 ? metrics.charWidths[byte] : metrics.wideCharWidth;
    };
    while (piece.end < stop) {
        std::size_t next = piece.end;
        const char32_t c = engine::linebreak::decode(text, next);
        next = piece.end + engine::utf8::characterLength(text, piece.end);
        const int width = widthOf(piece.end);
        const bool first = atLineStart && piece.end == piece.start;
        if (piece.end > piece.start &&
            (c == ' ' || engine::linebreak::mayBreakBetween(previous, c)))
            breakAt = piece.end, breakWidth = piece.width;
        if (piece.width + width > room && !first) {
            piece.lineFull = true;
            if (c == ' ' || breakAt > piece.start || !atLineStart) {
                piece.end = breakAt, piece.width = breakWidth;
            } else if (engine::linebreak::closesPhrase(c)) {
                piece.width += width;  // nothing to go down with: the mark hangs
                piece.end = std::min(next, stop);
            }
            break;
        }
        piece.width += width;
        piece.end = std::min(next, stop);
        previous = c;
    }
    if (piece.lineFull && piece.end < stop && stop == text.size()) {
        const std::size_t end = keepCompany(text, piece.start, piece.end);
        for (std::size_t at = end; at < piece.end; at += engine::utf8::characterLength(text, at))
            piece.width -= widthOf(at);
        piece.end = end;
    }
    return piece;
}

}  // namespace ui
