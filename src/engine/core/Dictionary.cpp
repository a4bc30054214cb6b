#include "engine/core/Dictionary.h"

#include <bit>
#include <cassert>
#include <cstring>

#include "engine/core/Array.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"

namespace engine {

namespace {

const std::string emptyText;
constexpr std::size_t linearLimit = 8;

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

uint32_t hashOf(const DictKey& key) {
    const uint64_t h = key.isInteger()
                           ? mix(static_cast<uint64_t>(key.number()) ^ 0x9e3779b97f4a7c15ull)
                           : hashText(key.text());
    return static_cast<uint32_t>(h ^ (h >> 32));
}

// Equal texts, with the same fixed-width loads as the hash instead of a call out.
bool sameText(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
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

DictKey viewOf(const Dictionary::Key& key) {
    return key.integer ? DictKey(key.number) : DictKey(std::string_view(key.text));
}

}  // namespace

bool Dictionary::Key::operator==(const DictKey& other) const {
    if (integer != other.isInteger()) return false;
    return integer ? number == other.number() : sameText(text, other.text());
}

Ref<Dictionary> Dictionary::create() {
    return Ref<Dictionary>::adopt(new Dictionary());
}

Ref<Dictionary> Dictionary::shallowCopy() const {
    auto copy = create();
    copy->entries_ = entries_;
    copy->index_ = index_;
    return copy;
}

std::size_t Dictionary::find(const DictKey& key) const {
    if (entries_.size() <= linearLimit) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].key == key) return i;
        return npos;
    }
    if (index_.empty()) buildIndex();
    const uint32_t hash = hashOf(key);
    const std::size_t mask = index_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot slot = index_[at];
        if (slot.position == 0) return npos;
        if (slot.hash == hash && entries_[slot.position - 1].key == key) return slot.position - 1;
    }
}

void Dictionary::indexEntry(std::size_t position, uint32_t hash) const {
    const std::size_t mask = index_.size() - 1;
    std::size_t at = hash & mask;
    while (index_[at].position != 0) at = (at + 1) & mask;
    index_[at] = Slot{static_cast<uint32_t>(position + 1), hash};
}

void Dictionary::buildIndex() const {
    index_.assign(std::bit_ceil(entries_.size() * 2), Slot{0, 0});
    for (std::size_t i = 0; i < entries_.size(); ++i)
        indexEntry(i, hashOf(viewOf(entries_[i].key)));
}

Object* Dictionary::object(DictKey key) const {
    const std::size_t position = find(key);
    return position == npos ? nullptr : entries_[position].value.get();
}

String* Dictionary::string(DictKey key) const {
    return get<String>(key);
}
Dictionary* Dictionary::dict(DictKey key) const {
    return get<Dictionary>(key);
}
Array* Dictionary::array(DictKey key) const {
    return get<Array>(key);
}

const std::string& Dictionary::text(DictKey key) const {
    const String* value = string(key);
    return value ? value->text() : emptyText;
}

int64_t Dictionary::int64Value(DictKey key) const {
    const Object* value = object(key);
    if (auto* text = valueAs<const String>(value)) return text->int64Value();
    if (auto* number = valueAs<const Number>(value)) return number->int64Value();
    return 0;
}

int32_t Dictionary::intValue(DictKey key) const {
    return static_cast<int32_t>(static_cast<uint32_t>(int64Value(key)));
}

uint32_t Dictionary::uintValue(DictKey key) const {
    return static_cast<uint32_t>(int64Value(key));
}

double Dictionary::doubleValue(DictKey key) const {
    const Object* value = object(key);
    if (auto* text = valueAs<const String>(value)) return text->doubleValue();
    if (auto* number = valueAs<const Number>(value)) return number->doubleValue();
    return 0.0;
}

bool Dictionary::boolValue(DictKey key) const {
    const Object* value = object(key);
    if (auto* text = valueAs<const String>(value)) return text->boolValue();
    if (auto* number = valueAs<const Number>(value)) return number->boolValue();
    return false;
}

void Dictionary::set(DictKey key, Ref<Object> value) {
    if (!value) {
        remove(key);
        return;
    }
    const std::size_t position = find(key);
    if (position != npos) {
        entries_[position].value = std::move(value);
        return;
    }
    push(key, std::move(value));
}

void Dictionary::append(DictKey key, Ref<Object> value) {
    assert(find(key) == npos && "append of a key that is already there");
    if (value) push(key, std::move(value));
}

// A new last entry; an index that would grow too full is dropped, to be rebuilt when read.
void Dictionary::push(DictKey key, Ref<Object> value) {
    entries_.push_back(
        Entry{Key{std::string(key.text()), key.number(), key.isInteger()}, std::move(value)});
    if (index_.empty()) return;
    if (entries_.size() * 2 > index_.size()) {
        index_.clear();
    } else {
        indexEntry(entries_.size() - 1, hashOf(key));
    }
}

void Dictionary::setText(DictKey key, std::string text) {
    set(key, String::create(std::move(text)));
}

void Dictionary::setInt(DictKey key, int64_t value) {
    setText(key, std::to_string(value));
}

void Dictionary::remove(DictKey key) {
    const std::size_t position = find(key);
    if (position == npos) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    index_.clear();
}

void Dictionary::clear() {
    entries_.clear();
    index_.clear();
}

std::vector<Dictionary::Key> Dictionary::keys() const {
    std::vector<Key> result;
    result.reserve(entries_.size());
    for (const Entry& entry : entries_) result.push_back(entry.key);
    return result;
}

}  // namespace engine
