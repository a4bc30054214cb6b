/*
 * Stores entries in a vector in insertion order and finds a key by a scan while there are few, or
 * through an open-addressed index once there are more. The typed reads go through object() and
 * find(), then convert by the value's kind. set() overwrites a value in place or adds an entry
 * through push(). The index follows the entries: a lookup builds it, push() extends it, and a
 * removal drops it together with the message's layout.
 */
#include "engine/core/Dictionary.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Array.h"
#include "engine/core/KeyIndex.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"

namespace engine {

namespace {

const std::string emptyText;
constexpr std::size_t linearLimit = 8;

// The process's shared record of a key that is no field's, or else a record of its own.
const KeyRecord* recordOf(const DictKey& key) {
    if (const KeyRecord* common = keys::commonRecord(key)) return common;
    auto* record = new KeyRecord();
    record->key.text = std::string(key.text());
    record->key.number = key.number();
    record->key.integer = key.isInteger();
    return record;
}

// A shared record is passed on by pointer. An entry's own record is duplicated, since ~Held
// deletes it and two entries holding the same one would free it twice.
const KeyRecord* copyOf(const KeyRecord* record) {
    return record->shared ? record : new KeyRecord(*record);
}

}  // namespace

Dictionary::Held::Held(Held&& other) noexcept
    : key(std::exchange(other.key, nullptr)), value(std::move(other.value)) {}

Dictionary::Held& Dictionary::Held::operator=(Held&& other) noexcept {
    // Swapped rather than overwritten, so that the old key is freed by the other entry's
    // destructor. Erasing from the vector shifts the later entries down through this operator.
    std::swap(key, other.key);
    value = std::move(other.value);
    return *this;
}

Dictionary::Held::~Held() {
    if (key && !key->shared) delete key;
}

Ref<Dictionary> Dictionary::create() {
    return Ref<Dictionary>::adopt(new Dictionary());
}

Ref<Dictionary> Dictionary::shallowCopy() const {
    auto copy = create();
    copy->entries_.reserve(entries_.size());
    for (const Held& entry : entries_) copy->entries_.emplace_back(copyOf(entry.key), entry.value);
    if (index_) {
        const std::span<const KeySlot> own = ownIndex();
        // One more than the slots, for the leading slot that holds their count. The positions stay
        // valid because the copy has the same entries in the same order.
        copy->index_ = std::make_unique<KeySlot[]>(own.size() + 1);
        std::copy_n(index_.get(), own.size() + 1, copy->index_.get());
    }
    copy->layout_ = layout_;
    return copy;
}

std::size_t Dictionary::find(const DictKey& key) const {
    if (entries_.size() <= linearLimit) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].key->key == key) return i;
        return npos;
    }
    const std::span<const KeySlot> slots = index();
    const uint32_t hash = keys::hashOf(key);
    const std::size_t mask = slots.size() - 1;
    // Linear probing with wrap-around: with 32 slots the mask is 31, so hash 37 starts at slot 5
    // and slot 31 is followed by slot 0. The mask needs a power-of-two size, and the loop ends on
    // a miss only because free slots remain.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const KeySlot slot = slots[at];
        if (slot.position == 0) return npos;
        if (slot.hash == hash && entries_[slot.position - 1].key->key == key)
            return slot.position - 1;
    }
}

bool Dictionary::scanFor(const DictKey& key) const {
    for (const Held& entry : entries_)
        if (entry.key->key == key) return true;
    return false;
}

// The message's shared index when the entries are exactly its fields in order, else the
// dictionary's own, built now if need be.
std::span<const KeySlot> Dictionary::index() const {
    // Comparing sizes is enough: a layout still set here means that the entries match its first
    // fields in order, so equal counts mean the same keys.
    if (layout_ && layout_->size() == entries_.size()) return layout_->index();
    if (index_) return ownIndex();
    const std::size_t size = keys::indexSize(entries_.size());
    index_ = std::make_unique<KeySlot[]>(size + 1);  // every slot free
    index_[0].position = static_cast<uint32_t>(size);
    const std::span<KeySlot> slots = ownIndex();
    for (std::size_t i = 0; i < entries_.size(); ++i)
        keys::place(slots, i, keys::hashOf(*entries_[i].key));
    return slots;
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
    // Keeps the low 32 bits instead of clamping: 4294967295 reads as -1.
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
        // The key and its position are unchanged, so the index and the layout both stay valid.
        entries_[position].value = std::move(value);
        return;
    }
    layout_ = nullptr;
    push(recordOf(key), std::move(value));
}

void Dictionary::append(DictKey key, Ref<Object> value) {
    assert(!scanFor(key) && "append of a key that is already there");
    if (!value) return;
    layout_ = nullptr;
    push(recordOf(key), std::move(value));
}

// A new last entry; an index that would grow too full is dropped, to be rebuilt when read.
void Dictionary::push(const KeyRecord* key, Ref<Object> value) {
    entries_.emplace_back(key, std::move(value));
    if (!index_) return;
    const std::span<KeySlot> slots = ownIndex();
    // Keeps the index at most half full, so that probes stay short and meet a free slot: with 32
    // slots the 16th entry is still placed, and the 17th drops the index.
    if (entries_.size() * 2 > slots.size()) {
        index_.reset();
    } else {
        keys::place(slots, entries_.size() - 1, keys::hashOf(*key));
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
    // Erasing moves each later entry down by one, so the positions stored in the index would point
    // at the wrong entries.
    dropIndex();
}

void Dictionary::clear() {
    entries_.clear();
    dropIndex();
}

std::vector<Dictionary::Key> Dictionary::keys() const {
    std::vector<Key> result;
    result.reserve(entries_.size());
    for (const Held& entry : entries_) result.push_back(entry.key->key);
    return result;
}

}  // namespace engine
