// The keys of the dictionaries: as callers write them (DictKey) and as entries hold them
// (KeyRecord), and the shared keys of a generated message's fields (FieldKeys).
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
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

// A place in an open-addressed index of keys.
struct KeySlot {
    uint32_t position;  // into the entries, plus one; 0 is a free slot
    uint32_t hash;
};

// A key as an entry holds it, with its hash worked out once. A key of a generated message's
// field is made once and shared by every dictionary written from it (see FieldKeys), so
// that adding it copies a pointer rather than a text; so is a short text key given at run
// time (see keys::commonRecord); any other key belongs to its entry.
struct KeyRecord : SmallBlockAllocated {
    struct Key {
        std::string text;
        int64_t number = 0;
        bool integer = false;
        bool operator==(const DictKey& other) const;
    };
    // The members after the key sit in its padding, so that a record is no larger than its
    // key: every key a dictionary is given at run time has a record of its own.
    [[no_unique_address]] Key key;
    mutable bool hashed = false;
    bool shared = false;  // made once for the process and never freed; else its entry's own
    mutable uint32_t hash = 0;
};
static_assert(sizeof(KeyRecord) == sizeof(KeyRecord::Key), "a record's flags and hash fit its key");

// The keys of one message's fields, in the order the fields are written, and their index:
// every dictionary that holds exactly these keys in this order reads through that one index
// instead of building its own. Made once (a function's static) and never freed, since
// dictionaries holding them may be released at any point of the process's end.
class FieldKeys {
  public:
    // The names apart by single spaces, as a generated conversion lists its fields: one text
    // rather than a list of them keeps each conversion's first-use code small.
    explicit FieldKeys(std::string_view names) noexcept;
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
