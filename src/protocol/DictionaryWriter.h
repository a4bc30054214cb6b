// Writes message fields into a message dictionary: every number as its decimal text,
// every string as its text, every list as an array (of texts, or of the elements' own
// dictionaries). Builds with Ref only, so it is safe on the network thread.
//
// A generated conversion names its fields by their shared key records and says how many it
// writes, so the dictionary allocates once. Into a dictionary that starts empty, the keys (a
// class's field names, which differ) are appended without a look-up and without copying a
// text; into one that holds keys already, each put replaces in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"

namespace protocol {

class DictionaryWriter {
  public:
    DictionaryWriter(engine::Dictionary& dictionary, std::size_t fields)
        : dictionary_(dictionary), fresh_(dictionary.empty()) {
        dictionary.reserve(dictionary.count() + fields);
    }

    void put(const engine::KeyRecord& key, int32_t value) { set(key, decimal(value)); }
    void put(const engine::KeyRecord& key, uint32_t value) { set(key, decimal(value)); }
    void put(const engine::KeyRecord& key, int16_t value) { set(key, decimal(value)); }
    void put(const engine::KeyRecord& key, uint8_t value) { set(key, decimal(value)); }
    // A character field shows its code, 0 to 255, never the character.
    void put(const engine::KeyRecord& key, char value) {
        set(key, decimal(static_cast<uint8_t>(value)));
    }
    void put(const engine::KeyRecord& key, int64_t value) { set(key, decimal(value)); }
    void put(const engine::KeyRecord& key, uint64_t value) { set(key, decimal(value)); }
    void put(const engine::KeyRecord& key, const std::string& value);

    template <class Number>
    requires std::integral<Number>
    void put(const engine::KeyRecord& key, const std::vector<Number>& list) {
        auto array = engine::Array::create();
        array->reserve(list.size());
        for (Number value : list) array->add(decimal(value));
        add(key, std::move(array));
    }

    template <class Record>
    void put(const engine::KeyRecord& key, const std::vector<Record>& list) {
        auto array = engine::Array::create();
        array->reserve(list.size());
        for (const Record& element : list) {
            auto elementDictionary = engine::Dictionary::create();
            element.SetDictionary(*elementDictionary);
            array->add(std::move(elementDictionary));
        }
        add(key, std::move(array));
    }

  private:
    void set(const engine::KeyRecord& key, engine::Ref<engine::String> text) {
        add(key, std::move(text));
    }
    void add(const engine::KeyRecord& key, engine::Ref<engine::Object> value) {
        if (fresh_) {
            dictionary_.append(key, std::move(value));
        } else {
            dictionary_.set(std::string_view(key.key.text), std::move(value));
        }
    }
    static engine::Ref<engine::String> decimal(int64_t value) {
        return engine::String::decimal(value);
    }
    static engine::Ref<engine::String> decimal(uint64_t value) {
        return engine::String::decimal(value);
    }
    static engine::Ref<engine::String> decimal(int32_t value) { return decimal(int64_t{value}); }
    static engine::Ref<engine::String> decimal(uint32_t value) { return decimal(uint64_t{value}); }
    static engine::Ref<engine::String> decimal(int16_t value) { return decimal(int64_t{value}); }
    static engine::Ref<engine::String> decimal(uint8_t value) { return decimal(uint64_t{value}); }

    engine::Dictionary& dictionary_;
    const bool fresh_;
};

}  // namespace protocol
