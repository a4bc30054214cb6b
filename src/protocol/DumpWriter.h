// Writes the readable text dump of a message: an empty line, "struct Name", "{", one line
// per field (a blank, the name, a colon, the value) and "}". Number lists write each value
// followed by two blanks and end without a line break; record lists embed each element's
// own dump and end with one line break.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

class DumpWriter {
  public:
    // Appends the header; the text is only ever appended to.
    DumpWriter(std::string& text, std::string_view className);

    void put(std::string_view name, int32_t value) { line(name, int64_t{value}); }
    void put(std::string_view name, uint32_t value) { line(name, uint64_t{value}); }
    void put(std::string_view name, int16_t value) { line(name, int64_t{value}); }
    void put(std::string_view name, uint8_t value) { line(name, uint64_t{value}); }
    // A character field shows its code, 0 to 255, never the character.
    void put(std::string_view name, char value) {
        line(name, uint64_t{static_cast<uint8_t>(value)});
    }
    void put(std::string_view name, int64_t value) { line(name, value); }
    void put(std::string_view name, uint64_t value) { line(name, value); }
    void put(std::string_view name, const std::string& value);
    // A field whose value must not reach a log: the label alone.
    void putSecret(std::string_view name);

    template <class Number>
    requires std::integral<Number>
    void put(std::string_view name, const std::vector<Number>& list) {
        label(name);
        for (Number value : list) {
            digits(value);
            text_ += "  ";
        }
    }

    template <class Record>
    void put(std::string_view name, const std::vector<Record>& list) {
        label(name);
        for (const Record& element : list) element.DebugString(text_);
        text_ += '\n';
    }

    void close() { text_ += "}\n"; }

  private:
    void label(std::string_view name);
    void line(std::string_view name, int64_t value);
    void line(std::string_view name, uint64_t value);
    void digits(int64_t value);
    void digits(uint64_t value);
    void digits(int32_t value) { digits(int64_t{value}); }
    void digits(uint32_t value) { digits(uint64_t{value}); }

    std::string& text_;
};

}  // namespace protocol
