// Test helpers over any message: its encoding as hexadecimal, and a dictionary as one
// readable line.
#pragma once

#include <string>
#include <vector>

#include "Bytes.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "protocol/AcProtocol.h"

namespace testing_bytes {

// The body, or "refused" when Encode fails.
inline std::string encoded(const AcProtocol& message, uint32_t capacity = 65500) {
    // The extra byte keeps the buffer non-empty even for a capacity of 0, while Encode is still
    // told the real capacity.
    std::vector<char> out(capacity + 1);
    // Encode reads the capacity from this variable and replaces it with the number of bytes
    // written.
    uint32_t length = capacity;
    if (!message.Encode(out.data(), length)) return "refused";
    return std::string(out.data(), length);
}

// Recurses through lists and dictionaries, so two equal strings mean equal contents in equal
// order. A key a with text 7 and a key b with a list of 8 and 9 gives {a:"7",b:["8","9"]}. A null
// pointer fails every cast and gives a question mark.
inline std::string flat(const engine::Object* value) {
    if (auto* text = dynamic_cast<const engine::String*>(value)) return '"' + text->text() + '"';
    std::string out;
    if (auto* array = dynamic_cast<const engine::Array*>(value)) {
        for (const auto& item : *array) out += (out.empty() ? "" : ",") + flat(item.get());
        return '[' + out + ']';
    }
    if (auto* dictionary = dynamic_cast<const engine::Dictionary*>(value)) {
        for (const auto& entry : *dictionary)
            out += (out.empty() ? "" : ",") + entry.key.text + ':' + flat(entry.value.get());
        return '{' + out + '}';
    }
    return "?";
}

// SetDictionary writes the message's fields into the new dictionary, which is then flattened so
// that two messages can be compared as strings.
inline std::string dictionaryOf(const AcProtocol& message) {
    auto dictionary = engine::Dictionary::create();
    message.SetDictionary(*dictionary);
    return flat(dictionary.get());
}

}  // namespace testing_bytes
