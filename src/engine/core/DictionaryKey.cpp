#include "engine/core/DictionaryKey.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <vector>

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

namespace {

// The short text keys given at run time, each kept once for the whole process: a table's
// rows and a screen's data name the same few hundred keys over and over. Bounded, since
// keys may come from outside; past the bound a key gets a record of its own entry's.
constexpr std::size_t commonLimit = 2048;
constexpr std::size_t longestCommon = 15;  // held inside the record's text, with no heap text

struct CommonKeys {
    std::mutex lock;
    std::vector<const KeyRecord*> slots = std::vector<const KeyRecord*>(256);
    std::size_t count = 0;

    // The slot of the key, or the free slot where it belongs.
    const KeyRecord*& slotOf(const DictKey& key, uint32_t hash) {
        const std::size_t mask = slots.size() - 1;
        std::size_t at = hash & mask;
        while (slots[at] && !(slots[at]->hash == hash && slots[at]->key == key))
            at = (at + 1) & mask;
        return slots[at];
    }
    void grow() {
        std::vector<const KeyRecord*> old(slots.size() * 2);
        old.swap(slots);
        for (const KeyRecord* record : old)
            if (record) slotOf(DictKey(std::string_view(record->key.text)), record->hash) = record;
    }
};

// Never freed, like the records it holds: dictionaries may be released at any point of the
// process's end.
CommonKeys& commonKeys() {
    static CommonKeys* const table = new CommonKeys();
    return *table;
}

// The calling thread's last records by hash, so that a key seen before takes no lock.
constinit thread_local const KeyRecord* recentKeys[64] = {};

}  // namespace

const KeyRecord* keys::commonRecord(const DictKey& key) {
    if (key.isInteger() || key.text().size() > longestCommon) return nullptr;
    const uint32_t hash = hashOf(key);
    const KeyRecord*& recent = recentKeys[hash % std::size(recentKeys)];
    if (recent && recent->hash == hash && recent->key == key) return recent;
    CommonKeys& table = commonKeys();
    const std::lock_guard hold(table.lock);
    const KeyRecord*& slot = table.slotOf(key, hash);
    if (!slot) {
        if (table.count == commonLimit) return nullptr;
        auto* record = new KeyRecord();
        record->key.text = std::string(key.text());
        record->shared = true;
        record->hash = hash;
        record->hashed = true;
        slot = record;
        if (++table.count * 2 > table.slots.size()) table.grow();
    }
    return recent = table.slotOf(key, hash);
}

// Never freed: see the class.
FieldKeys::FieldKeys(std::string_view names) noexcept
    : size_(static_cast<std::size_t>(std::count(names.begin(), names.end(), ' ')) + 1),
      indexSize_(keys::indexSize(size_)) {
    auto* records = new KeyRecord[size_];
    auto* index = new KeySlot[indexSize_]();
    for (std::size_t position = 0; position < size_; ++position) {
        const std::size_t end = std::min(names.find(' '), names.size());
        KeyRecord& record = records[position];
        record.key.text = std::string(names.substr(0, end));
        record.shared = true;
        keys::place({index, indexSize_}, position, keys::hashOf(record));
        names.remove_prefix(std::min(end + 1, names.size()));
    }
    records_ = records;
    index_ = index;
}

}  // namespace engine
