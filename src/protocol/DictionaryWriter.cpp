#include "protocol/DictionaryWriter.h"

#include <charconv>

namespace protocol {

namespace {

template <class Number>
engine::Ref<engine::String> textOf(Number value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return engine::String::createFrom(
        std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace

void DictionaryWriter::put(std::string_view key, const std::string& value) {
    // The text ends at a zero byte, as a C text would.
    const std::string_view text(value);
    set(key, engine::String::createFrom(text.substr(0, text.find('\0'))));
}

engine::Ref<engine::String> DictionaryWriter::decimal(int64_t value) {
    return textOf(value);
}

engine::Ref<engine::String> DictionaryWriter::decimal(uint64_t value) {
    return textOf(value);
}

}  // namespace protocol
