// What each field type takes on the wire, and the body length of a field list: the rule
// behind every message's GetLen.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

template <std::integral Number>
constexpr uint32_t wireSize(Number) {
    return sizeof(Number);
}

// A string and a list carry a 16-bit length or count in front.
inline uint32_t wireSize(const std::string& text) {
    return 2 + static_cast<uint32_t>(text.size());
}

template <std::integral Number>
uint32_t wireSize(const std::vector<Number>& list) {
    return 2 + static_cast<uint32_t>(sizeof(Number) * list.size());
}

template <class Record>
uint32_t wireSize(const std::vector<Record>& list) {
    uint32_t size = 2;
    for (const Record& element : list) size += element.GetLen();
    return size;
}

template <class... Fields>
uint32_t wireLength(const Fields&... fields) {
    return (uint32_t{0} + ... + wireSize(fields));
}

}  // namespace protocol
