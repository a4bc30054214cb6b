/*
 * Reads UTF-8 text one character at a time and judges where a line of it may break. decode yields
 * the code points that the other functions classify, and mayBreakBetween joins closesPhrase and
 * joinsRun into one answer for two neighbours. No state is kept between calls; decode's position
 * belongs to the caller and must lie inside the text.
 */
#include "engine/scene/LineBreaks.h"

namespace engine::linebreak {

char32_t decode(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if ((lead >> 5) == 6) {
        extra = 1, code = lead & 0x1F;
    } else if ((lead >> 4) == 14) {
        extra = 2, code = lead & 0x0F;
    } else if ((lead >> 3) == 30) {
        extra = 3, code = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const std::size_t at = i + static_cast<std::size_t>(k);
        if (at >= s.size() || (byte(at) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(at) & 0x3F);
    }
    // Indexed by the number of continuation bytes. A code below the least for its length is
    // overlong: C0 80 gives 0, under 0x80, so it is refused.
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return code;
}

bool closesPhrase(char32_t c) {
    static constexpr std::u32string_view kClosing = U"。，、；：？！）」』》】”’…,.;:?!)";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool isIdeograph(char32_t c) {
    return c >= 0x2E80;
}

bool joinsRun(char32_t c) {
    static constexpr std::u32string_view kSigns = U"+-.%/:×";
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    if (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) return true;  // accented letters
    return kSigns.find(c) != std::u32string_view::npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // In "3.5" the break before "." is refused here, the one before "5" by the run rule below.
    if (closesPhrase(after) || after == ' ') return false;
    return !(joinsRun(before) && joinsRun(after));
}

}  // namespace engine::linebreak
