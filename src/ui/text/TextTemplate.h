// The text templates of layouts, alerts and toasts: "&" marks the next place for a value and
// "^" the next line break, as in "Lv.& ^&". Only the template's own marks are places: a value
// that holds a "&" or a "^" (a player may name himself so) is never searched again, so it
// cannot take the next value's place or break a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "ui/text/DataScope.h"

namespace ui {

class TextTemplate {
  public:
    explicit TextTemplate(std::string_view format);

    // One filling step: the value takes the first open "&", and the first "^" left becomes a
    // line break, so a template gets as many breaks as it was given values.
    TextTemplate& replaceNextFormat(std::string_view value);

    // Whether a "&" of the template still waits for its value.
    bool hasOpenPlaceholder() const;
    // The text as filled so far; marks still open stand as written.
    std::string text() const;

  private:
    enum class Mark { None, Place, Break };
    struct Piece {
        std::string text;
        Mark mark;
    };
    void fillFirst(Mark mark, std::string_view with);

    std::vector<Piece> pieces_;
};

// Fills the format from the names, in order: each name's value comes from the scope's data
// (a key path), else from the manager's information; a name with no value there is skipped and
// leaves its place to the next. With a replace map that holds a table under the name, the
// value becomes that table's text for it (empty when it has none, which still takes the place).
// Names that are no texts are skipped; without names the format stays as it is.
TextTemplate filledText(std::string_view format, const engine::Array* names, const DataScope& scope,
                        const engine::Dictionary* replaces = nullptr);
// The same for a template of markup (an alert's, a toast's): each value is escaped, so that a
// name from the server shows as it was written and opens no tag.
TextTemplate filledMarkup(std::string_view format, const engine::Array* names,
                          const DataScope& scope, const engine::Dictionary* replaces = nullptr);

}  // namespace ui
