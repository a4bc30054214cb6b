// An immutable-looking, shared text value: what every scalar of a message dictionary is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallBlocks.h"

namespace engine {

class String final : public Object, public SmallBlockAllocated {
  public:
    static constexpr ValueKind kKind = ValueKind::String;

    static Ref<String> create(std::string text = {});
    // The text copied once, straight into the new object.
    static Ref<String> createFrom(std::string_view text);
    // A number's decimal text, written straight into the new object.
    static Ref<String> decimal(int64_t value);
    static Ref<String> decimal(uint64_t value);
    // Text from a printf-style format; the arguments are never taken as a format.
    [[gnu::format(printf, 1, 2)]] static Ref<String> format(const char* format, ...);

    const std::string& text() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    bool empty() const { return text_.empty(); }
    void setText(std::string text) { text_ = std::move(text); }

    // The text read as a number; texts that are no number read as 0 (see TextNumber.h).
    int32_t intValue() const;
    uint32_t uintValue() const;
    int64_t int64Value() const;
    double doubleValue() const;
    // False for "", "0" and "false"; true otherwise.
    bool boolValue() const;

  private:
    explicit String(std::string text) : Object(kKind), text_(std::move(text)) {}
    explicit String(std::string_view text) : Object(kKind), text_(text) {}
    // A short text's first `length` bytes, out of a buffer that can be read to shortWidth:
    // copying the fixed width, then cutting it, lets the copy be a few plain moves.
    static constexpr std::size_t shortWidth = 15;
    struct Short {};
    [[gnu::always_inline]] String(Short, const char* text, std::size_t length)
        : Object(kKind), text_(text, shortWidth) {
        text_.resize(length);
    }
    template <class Number>
    static Ref<String> decimalOf(Number value);
    std::string text_;
};

}  // namespace engine
