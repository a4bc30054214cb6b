// A keyed collection of shared values that keeps its keys in insertion order: the message
// dictionaries, a screen's data and every table row. Keys are texts or integers.
//
// Reads are typed and safe on missing data: a missing key, or a value of another kind,
// gives null as an object, the empty text as a text and 0 as a number.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/DictionaryKey.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallBlocks.h"

namespace engine {

class Array;
class String;

class Dictionary final : public Object, public SmallBlockAllocated {
    struct Held;

  public:
    static constexpr ValueKind kKind = ValueKind::Dictionary;

    using Key = KeyRecord::Key;
    // What a walk over the dictionary yields: views of one entry's key and value.
    struct Entry {
        const Key& key;
        const Ref<Object>& value;
    };
    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using reference = Entry;

        iterator() = default;
        explicit iterator(const Held* at) : at_(at) {}
        Entry operator*() const { return {at_->key->key, at_->value}; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) { return iterator(at_++); }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

      private:
        const Held* at_ = nullptr;
    };

    static Ref<Dictionary> create();
    // A new dictionary holding the same values (shared, not copied).
    Ref<Dictionary> shallowCopy() const;

    std::size_t count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool has(DictKey key) const { return find(key) != npos; }

    Object* object(DictKey key) const;
    template <class T>
    T* get(DictKey key) const {
        return valueAs<T>(object(key));
    }
    String* string(DictKey key) const;
    Dictionary* dict(DictKey key) const;
    Array* array(DictKey key) const;
    const std::string& text(DictKey key) const;
    int32_t intValue(DictKey key) const;
    uint32_t uintValue(DictKey key) const;
    int64_t int64Value(DictKey key) const;
    double doubleValue(DictKey key) const;
    bool boolValue(DictKey key) const;

    // Sets the value, replacing one already there in its place in the order; a null value
    // removes the key.
    void set(DictKey key, Ref<Object> value);
    // Adds a key that is not there yet at the end, without looking it up: for writers whose
    // keys are unique by construction (debug builds check it). A null value adds nothing.
    void append(DictKey key, Ref<Object> value);
    void append(const KeyRecord& shared, Ref<Object> value) {
        assert(shared.shared && "only a field's key is appended by its record");
        assert(!scanFor(std::string_view(shared.key.text)) && "append of a key already there");
        if (!value) return;
        const std::size_t position = entries_.size();
        if (layout_ && (position == layout_->size() || &(*layout_)[position] != &shared))
            layout_ = nullptr;
        // Inline while there is room and no index to keep up: a generated writer's case.
        if (position < entries_.capacity() && !index_) {
            entries_.emplace_back(&shared, std::move(value));
        } else {
            push(&shared, std::move(value));
        }
    }
    // Makes room for this many keys in all, so that adding them allocates once.
    void reserve(std::size_t count) { entries_.reserve(count); }
    // Makes room for a message's fields, to be appended by their records. An empty dictionary
    // that is then given exactly these fields in their order reads through their index.
    void reserveFields(const FieldKeys& fields) {
        entries_.reserve(entries_.size() + fields.size());
        if (entries_.empty()) layout_ = &fields;
    }
    void setText(DictKey key, std::string text);
    // Numbers are stored as their decimal text, as every message dictionary holds them.
    void setInt(DictKey key, int64_t value);
    void remove(DictKey key);
    void clear();

    std::vector<Key> keys() const;
    iterator begin() const { return iterator(entries_.data()); }
    iterator end() const { return iterator(entries_.data() + entries_.size()); }

  private:
    Dictionary() : Object(kKind) {}
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // An entry as stored: sixteen bytes, the key's record and the value.
    struct Held {
        Held(const KeyRecord* held, Ref<Object> object) : key(held), value(std::move(object)) {}
        Held(Held&& other) noexcept;
        Held& operator=(Held&& other) noexcept;
        ~Held();
        const KeyRecord* key;
        Ref<Object> value;
    };

    std::size_t find(const DictKey& key) const;
    // A look-up that leaves the index alone, for the checks of debug builds: building an
    // index while a tree is written would keep it from reading through its message's.
    bool scanFor(const DictKey& key) const;
    std::span<const KeySlot> index() const;
    std::span<KeySlot> ownIndex() const {
        return index_ ? std::span(index_.get() + 1, index_[0].position) : std::span<KeySlot>();
    }
    void dropIndex() {
        index_.reset();
        layout_ = nullptr;
    }
    void push(const KeyRecord* key, Ref<Object> value);

    std::vector<Held> entries_;
    // Open-addressed, for dictionaries past a handful of keys. It is built at the first keyed
    // read rather than while a tree is written, and dropped whenever it would need redoing;
    // a dictionary belongs to one thread at a time, so building it in a read is safe. A
    // dictionary holding exactly one message's keys reads through that message's index.
    // A pointer rather than a vector keeps the dictionary to 64 bytes: its first slot holds
    // the count of slots after it.
    mutable std::unique_ptr<KeySlot[]> index_;
    // The message whose first fields, in their order, are all the entries so far; null once
    // the entries are anything else.
    const FieldKeys* layout_ = nullptr;
};

}  // namespace engine
