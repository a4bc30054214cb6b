/*
 * Turns layout texts into dictionaries by splitting at the outer separator first; the right side
 * of each "=" goes through dictFromConfigString.
 */
#include "ui/config/ConfigStrings.h"

#include <string>

#include "ui/config/DictionaryHelpers.h"

namespace ui {

using engine::Dictionary;
using engine::Ref;

Ref<Dictionary> dictFromConfigString(std::string_view text) {
    auto pairs = Dictionary::create();
    for (const auto piece : splitText(text, ",")) {
        const auto parts = splitText(piece, ":");
        if (parts.size() == 2) pairs->setText(parts[0], std::string(parts[1]));
    }
    return pairs;
}

Ref<Dictionary> replaceMapFromConfigString(std::string_view text) {
    Ref<Dictionary> map;
    for (const auto piece : splitText(text, ";")) {
        const auto parts = splitText(piece, "=");
        if (parts.size() < 2) continue;
        // Created only at the first usable piece, so null tells the caller that the text held
        // none.
        if (!map) map = Dictionary::create();
        map->set(parts[0], dictFromConfigString(parts[1]));
    }
    return map;
}

}  // namespace ui
