// Writes message bodies: each field type in its wire form, little-endian, back to back,
// with no tag, padding or terminator.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "protocol/LittleEndian.h"

namespace protocol {

// Lengths and counts travel in 16 bits.
inline constexpr std::size_t kMaxWireCount = 65535;
// The largest list element a message writes, unless its definition says otherwise.
inline constexpr uint32_t kElementCapacity = 4096;

// Each put writes one field at `out` and answers where the next field goes. The position
// travels by value, never through memory, so the compiler keeps it in a register.
struct WireWriter {
    template <std::integral Number>
    static char* put(char* out, Number value) {
        value = littleEndian(value);
        std::memcpy(out, &value, sizeof(Number));
        return out + sizeof(Number);
    }

    // A run of numbers of one type goes out as one block, which the compiler vectorises.
    template <std::integral Number, std::same_as<Number>... More>
    requires(sizeof...(More) > 0)
        [[gnu::always_inline]] static char* put(char* out, Number first, More... more) {
        if constexpr (std::endian::native == std::endian::little) {
            const Number run[] = {first, more...};
            std::memcpy(out, run, sizeof run);
            return out + sizeof run;
        } else {
            out = put(out, first);
            ((out = put(out, more)), ...);
            return out;
        }
    }

    static char* put(char* out, const std::string& text) {
        out = putCount(out, text.size());
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }

    template <std::integral Number>
    static char* put(char* out, const std::vector<Number>& list) {
        out = putCount(out, list.size());
        for (Number value : list) out = put(out, value);
        return out;
    }

    template <class Record>
    static char* put(char* out, const std::vector<Record>& list) {
        out = putCount(out, list.size());
        for (const Record& element : list) out = element.writeFields(out);
        return out;
    }

  private:
    static char* putCount(char* out, std::size_t count) {
        return put(out, static_cast<uint16_t>(count));
    }
};

// Whether a field list fits a capacity before anything is written: the body as a whole,
// every length and count in its 16 bits, every list element within the element capacity.
class WireFit {
  public:
    explicit WireFit(uint32_t elementCapacity) : elementCapacity_(elementCapacity) {}

    bool within(uint32_t capacity) const { return fits_ && size_ <= capacity; }

    template <std::integral Number>
    void add(Number) {
        size_ += sizeof(Number);
    }

    void add(const std::string& text) {
        fits_ = fits_ && text.size() <= kMaxWireCount;
        size_ += 2 + text.size();
    }

    template <std::integral Number>
    void add(const std::vector<Number>& list) {
        fits_ = fits_ && list.size() <= kMaxWireCount;
        size_ += 2 + sizeof(Number) * list.size();
    }

    template <class Record>
    void add(const std::vector<Record>& list) {
        fits_ = fits_ && list.size() <= kMaxWireCount;
        size_ += 2;
        for (const Record& element : list) {
            const uint32_t length = element.GetLen();
            fits_ = fits_ && length <= elementCapacity_;
            size_ += length;
        }
    }

  private:
    uint32_t elementCapacity_;
    uint64_t size_ = 0;
    bool fits_ = true;
};

}  // namespace protocol
