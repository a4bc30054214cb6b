/*
 * Builds text values and reads them back as numbers through the TextNumber parsers. Decimal texts
 * are written into a stack buffer, and their length picks the constructor.
 */
#include "engine/core/String.h"

#include <charconv>
#include <cstdarg>

#include "engine/core/Format.h"
#include "engine/core/TextNumber.h"

namespace engine {

Ref<String> String::create(std::string text) {
    return Ref<String>::adopt(new String(std::move(text)));
}

Ref<String> String::createFrom(std::string_view text) {
    return Ref<String>::adopt(new String(text));
}

template <class Number>
Ref<String> String::decimalOf(Number value) {
    // Zero-filled because the Short constructor reads 15 bytes whatever the length: 42 is copied
    // as "42" and 13 zeros, then cut to 2. The longest 64-bit decimal takes 20 characters, so
    // to_chars has room.
    char digits[24] = {};
    const auto length =
        static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    if (length > shortWidth) return createFrom(std::string_view(digits, length));
    return Ref<String>::adopt(new String(Short{}, digits, length));
}

Ref<String> String::decimal(int64_t value) {
    return decimalOf(value);
}

Ref<String> String::decimal(uint64_t value) {
    return decimalOf(value);
}

Ref<String> String::format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatList(format, args);
    va_end(args);
    return create(std::move(text));
}

int32_t String::intValue() const {
    return parseInt(text_);
}
uint32_t String::uintValue() const {
    return parseUnsigned(text_);
}
int64_t String::int64Value() const {
    return parseInteger(text_);
}
double String::doubleValue() const {
    return parseDouble(text_);
}
bool String::boolValue() const {
    // Compares the text, not its numeric value, so "00" and "0.0" are true.
    return !(text_.empty() || text_ == "0" || text_ == "false");
}

}  // namespace engine
