// XML property lists: the packaged tables and the few files the game stores for itself.
//
// Read as engine values: <dict> a Dictionary (keys in file order), <array> an Array,
// <string>, <date> and <data> a String of their text, <integer> and <real> a Number, <true/>
// and <false/> a Number that remembers it is a truth value. A missing file gives null
// quietly; a broken one gives null and a log line naming the file and line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace engine {

class PropertyList {
  public:
    // The root of the text: a Dictionary or an Array, or null. The origin names the text
    // in log lines.
    static Ref<Object> parse(std::string_view text, std::string_view origin = "text");
    static Ref<Object> readFile(const std::string& path);
    static Ref<Dictionary> readDictionary(const std::string& path);
    static Ref<Array> readArray(const std::string& path);
    // Looks the name up through the resource search paths first.
    static Ref<Object> readResource(std::string_view name);

    // The XML text of a Dictionary or Array root; nothing (and a log line) when the tree
    // holds a value a property list cannot carry.
    static std::optional<std::string> serialize(const Object& root);
    // Writes atomically: the old file stays whole until the new one is complete.
    static bool writeFile(const std::string& path, const Object& root);

    // Deeper trees are refused, so that no input can exhaust the stack.
    static constexpr int maxDepth = 256;
};

}  // namespace engine
