#include "protocol/DictionaryReader.h"

#include <limits>

namespace protocol {

namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// What scanning a 64-bit decimal finds at the start of a text.
enum class Scan { Number, NoNumber, Blank };

struct Scanned {
    Scan scan = Scan::Blank;
    bool negative = false;
    uint64_t magnitude = 0;
    bool overflow = false;
};

Scanned scanDecimal(std::string_view text) {
    Scanned result;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i == text.size()) return result;
    result.scan = Scan::NoNumber;
    if (text[i] == '+' || text[i] == '-') result.negative = text[i++] == '-';
    constexpr uint64_t limit = std::numeric_limits<uint64_t>::max();
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        result.scan = Scan::Number;
        const auto digit = static_cast<unsigned>(text[i] - '0');
        if (result.magnitude > (limit - digit) / 10) result.overflow = true;
        result.magnitude = result.overflow ? limit : result.magnitude * 10 + digit;
    }
    return result;
}

// The text a C function would see: up to its first zero byte.
std::string_view terminated(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

}  // namespace

std::string_view DictionaryReader::textOf(const engine::Object* item) {
    const auto* text = engine::valueAs<const engine::String>(item);
    return text ? std::string_view(text->text()) : std::string_view();
}

bool DictionaryReader::get(std::string_view key, char& field) {
    const std::string_view value = text(key);
    field = value.empty() ? '\0' : value.front();
    return true;
}

bool DictionaryReader::get(std::string_view key, std::string& field) {
    field = terminated(text(key));
    return true;
}

// Signed 64-bit texts saturate at the type's ends, as strtoll does.
bool DictionaryReader::get(std::string_view key, int64_t& field) {
    const std::string_view value = terminated(text(key));
    const Scanned scanned = scanDecimal(value);
    if (scanned.scan == Scan::Blank) return false;
    if (scanned.scan == Scan::Number) field = engine::parseInteger(value);
    return true;
}

// Unsigned 64-bit texts saturate at the top and take a minus sign modulo 2^64, as strtoull
// does.
bool DictionaryReader::get(std::string_view key, uint64_t& field) {
    const Scanned scanned = scanDecimal(terminated(text(key)));
    if (scanned.scan == Scan::Blank) return false;
    if (scanned.scan != Scan::Number) return true;
    if (scanned.overflow) {
        field = std::numeric_limits<uint64_t>::max();
    } else {
        field = scanned.negative ? 0 - scanned.magnitude : scanned.magnitude;
    }
    return true;
}

}  // namespace protocol
