#include "engine/core/DictionaryKey.h"

#include <cstring>

#include "engine/core/KeyIndex.h"

namespace engine {

namespace {

uint64_t mix(uint64_t h) {
    h *= 0xbf58476d1ce4e5b9ull;
    return h ^ (h >> 31);
}

uint64_t load(const char* at, std::size_t bytes) {
    uint64_t word = 0;
    std::memcpy(&word, at, bytes);
    return word;
}

// Keys are short names: a few fixed-width loads, mixed, are plenty and far cheaper than a
// general-purpose string hash (and never call out for a copy of variable length).
uint64_t hashText(std::string_view text) {
    const char* at = text.data();
    const std::size_t size = text.size();
    uint64_t h = 0x9e3779b97f4a7c15ull ^ size;
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) h = mix(h ^ load(at + i, 8));
        return mix(h ^ load(at + size - 8, 8));
    }
    if (size >= 4) return mix(h ^ (load(at, 4) << 32 | load(at + size - 4, 4)));
    if (size > 0)
        h ^= uint64_t(uint8_t(at[0])) << 16 | uint64_t(uint8_t(at[size / 2])) << 8 |
             uint8_t(at[size - 1]);
    return mix(h);
}

// Equal texts, with the same fixed-width loads as the hash instead of a call out.
bool sameText(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    if (x == y) return true;  // a field's own key, looked up by its record's text
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8)
            if (load(x + i, 8) != load(y + i, 8)) return false;
        return load(x + size - 8, 8) == load(y + size - 8, 8);
    }
    if (size >= 4)
        return load(x, 4) == load(y, 4) && load(x + size - 4, 4) == load(y + size - 4, 4);
    for (std::size_t i = 0; i < size; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

}  // namespace

uint32_t keys::hashOf(const DictKey& key) {
    const uint64_t h = key.isInteger()
                           ? mix(static_cast<uint64_t>(key.number()) ^ 0x9e3779b97f4a7c15ull)
                           : hashText(key.text());
    return static_cast<uint32_t>(h ^ (h >> 32));
}

bool KeyRecord::Key::operator==(const DictKey& other) const {
    if (integer != other.isInteger()) return false;
    return integer ? number == other.number() : sameText(text, other.text());
}

// Never freed: see the class.
FieldKeys::FieldKeys(std::initializer_list<std::string_view> names)
    : size_(names.size()), indexSize_(keys::indexSize(names.size())) {
    auto* records = new KeyRecord[size_];
    auto* index = new KeySlot[indexSize_]();
    std::size_t position = 0;
    for (std::string_view name : names) {
        KeyRecord& record = records[position];
        record.key.text = std::string(name);
        record.fields = this;
        keys::place({index, indexSize_}, position++, keys::hashOf(record));
    }
    records_ = records;
    index_ = index;
}

}  // namespace engine
