// The keys of the dictionaries: as callers write them (DictKey) and as entries hold them
// (KeyRecord), and the shared keys of a generated message's fields (FieldKeys).
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/SmallBlocks.h"

namespace engine {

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

class FieldKeys;

// A place in an open-addressed index of keys.
struct KeySlot {
    uint32_t position;  // into the entries, plus one; 0 is a free slot
    uint32_t hash;
};

// A key as an entry holds it, with its hash worked out once. A key of a generated message's
// field is made once and shared by every dictionary written from it (see FieldKeys), so
// that adding it copies a pointer rather than a text; any other key belongs to its entry.
struct KeyRecord : SmallBlockAllocated {
    struct Key {
        std::string text;
        int64_t number = 0;
        bool integer = false;
        bool operator==(const DictKey& other) const;
    };
    Key key;
    mutable uint32_t hash = 0;
    mutable bool hashed = false;
    const FieldKeys* fields = nullptr;  // the list a shared key belongs to; null for an entry's own
};

// The keys of one message's fields, in the order the fields are written, and their index:
// every dictionary that holds exactly these keys in this order reads through that one index
// instead of building its own. Made once (a function's static) and never freed, since
// dictionaries holding them may be released at any point of the process's end.
class FieldKeys {
  public:
    FieldKeys(std::initializer_list<std::string_view> names);
    const KeyRecord& operator[](std::size_t field) const { return records_[field]; }
    std::size_t size() const { return size_; }
    std::span<const KeySlot> index() const { return {index_, indexSize_}; }

  private:
    const KeyRecord* records_;
    std::size_t size_;
    const KeySlot* index_;
    std::size_t indexSize_;
};

}  // namespace engine
