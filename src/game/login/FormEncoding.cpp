/*
 * Builds form bodies: formBody joins the pairs with "&" in the order given and passes each value,
 * but not its name, through percentEncode.
 */
#include "game/login/FormEncoding.h"

namespace game {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Read as unsigned, so that a byte above 0x7F still gives two table indexes from 0 to 15: 0xE5
    // becomes "%E5".
    for (const unsigned char c : value) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string formBody(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body.append(name).append("=").append(percentEncode(value));
    }
    return body;
}

}  // namespace game
