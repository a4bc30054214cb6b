#include "ui/text/FontMetrics.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "engine/controls/Utf8Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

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

Piece measurePiece(const FontMetrics& metrics, std::string_view text, int room,
                   std::string_view marker, bool atLineStart) {
    Piece piece;
    if (!marker.empty() && text.starts_with(marker)) piece.start = marker.size();
    const std::size_t stop =
        marker.empty() ? text.size() : std::min(text.find(marker, piece.start), text.size());
    piece.end = piece.start;
    piece.lineFull = stop < text.size();
    while (piece.end < stop) {
        const auto byte = static_cast<unsigned char>(text[piece.end]);
        const std::size_t length = engine::utf8::characterLength(text, piece.end);
        const int width = byte < 0x80 ? metrics.charWidths[byte] : metrics.wideCharWidth;
        const bool first = atLineStart && piece.end == piece.start;
        if (piece.width + width > room && !first) {
            piece.lineFull = true;
            break;
        }
        piece.width += width;
        piece.end = std::min(piece.end + length, stop);
    }
    return piece;
}

}  // namespace ui
