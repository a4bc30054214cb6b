/*
 * Splits a format once into literal pieces and mark pieces, then fills it by overwriting mark
 * pieces, so inserted text is never scanned. Both public fill functions share one loop that looks
 * up each name, maps its value and passes it to replaceNextFormat; they differ only in escaping.
 * They return the template itself, so a caller can go on filling it.
 */
#include "ui/text/TextTemplate.h"

#include <algorithm>

#include "engine/core/Array.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/text/CBaseHtmlParser.h"

namespace ui {

// "Lv.& ^&" becomes "Lv.", "&", " ", "^", "", "&", "": literals, even empty ones, surround every
// mark.
TextTemplate::TextTemplate(std::string_view format) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '&' && c != '^') continue;
        pieces_.push_back({std::string(format.substr(start, i - start)), Mark::None});
        pieces_.push_back({std::string(1, c), c == '&' ? Mark::Place : Mark::Break});
        start = i + 1;
    }
    pieces_.push_back({std::string(format.substr(start)), Mark::None});
}

// Clearing the mark turns the piece into a literal that the next search passes over. With no such
// mark left nothing happens, so surplus values are dropped.
void TextTemplate::fillFirst(Mark mark, std::string_view with) {
    const auto piece = std::ranges::find(pieces_, mark, &Piece::mark);
    if (piece == pieces_.end()) return;
    piece->text = with;
    piece->mark = Mark::None;
}

TextTemplate& TextTemplate::replaceNextFormat(std::string_view value) {
    fillFirst(Mark::Place, value);
    fillFirst(Mark::Break, "\n");
    return *this;
}

bool TextTemplate::hasOpenPlaceholder() const {
    return std::ranges::find(pieces_, Mark::Place, &Piece::mark) != pieces_.end();
}

std::string TextTemplate::text() const {
    std::string joined;
    for (const auto& piece : pieces_) joined += piece.text;
    return joined;
}

namespace {

std::string_view valueOf(std::string_view name, const DataScope& scope) {
    std::string_view value = textForKeyPath(scope.data, name);
    if (value.empty() && scope.managerInfo) value = scope.managerInfo->text(name);
    return value;
}

std::string escaped(std::string_view value) {
    std::string text(value);
    CBaseHtmlParser::AbsoluteURL2Relativity(text);
    return text;
}

TextTemplate fill(std::string_view format, const engine::Array* names, const DataScope& scope,
                  const engine::Dictionary* replaces, bool asMarkup) {
    TextTemplate filled(format);
    for (const auto& item : engine::itemsOf(names)) {
        const auto* name = dynamic_cast<const engine::String*>(item.get());
        if (!name) continue;
        std::string_view value = valueOf(name->text(), scope);
        // Skipping uses up no line break either: if only the second of two names has a value,
        // "Bob", "Lv.& ^&" becomes "Lv.Bob", a space, a line break and an open "&".
        if (value.empty()) continue;
        if (const auto* shown = replaces ? replaces->dict(name->text()) : nullptr)
            value = shown->text(value);
        // Escaping comes last: the replace map is asked for the raw value, and its answer is
        // escaped too.
        filled.replaceNextFormat(asMarkup ? escaped(value) : std::string(value));
    }
    return filled;
}

}  // namespace

TextTemplate filledText(std::string_view format, const engine::Array* names, const DataScope& scope,
                        const engine::Dictionary* replaces) {
    return fill(format, names, scope, replaces, false);
}

TextTemplate filledMarkup(std::string_view format, const engine::Array* names,
                          const DataScope& scope, const engine::Dictionary* replaces) {
    return fill(format, names, scope, replaces, true);
}

}  // namespace ui
