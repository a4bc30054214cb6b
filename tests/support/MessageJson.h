// Message dictionaries for tests, written as JSON: every number becomes its decimal text,
// as the network layer hands replies to the screens.
#pragma once

#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"
#include "engine/io/JsonReader.h"

namespace support {

inline engine::Ref<engine::Object> asMessageValue(engine::Object* value) {
    if (auto* number = dynamic_cast<engine::Number*>(value))
        return engine::String::create(number->text());
    if (auto* list = dynamic_cast<engine::Array*>(value)) {
        auto made = engine::Array::create();
        for (const auto& item : *list) made->add(asMessageValue(item.get()));
        return made;
    }
    if (auto* dict = dynamic_cast<engine::Dictionary*>(value)) {
        auto made = engine::Dictionary::create();
        for (const auto& entry : *dict) {
            engine::Ref<engine::Object> converted = asMessageValue(entry.value.get());
            if (entry.key.integer)
                made->set(entry.key.number, converted);
            else
                made->set(entry.key.text, converted);
        }
        return made;
    }
    return engine::Ref<engine::Object>(value);
}

// Null when the text is no JSON object.
inline engine::Ref<engine::Dictionary> messageJson(std::string_view json) {
    const engine::Ref<engine::Dictionary> parsed = engine::JsonReader::parseDictionary(json);
    if (!parsed) return nullptr;
    return engine::Ref<engine::Dictionary>(
        dynamic_cast<engine::Dictionary*>(asMessageValue(parsed.get()).get()));
}

}  // namespace support
