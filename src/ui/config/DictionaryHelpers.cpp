/*
 * Looks values up by dotted path, splits texts and merges dictionaries. The three look-ups share
 * followKeyPath, which stops one step short of the end, and differ only in how they read the last
 * key and what they return when it is missing.
 */
#include "ui/config/DictionaryHelpers.h"

namespace ui {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using engine::String;

// textForKeyPath returns a reference, so its fallback has to outlive the call.
const std::string emptyText;

// The dictionary that holds the last key of a path, and that key. The holder is null when the
// path leads through a missing step or through a value that is no dictionary.
struct PathEnd {
    const Dictionary* holder;
    std::string_view key;
};

// For "a.b.c" the loop steps into "a", then "b", and returns that dictionary with the key "c". A
// path without a dot returns the starting dictionary itself. After a failed step the key is just
// the unread rest, so callers test the holder first.
PathEnd followKeyPath(const Dictionary* dict, std::string_view path) {
    std::size_t dot;
    while (dict && (dot = path.find('.')) != std::string_view::npos) {
        dict = dict->dict(path.substr(0, dot));
        path.remove_prefix(dot + 1);
    }
    return {dict, path};
}

}  // namespace

std::vector<std::string_view> splitText(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // Without this the loop below would never end: an empty separator is found at 0 and nothing is
    // removed.
    if (separator.empty()) return {text};
    std::size_t at;
    while ((at = text.find(separator)) != std::string_view::npos) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest after the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

Ref<Array> componentsOfString(std::string_view text, std::string_view separator) {
    auto pieces = Array::create();
    for (const auto piece : splitText(text, separator)) pieces->addText(std::string(piece));
    return pieces;
}

Ref<String> valueForKeyPath(const Dictionary* dict, std::string_view path) {
    const PathEnd end = followKeyPath(dict, path);
    if (!end.holder) return nullptr;
    if (String* text = end.holder->string(end.key)) return text;
    return String::create();
}

const std::string& textForKeyPath(const Dictionary* dict, std::string_view path) {
    const PathEnd end = followKeyPath(dict, path);
    return end.holder ? end.holder->text(end.key) : emptyText;
}

Ref<Array> arrayForKey(const Dictionary* dict, std::string_view path) {
    const PathEnd end = followKeyPath(dict, path);
    engine::Object* value = end.holder ? end.holder->object(end.key) : nullptr;
    if (!value) return nullptr;
    if (auto* list = dynamic_cast<Array*>(value)) return list;
    auto single = Array::create();
    single->add(value);
    return single;
}

void appendOrUpdateDict(Dictionary* target, const Dictionary* source) {
    // Merging a dictionary into itself would change it while the loop walks it.
    if (!target || !source || target == source) return;
    for (const auto& [key, value] : *source) {
        // Integer and text keys go through their own setters, so a key keeps its kind in the
        // target.
        if (key.integer) {
            target->set(key.number, value);
        } else {
            target->set(key.text, value);
        }
    }
}

}  // namespace ui
