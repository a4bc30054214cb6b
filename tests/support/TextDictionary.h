// Message-style dictionaries for tests, written inline: texts by key, nested by set().
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/Dictionary.h"

namespace support {

inline engine::Ref<engine::Dictionary> textDictionary(
    std::initializer_list<std::pair<const char*, const char*>> entries) {
    auto dict = engine::Dictionary::create();
    for (const auto& [key, value] : entries) dict->setText(key, value);
    return dict;
}

}  // namespace support
