// Writes message fields into a message dictionary: every number as its decimal text,
// every string as its text, every list as an array (of texts, or of the elements' own
// dictionaries). Builds with Ref only, so it is safe on the network thread.
//
// A generated conversion names its fields by their shared key records and hands over their
// list, so the dictionary allocates once and reads through the list's index. Into a dictionary that
// starts empty, the keys (a class's field names, which differ) are appended without a look-up and
// without copying a text; into one that holds keys already, each put replaces in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"

namespace protocol {

class DictionaryWriter {
  public:
    DictionaryWriter(engine::Dictionary& dictionary, const engine::FieldKeys& fields)
        : dictionary_(dictionary), fresh_(dictionary.empty()) {
        dictionary.reserveFields(fields);
    }

    // Out of line, so that each of the thousands of generated fields costs one call.
    void put(const engine::KeyRecord& key, int32_t value) { putSigned(key, value); }
    void put(const engine::KeyRecord& key, uint32_t value) { putUnsigned(key, value); }
    void put(const engine::KeyRecord& key, int16_t value) { putSigned(key, value); }
    void put(const engine::KeyRecord& key, uint8_t value) { putUnsigned(key, value); }
    // A character field shows its code, 0 to 255, never the character.
    void put(const engine::KeyRecord& key, char value) {
        putUnsigned(key, static_cast<uint8_t>(value));
    }
    void put(const engine::KeyRecord& key, int64_t value) { putSigned(key, value); }
    void put(const engine::KeyRecord& key, uint64_t value) { putUnsigned(key, value); }
    void put(const engine::KeyRecord& key, const std::string& value);

    template <class Number>
    requires std::integral<Number>
    void put(const engine::KeyRecord& key, const std::vector<Number>& list) {
        auto array = engine::Array::create();
        array->reserve(list.size());
        using Wide = std::conditional_t<std::is_signed_v<Number>, int64_t, uint64_t>;
        for (Number value : list) array->add(engine::String::decimal(Wide{value}));
        add(key, std::move(array));
    }

    // The loop is out of line: a list type costs only the call that writes one element.
    template <class Record>
    void put(const engine::KeyRecord& key, const std::vector<Record>& list) {
        putRecords(key, &list, list.size(),
                   [](const void* records, std::size_t at, engine::Dictionary& into) {
                       (*static_cast<const std::vector<Record>*>(records))[at].SetDictionary(into);
                   });
    }

  private:
    using WriteRecord = void (*)(const void* records, std::size_t at, engine::Dictionary& into);
    void putRecords(const engine::KeyRecord& key, const void* records, std::size_t count,
                    WriteRecord write);
    void putSigned(const engine::KeyRecord& key, int64_t value);
    void putUnsigned(const engine::KeyRecord& key, uint64_t value);
    void add(const engine::KeyRecord& key, engine::Ref<engine::Object> value);

    engine::Dictionary& dictionary_;
    const bool fresh_;
};

}  // namespace protocol
