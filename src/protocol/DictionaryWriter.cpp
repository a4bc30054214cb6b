#include "protocol/DictionaryWriter.h"

#include <charconv>

namespace protocol {

namespace {

template <class Number>
engine::Ref<engine::String> textOf(Number value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return engine::String::create(std::string(digits, end));
}

}  // namespace

void DictionaryWriter::put(std::string_view key, const std::string& value) {
    // The text ends at a zero byte, as a C text would.
    set(key, engine::String::create(value.substr(0, value.find('\0'))));
}

engine::Ref<engine::String> DictionaryWriter::decimal(int64_t value) {
    return textOf(value);
}

engine::Ref<engine::String> DictionaryWriter::decimal(uint64_t value) {
    return textOf(value);
}

}  // namespace protocol
