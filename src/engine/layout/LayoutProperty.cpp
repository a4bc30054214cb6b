#include "engine/layout/LayoutProperty.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace engine {

namespace {

struct Prefix {
    std::string_view text;
    PropertyKind kind;
};
constexpr Prefix kPrefixes[] = {
    {"int:", PropertyKind::integer},        {"float:", PropertyKind::floating},
    {"scaled:", PropertyKind::scaledFloat}, {"check:", PropertyKind::check},
    {"point:", PropertyKind::point},        {"size:", PropertyKind::size},
    {"colour:", PropertyKind::colour},      {"frame:", PropertyKind::spriteFrame},
    {"font:", PropertyKind::fontName},      {"text:", PropertyKind::string},
};

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const auto end = std::min(text.find(' ', start), text.size());
        out.push_back(text.substr(start, end - start));
        at = end;
    }
    return out;
}

std::optional<std::pair<float, float>> readPair(std::string_view text) {
    const auto parts = words(trim(text));
    if (parts.size() != 2) return std::nullopt;
    const auto a = layoutvalue::readFloat(parts[0]), b = layoutvalue::readFloat(parts[1]);
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

}  // namespace

const char* kindName(PropertyKind kind) {
    static constexpr const char* names[] = {
        "point",        "size",   "float",  "scaled float", "integer", "check",
        "sprite frame", "colour", "string", "font name",    "binding",
    };
    return names[static_cast<int>(kind)];
}

std::optional<CustomProperty> customProperty(std::string_view attribute) {
    CustomProperty property{std::string(attribute), PropertyKind::string};
    if (const auto colon = attribute.find(':'); colon != std::string_view::npos) {
        const auto prefix = attribute.substr(0, colon + 1);
        const auto* known = std::find_if(std::begin(kPrefixes), std::end(kPrefixes),
                                         [&](const Prefix& p) { return p.text == prefix; });
        if (known == std::end(kPrefixes)) return std::nullopt;
        property = {std::string(attribute.substr(colon + 1)), known->kind};
    }
    std::replace(property.name.begin(), property.name.end(), '-', ' ');
    return property;
}

namespace layoutvalue {

std::optional<float> readFloat(std::string_view text) {
    text = trim(text);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> readInteger(std::string_view text, std::string_view wordList) {
    text = trim(text);
    const auto names = words(wordList);
    if (const auto word = std::find(names.begin(), names.end(), text); word != names.end())
        return static_cast<int>(word - names.begin());
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> readCheck(std::string_view text) {
    text = trim(text);
    if (text == "true" || text == "yes" || text == "1") return true;
    if (text == "false" || text == "no" || text == "0") return false;
    return std::nullopt;
}

std::optional<Vec2> readPoint(std::string_view text) {
    const auto pair = readPair(text);
    if (!pair) return std::nullopt;
    return Vec2{pair->first, pair->second};
}

std::optional<Size> readSize(std::string_view text) {
    const auto pair = readPair(text);
    if (!pair || pair->first < 0 || pair->second < 0) return std::nullopt;
    return Size{pair->first, pair->second};
}

std::optional<Color3B> readColour(std::string_view text) {
    text = trim(text);
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    if (error != std::errc() || end != text.data() + 7) return std::nullopt;
    return Color3B{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                   static_cast<uint8_t>(value)};
}

}  // namespace layoutvalue

}  // namespace engine
