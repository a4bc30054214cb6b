/*
 * Appends a message's dump to a string the caller owns and must keep alive: the constructor writes
 * the header, the puts add labelled values, and close must come last for the brace.
 */
#include "protocol/DumpWriter.h"

#include <charconv>

namespace protocol {

namespace {

template <class Number>
void appendDecimal(std::string& text, Number value) {
    // The longest 64-bit decimals take 20 characters, such as -9223372036854775808, so to_chars
    // has room; it adds no terminator, hence the append up to ptr.
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

DumpWriter::DumpWriter(std::string& text, std::string_view className) : text_(text) {
    text_ += "\nstruct ";
    text_ += className;
    text_ += "\n{\n";
}

void DumpWriter::put(std::string_view name, const std::string& value) {
    label(name);
    text_ += value;
    text_ += '\n';
}

void DumpWriter::putSecret(std::string_view name) {
    label(name);
    text_ += '\n';
}

void DumpWriter::label(std::string_view name) {
    text_ += ' ';
    text_ += name;
    text_ += ':';
}

void DumpWriter::line(std::string_view name, int64_t value) {
    label(name);
    digits(value);
    text_ += '\n';
}

void DumpWriter::line(std::string_view name, uint64_t value) {
    label(name);
    digits(value);
    text_ += '\n';
}

void DumpWriter::digits(int64_t value) {
    appendDecimal(text_, value);
}

void DumpWriter::digits(uint64_t value) {
    appendDecimal(text_, value);
}

}  // namespace protocol
