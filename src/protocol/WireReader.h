// Reads message bodies field by field, each read checked against the bytes left, so a
// short or damaged body is refused and no byte past its end is read.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace protocol {

// The longest text a message accepts, unless its definition says otherwise.
inline constexpr uint32_t kStringCap = 4095;

class WireReader {
  public:
    // The bytes left are counted as a signed 32-bit number, as peers count them: a length
    // of 2^31 or more is refused at the first field.
    WireReader(const char* in, uint32_t length)
        : start_(in), in_(in), left_(static_cast<int32_t>(length)) {}

    // Bytes taken so far.
    uint32_t consumed() const { return static_cast<uint32_t>(in_ - start_); }

    template <std::integral Number>
    bool get(Number& value) {
        if (left_ < static_cast<int64_t>(sizeof(Number))) return false;
        std::memcpy(&value, in_, sizeof(Number));
        if constexpr (std::endian::native == std::endian::big && sizeof(Number) > 1)
            value = fromLittle(value);
        skip(sizeof(Number));
        return true;
    }

    // A text keeps the bytes before its first zero byte; the read moves past all of them.
    bool get(std::string& text, uint32_t cap = kStringCap) {
        uint16_t length = 0;
        if (!get(length) || length > cap || length > left_) return false;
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
            if (left_ < static_cast<int64_t>(Record::kMinLength)) return false;
            if (!list.emplace_back().readFields(*this)) {
                list.pop_back();
                return false;
            }
        }
        return true;
    }

  private:
    void skip(uint32_t bytes) {
        in_ += bytes;
        left_ -= bytes;
    }

    // Room for what the count announces, but never more than the bytes left could hold.
    template <class List>
    void reserveFor(List& list, uint32_t count, uint32_t smallest) const {
        const auto fit = static_cast<uint32_t>(std::max<int64_t>(left_, 0) / smallest);
        list.reserve(list.size() + std::min(count, fit));
    }

    template <class Number>
    static Number fromLittle(Number value) {
        auto bits = static_cast<std::make_unsigned_t<Number>>(value);
        std::make_unsigned_t<Number> swapped = 0;
        for (std::size_t i = 0; i < sizeof(Number); ++i, bits >>= 8)
            swapped = static_cast<decltype(swapped)>((swapped << 8) | (bits & 0xff));
        return static_cast<Number>(swapped);
    }

    const char* start_;
    const char* in_;
    int64_t left_;
};

}  // namespace protocol
