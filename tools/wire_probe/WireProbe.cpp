/*
 * Takes one line through the whole codec and writes what came out as JSON. The named class is
 * looked up, the hexadecimal body decoded, and the message turned into a dictionary and a text
 * dump. A second object of the same class is then loaded from that dictionary, and both are
 * encoded, so a reader can see whether anything was lost on the way. The helpers above answerProbe
 * append to or return finished pieces of JSON, which it joins in a fixed order.
 */
#include "WireProbe.h"

#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "protocol/MessageCatalogue.h"

namespace {

constexpr uint32_t kCapacity = 65500;

// Gives no value for an odd number of digits or a character that is not a digit, which keeps a bad
// body apart from an empty one.
std::optional<std::string> fromHex(std::string_view hex) {
    if (hex == "-") return std::string();
    if (hex.size() % 2 != 0) return std::nullopt;
    // Accepts both cases and returns -1 for other characters, which the caller must test before
    // joining the halves.
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = nibble(hex[i]), low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The first digit is the high half: "4f" gives 4 * 16 + 15 = 79.
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

// Bytes above 0x7f pass unchanged; quotes, backslashes and control bytes are escaped.
void appendJsonText(std::string& out, std::string_view text) {
    static const char digits[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        // Where char is signed, bytes above 0x7f are negative; without this conversion they would
        // pass for control bytes and index the digits wrongly.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += digits[byte >> 4];
            out += digits[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Chooses the form by the object's actual type and calls itself for the contents of arrays and
// dictionaries. A null pointer matches none of the casts and so ends up as null, like an object of
// any other type.
void appendJson(std::string& out, const engine::Object* value) {
    if (auto* text = dynamic_cast<const engine::String*>(value)) {
        appendJsonText(out, text->text());
    } else if (auto* array = dynamic_cast<const engine::Array*>(value)) {
        out += '[';
        for (std::size_t i = 0; i < array->count(); ++i) {
            if (i) out += ',';
            appendJson(out, array->at(i));
        }
        out += ']';
    } else if (auto* dictionary = dynamic_cast<const engine::Dictionary*>(value)) {
        out += '{';
        bool first = true;
        for (const auto& entry : *dictionary) {
            if (!first) out += ',';
            first = false;
            appendJsonText(out, entry.key.text);
            out += ':';
            appendJson(out, entry.value.get());
        }
        out += '}';
    } else {
        out += "null";
    }
}

// The object encoded with the send capacity, in lower-case hexadecimal, or null.
std::string encodedHex(const AcProtocol& message) {
    static const char digits[] = "0123456789abcdef";
    std::vector<char> body(kCapacity);
    // Goes in as the room available and comes back as the number of bytes written, which bounds
    // the loop below.
    uint32_t length = kCapacity;
    // The quotes are part of the returned text, so that this null stands bare in the JSON and
    // differs from an empty encoding, which is "".
    if (!message.Encode(body.data(), length)) return "null";
    std::string hex = "\"";
    for (uint32_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(body[i]);
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex + '"';
}

// A line the probe cannot take is answered like a refused body, so that every line has an
// answer of the same form; the reason goes to standard error.
std::string refusal(std::string_view why) {
    std::cerr << "wire_probe: " << why << '\n';
    return "{\"accepted\":false}";
}

}  // namespace

std::string answerProbe(std::string_view line) {
    const std::size_t blank = line.find(' ');
    // Without a blank the whole line is the name, and the missing body is refused below.
    const std::string_view name = line.substr(0, blank);
    const std::optional<std::string> body =
        blank == std::string_view::npos ? std::nullopt : fromHex(line.substr(blank + 1));
    const protocol::MessageInfo* info = protocol::findMessage(name);
    // The class is checked first, so a line with both an unknown class and a bad body is reported
    // for its class.
    if (!info) return refusal("unknown class " + std::string(name));
    if (!body) return refusal("the body is not hexadecimal");

    std::unique_ptr<AcProtocol> message = info->make();
    // A body that Decode refuses gets the same answer as a bad line, but no reason is written
    // here.
    if (!message->Decode(body->data(), static_cast<uint32_t>(body->size())))
        return "{\"accepted\":false}";
    auto dictionary = engine::Dictionary::create();
    message->SetDictionary(*dictionary);
    std::string dump;
    message->DebugString(dump);
    // A fresh object holds nothing from the decoded one, so what it encodes comes from the
    // dictionary alone.
    std::unique_ptr<AcProtocol> reloaded = info->make();
    // A failed load does not end the answer: it is reported as "loaded":false, and the object is
    // encoded as far as it was filled.
    const bool loaded = reloaded->LoadDictionary(*dictionary) != 0;

    std::string out = "{\"accepted\":true,\"id\":" + std::to_string(message->msg_id());
    out += ",\"length\":" + std::to_string(message->GetLen());
    out += ",\"encoded\":" + encodedHex(*message) + ",\"dictionary\":";
    appendJson(out, dictionary.get());
    out += ",\"dump\":";
    appendJsonText(out, dump);
    out += loaded ? ",\"loaded\":true" : ",\"loaded\":false";
    return out + ",\"reloaded\":" + encodedHex(*reloaded) + '}';
}
