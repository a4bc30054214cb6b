#include "engine/core/Dictionary.h"

#include <bit>
#include <functional>

#include "engine/core/Array.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"

namespace engine {

namespace {

const std::string emptyText;
constexpr std::size_t linearLimit = 8;

std::size_t hashOf(const DictKey& key) {
    if (key.isInteger()) return std::hash<int64_t>{}(key.number()) * 0x9e3779b97f4a7c15ull;
    return std::hash<std::string_view>{}(key.text());
}

DictKey viewOf(const Dictionary::Key& key) {
    return key.integer ? DictKey(key.number) : DictKey(std::string_view(key.text));
}

}  // namespace

bool Dictionary::Key::operator==(const DictKey& other) const {
    if (integer != other.isInteger()) return false;
    return integer ? number == other.number() : text == other.text();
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
    if (index_.empty()) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].key == key) return i;
        return npos;
    }
    const std::size_t mask = index_.size() - 1;
    for (std::size_t slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
        const uint32_t position = index_[slot];
        if (position == 0) return npos;
        if (entries_[position - 1].key == key) return position - 1;
    }
}

void Dictionary::indexEntry(std::size_t position) {
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = hashOf(viewOf(entries_[position].key)) & mask;
    while (index_[slot] != 0) slot = (slot + 1) & mask;
    index_[slot] = static_cast<uint32_t>(position + 1);
}

void Dictionary::rebuildIndex() {
    index_.clear();
    if (entries_.size() <= linearLimit) return;
    index_.assign(std::bit_ceil(entries_.size() * 2), 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) indexEntry(i);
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
    if (auto* text = dynamic_cast<const String*>(value)) return text->int64Value();
    if (auto* number = dynamic_cast<const Number*>(value)) return number->int64Value();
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
    if (auto* text = dynamic_cast<const String*>(value)) return text->doubleValue();
    if (auto* number = dynamic_cast<const Number*>(value)) return number->doubleValue();
    return 0.0;
}

bool Dictionary::boolValue(DictKey key) const {
    const Object* value = object(key);
    if (auto* text = dynamic_cast<const String*>(value)) return text->boolValue();
    if (auto* number = dynamic_cast<const Number*>(value)) return number->boolValue();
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
    Key stored{key.isInteger() ? std::string() : std::string(key.text()), key.number(),
               key.isInteger()};
    entries_.push_back(Entry{std::move(stored), std::move(value)});
    if (entries_.size() > linearLimit && entries_.size() * 2 > index_.size()) {
        rebuildIndex();
    } else if (!index_.empty()) {
        indexEntry(entries_.size() - 1);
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
    rebuildIndex();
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
