// Turns JSON text into engine values: objects become Dictionaries (keys in text order),
// arrays Arrays, strings Strings, numbers Numbers that carry both an integer and a real
// value, true and false truth-value Numbers, null a JsonNull.
//
// Text that does not parse, or that nests deeper than maxDepth, gives null and a log line;
// bytes that are not UTF-8 pass through unchanged.
#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace engine {

class JsonReader {
  public:
    static Ref<Object> parse(std::string_view text);
    // The top-level object, or null when the text is not a JSON object.
    static Ref<Dictionary> parseDictionary(std::string_view text);

    static constexpr int maxDepth = 512;
};

}  // namespace engine
