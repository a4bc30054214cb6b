/*
 * Turns field values into engine objects and hands each to add, which alone touches the
 * dictionary's contents.
 */
#include "protocol/DictionaryWriter.h"

namespace protocol {

void DictionaryWriter::put(const engine::KeyRecord& key, const std::string& value) {
    // The text ends at a zero byte, as a C text would.
    const std::string_view text(value);
    // With no zero byte, find answers npos and substr keeps the whole text.
    add(key, engine::String::createFrom(text.substr(0, text.find('\0'))));
}

void DictionaryWriter::putSigned(const engine::KeyRecord& key, int64_t value) {
    add(key, engine::String::decimal(value));
}

void DictionaryWriter::putUnsigned(const engine::KeyRecord& key, uint64_t value) {
    add(key, engine::String::decimal(value));
}

// The list arrives without its type: write casts records back to its vector and indexes it, so
// count must not exceed that vector's size.
void DictionaryWriter::putRecords(const engine::KeyRecord& key, const void* records,
                                  std::size_t count, WriteRecord write) {
    auto array = engine::Array::create();
    array->reserve(count);
    for (std::size_t at = 0; at < count; ++at) {
        auto element = engine::Dictionary::create();
        write(records, at, *element);
        array->add(std::move(element));
    }
    add(key, std::move(array));
}

void DictionaryWriter::add(const engine::KeyRecord& key, engine::Ref<engine::Object> value) {
    // Fixed at construction, so later fields still append once the dictionary has filled; this
    // relies on distinct keys.
    if (fresh_) {
        dictionary_.append(key, std::move(value));
    } else {
        dictionary_.set(std::string_view(key.key.text), std::move(value));
    }
}

}  // namespace protocol
