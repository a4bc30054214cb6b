// Reads message bodies field by field, each read checked against the bytes left, so a
// short or damaged body is refused and no byte past its end is read. A reader is small and
// cheap to copy: a message reads through a local copy, which the compiler keeps in
// registers, and hands the position back at the end.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "protocol/LittleEndian.h"

namespace protocol {

// The longest text a message accepts, unless its definition says otherwise.
inline constexpr uint32_t kStringCap = 4095;

class WireReader {
  public:
    // The bytes left are counted as a signed 32-bit number, as peers count them: a length
    // of 2^31 or more is refused at the first field.
    WireReader(const char* in, uint32_t length)
        : in_(in), end_(static_cast<int32_t>(length) < 0 ? in : in + length) {}

    template <std::integral Number>
    bool get(Number& value) {
        if (left() < sizeof(Number)) return false;
        take(value);
        return true;
    }

    // A run of numbers checked at once; when the run does not fit, the numbers that do are
    // still stored one by one before the body is refused.
    template <std::integral... Numbers>
    requires(sizeof...(Numbers) > 1) [[gnu::always_inline]] bool get(Numbers&... values) {
        if (left() < (sizeof(Numbers) + ...)) [[unlikely]]
            return (get(values) && ...);
        takeRun(values...);
        return true;
    }

    // A text keeps the bytes before its first zero byte; the read moves past all of them.
    bool get(std::string& text, uint32_t cap = kStringCap) {
        uint16_t length = 0;
        if (!get(length) || length > cap || length > left()) return false;
        const auto* zero = static_cast<const char*>(std::memchr(in_, 0, length));
        text.assign(in_, zero ? static_cast<std::size_t>(zero - in_) : length);
        skip(length);
        return true;
    }

    template <std::integral Number>
    bool get(std::vector<Number>& list) {
        uint16_t count = 0;
        if (!get(count)) return false;
        reserveFor(list, count, sizeof(Number));
        for (uint32_t i = 0; i < count; ++i) {
            Number value = 0;
            if (!get(value)) return false;
            list.push_back(value);
        }
        return true;
    }

    // Each element takes exactly the bytes its fields take. An element with fewer bytes left
    // than its smallest body is refused; a refused element is not kept.
    template <class Record>
    bool get(std::vector<Record>& list) {
        uint16_t count = 0;
        if (!get(count)) return false;
        reserveFor(list, count, Record::kMinLength);
        for (uint32_t i = 0; i < count; ++i) {
            if (left() < Record::kMinLength) return false;
            if (!list.emplace_back().readFields(*this)) {
                list.pop_back();
                return false;
            }
        }
        return true;
    }

  private:
    template <std::integral Number>
    void take(Number& value) {
        std::memcpy(&value, in_, sizeof(Number));
        value = littleEndian(value);
        skip(sizeof(Number));
    }

    // Numbers of one type come in as one block, which the compiler vectorises.
    template <class Number, class... More>
    [[gnu::always_inline]] void takeRun(Number& first, More&... more) {
        if constexpr ((std::same_as<Number, More> && ...) &&
                      std::endian::native == std::endian::little) {
            Number run[1 + sizeof...(More)];
            std::memcpy(run, in_, sizeof run);
            skip(sizeof run);
            const Number* value = run;
            first = *value++;
            ((more = *value++), ...);
        } else {
            take(first);
            (take(more), ...);
        }
    }

    std::size_t left() const { return static_cast<std::size_t>(end_ - in_); }
    void skip(std::size_t bytes) { in_ += bytes; }

    // Room for what the count announces, but never more than the bytes left could hold.
    template <class List>
    void reserveFor(List& list, uint32_t count, uint32_t smallest) const {
        list.reserve(list.size() + std::min<std::size_t>(count, left() / smallest));
    }

    const char* in_;
    const char* end_;
};

}  // namespace protocol
