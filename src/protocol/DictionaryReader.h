// Reads message fields out of a message dictionary, the way screens fill requests: a
// missing key, or a value of another kind, reads as the empty text. Numbers of 32 bits or
// fewer keep the low bits of the text's 64-bit value; a 64-bit field whose text is empty or
// blank stops the load.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/core/TextNumber.h"

namespace protocol {

class DictionaryReader {
  public:
    explicit DictionaryReader(const engine::Dictionary& dictionary) : dictionary_(dictionary) {}

    // Each answers whether the load goes on; only the 64-bit fields can stop it.
    template <class Number>
    requires(std::integral<Number> && sizeof(Number) <= 4 &&
             !std::same_as<Number, char>) bool get(std::string_view key, Number& field) {
        field = lowBits<Number>(text(key));
        return true;
    }
    // A character field takes the code of the text's first byte; no number is read.
    bool get(std::string_view key, char& field);
    bool get(std::string_view key, int64_t& field);
    bool get(std::string_view key, uint64_t& field);
    bool get(std::string_view key, std::string& field);

    template <class Number>
    requires std::integral<Number>
    bool get(std::string_view key, std::vector<Number>& list) {
        for (const auto& item : engine::itemsOf(dictionary_.array(key)))
            list.push_back(lowBits<Number>(textOf(item.get())));
        return true;
    }

    // Every item gives one element; an item that is no dictionary gives an empty element.
    template <class Record>
    bool get(std::string_view key, std::vector<Record>& list) {
        for (const auto& item : engine::itemsOf(dictionary_.array(key))) {
            Record& element = list.emplace_back();
            if (auto* fields = engine::valueAs<const engine::Dictionary>(item.get()))
                element.LoadDictionary(*fields);
        }
        return true;
    }

  private:
    template <class Number>
    static Number lowBits(std::string_view text) {
        return static_cast<Number>(static_cast<uint64_t>(engine::parseInteger(text)));
    }
    static std::string_view textOf(const engine::Object* item);
    std::string_view text(std::string_view key) const { return textOf(dictionary_.object(key)); }

    const engine::Dictionary& dictionary_;
};

}  // namespace protocol
