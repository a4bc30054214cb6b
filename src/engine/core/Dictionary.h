// A keyed collection of shared values that keeps its keys in insertion order: the message
// dictionaries, a screen's data and every table row. Keys are texts or integers.
//
// Reads are typed and safe on missing data: a missing key, or a value of another kind,
// gives null as an object, the empty text as a text and 0 as a number.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallBlocks.h"

namespace engine {

class Array;
class String;

// A key as callers write it: a text or an integer. Sixteen bytes that are trivially copied,
// so that it travels in registers rather than through memory.
class DictKey {
  public:
    DictKey(std::string_view text) : text_(text.data()), size_(text.size()) {}
    DictKey(const char* text) : DictKey(text ? std::string_view(text) : std::string_view()) {}
    DictKey(const std::string& text) : DictKey(std::string_view(text)) {}
    template <std::integral T>
    DictKey(T number) : number_(static_cast<int64_t>(number)), size_(integerMark) {}

    bool isInteger() const { return size_ == integerMark; }
    std::string_view text() const {
        return isInteger() ? std::string_view() : std::string_view(text_, size_);
    }
    int64_t number() const { return isInteger() ? number_ : 0; }

  private:
    static constexpr std::size_t integerMark = ~std::size_t{0};  // no text is this long

    union {
        const char* text_;
        int64_t number_;
    };
    std::size_t size_;
};

class Dictionary final : public Object, public SmallBlockAllocated {
  public:
    static constexpr ValueKind kKind = ValueKind::Dictionary;

    struct Key {
        std::string text;
        int64_t number = 0;
        bool integer = false;
        bool operator==(const DictKey& other) const;
    };
    struct Entry {
        Key key;
        Ref<Object> value;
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
    // Makes room for this many keys in all, so that adding them allocates once.
    void reserve(std::size_t count) { entries_.reserve(count); }
    void setText(DictKey key, std::string text);
    // Numbers are stored as their decimal text, as every message dictionary holds them.
    void setInt(DictKey key, int64_t value);
    void remove(DictKey key);
    void clear();

    std::vector<Key> keys() const;
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    Dictionary() : Object(kKind) {}
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    struct Slot {
        uint32_t position;  // into entries_, plus one; 0 is a free slot
        uint32_t hash;
    };

    std::size_t find(const DictKey& key) const;
    void buildIndex() const;
    void indexEntry(std::size_t position, uint32_t hash) const;
    void push(DictKey key, Ref<Object> value);

    std::vector<Entry> entries_;
    // Open-addressed, for dictionaries past a handful of keys. It is built at the first keyed
    // read rather than while a tree is written, and dropped whenever it would need redoing;
    // a dictionary belongs to one thread at a time, so building it in a read is safe.
    mutable std::vector<Slot> index_;
};

}  // namespace engine
