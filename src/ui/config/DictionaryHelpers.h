// The key-path helpers that every screen shares: splitting texts, following a dotted path
// through nested message dictionaries, and merging one dictionary into another. They keep no
// state and never copy a value: what they hand back is the object the dictionary holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"

namespace ui {

// The pieces of the text between occurrences of the separator, empty pieces kept: "a,,b"
// gives "a", "" and "b"; there is always at least one piece. The views point into the text.
// An empty separator matches nowhere.
std::vector<std::string_view> splitText(std::string_view text, std::string_view separator);

// splitText as a new array of text objects.
engine::Ref<engine::Array> componentsOfString(std::string_view text, std::string_view separator);

// The text at the end of a dotted key path ("a.b.c"; every key a dictionary key). Null when the
// dictionary is null or a step before the last is missing or no dictionary; a new empty text
// when the last key is missing or holds something other than a text.
engine::Ref<engine::String> valueForKeyPath(const engine::Dictionary* dict, std::string_view path);

// The same look-up without making objects: the stored text, or an empty one for anything else.
const std::string& textForKeyPath(const engine::Dictionary* dict, std::string_view path);

// The array at the end of the key path, itself (so adding to it changes the dictionary's
// list); a text or a dictionary there comes alone in a new array. Null when anything on the
// way, or the last key, is missing.
engine::Ref<engine::Array> arrayForKey(const engine::Dictionary* dict, std::string_view path);

// Sets every top-level entry of the source in the target, replacing what the target held
// under that key; the values are shared, and a dictionary value replaces the whole entry.
void appendOrUpdateDict(engine::Dictionary* target, const engine::Dictionary* source);

}  // namespace ui
