#include "engine/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
};
constexpr int kMaxRasterSide = 8192;
constexpr std::size_t kMaxFonts = 24;

std::string findFont() {
    if (const char* chosen = std::getenv("TIPOFF_FONT")) return chosen;
    std::error_code error;
    for (const char* path : kFontPaths)
        if (std::filesystem::exists(path, error)) return path;
    return {};
}

// Decodes one character at `i`; 0xFFFD (advancing one byte) when the bytes are broken.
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
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return code;
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

SdlText::SdlText() : path_(findFont()) {
    if (!TTF_WasInit()) TTF_Init();
}

SdlText::~SdlText() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

std::string SdlText::clean(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), kMaxCharacters * 4));
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size() && count < kMaxCharacters;) {
        const char32_t c = decode(text, i);
        if ((c < 0x20 && c != '\n') || c == 0x7F) continue;
        append(out, c);
        ++count;
    }
    return out;
}

TTF_Font* SdlText::font(float pixelSize) {
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, 512);
    if (auto found = fonts_.find(size); found != fonts_.end()) return found->second;
    if (path_.empty()) {
        if (!warned_) log("text: the system type (fonts-wqy-microhei) is not installed");
        warned_ = true;
        return nullptr;
    }
    if (fonts_.size() >= kMaxFonts) {
        TTF_CloseFont(fonts_.begin()->second);
        fonts_.erase(fonts_.begin());
    }
    TTF_Font* font = TTF_OpenFont(path_.c_str(), size);
    if (font) fonts_[size] = font;
    return font;
}

int SdlText::widthOf(TTF_Font* font, const std::string& line) {
    int width = 0, height = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0) return 0;
    return width;
}

namespace {

// Closing punctuation never begins a line: it hangs at the end of the line before it.
bool closesPhrase(char32_t c) {
    static constexpr std::u32string_view kClosing = U"。，、；：？！）」』》】”’…,.;:?!)";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool isIdeograph(char32_t c) {
    return c >= 0x2E80;
}

// Where the last character of the text begins.
std::size_t lastCharacter(const std::string& text) {
    std::size_t at = text.size();
    while (at > 0 && (static_cast<unsigned char>(text[--at]) & 0xC0) == 0x80) {
    }
    return at;
}

// The characters of a line that are not closing punctuation.
int wordCharacters(const std::string& line) {
    int count = 0;
    for (std::size_t i = 0; i < line.size();) count += !closesPhrase(decode(line, i));
    return count;
}

// A wrapped paragraph never ends on one lone character (with at most its punctuation): the
// line before gives it its last character for company, when that is an ideograph and the
// line keeps more than one.
void keepCompany(std::vector<std::string>& lines, std::string& last) {
    if (lines.empty() || wordCharacters(last) > 1) return;
    std::string& before = lines.back();
    std::size_t at = lastCharacter(before), probe = at;
    // A mark that closes the line goes down with the character it closes.
    if (closesPhrase(decode(before, probe))) at = lastCharacter(before.substr(0, at));
    probe = at;
    if (wordCharacters(before) < 3 || !isIdeograph(decode(before, probe))) return;
    last.insert(0, before, at, std::string::npos);
    before.resize(at);
}

}  // namespace

// Greedy breaking by character advances; a break falls after the last blank of the line
// when there is one (Latin words), otherwise before the character that does not fit.
std::vector<std::string> SdlText::lines(TTF_Font* font, const std::string& text, float wrapWidth) {
    std::vector<std::string> result;
    std::string line;
    int width = 0;
    std::size_t lastBlank = std::string::npos;
    bool wrapped = false;  // the paragraph has broken at the width
    const auto endParagraph = [&] {
        if (wrapped) keepCompany(result, line);
        result.push_back(std::exchange(line, {}));
        wrapped = false;
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t begin = i;
        const char32_t c = decode(text, i);
        if (c == '\n') {
            endParagraph();
            width = 0, lastBlank = std::string::npos;
            continue;
        }
        int advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr,
                               &advance) != 0)
            advance = 0;
        if (wrapWidth > 0 && width + advance > wrapWidth && !line.empty() && !closesPhrase(c)) {
            std::string rest;
            if (lastBlank != std::string::npos && c != ' ') {
                rest = line.substr(lastBlank + 1);
                line.resize(lastBlank);
            }
            result.push_back(std::exchange(line, rest));
            wrapped = true;
            width = widthOf(font, line), lastBlank = std::string::npos;
            if (c == ' ') continue;
        }
        if (c == ' ') lastBlank = line.size();
        line.append(text, begin, i - begin);
        width += advance;
    }
    endParagraph();
    return result;
}

Size SdlText::measure(std::string_view text, float pixelSize, float wrapWidth) {
    TTF_Font* face = font(pixelSize);
    if (!face) return {};
    int widest = 0;
    const auto all = lines(face, clean(text), wrapWidth);
    for (const auto& line : all) widest = std::max(widest, widthOf(face, line));
    const int height = TTF_FontLineSkip(face) * static_cast<int>(all.size());
    return {static_cast<float>(widest), static_cast<float>(height)};
}

PixelImage SdlText::rasterize(std::string_view text, float pixelSize, float wrapWidth,
                              TextAlign align) {
    TTF_Font* face = font(pixelSize);
    if (!face) return {};
    const auto all = lines(face, clean(text), wrapWidth);
    const int skip = TTF_FontLineSkip(face);
    int widest = 0;
    for (const auto& line : all) widest = std::max(widest, widthOf(face, line));
    const int width = std::min(kMaxRasterSide, std::max(widest, static_cast<int>(wrapWidth)));
    const int height = std::min(kMaxRasterSide, skip * static_cast<int>(all.size()));
    if (width <= 0 || height <= 0) return {};
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) return {};
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    for (std::size_t n = 0; n < all.size() && static_cast<int>(n) * skip < height; ++n) {
        if (all[n].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(face, all[n].c_str(), {255, 255, 255, 255});
        if (!line) continue;
        const int room = width - line->w;
        SDL_Rect at{align == TextAlign::Left     ? 0
                    : align == TextAlign::Center ? room / 2
                                                 : room,
                    static_cast<int>(n) * skip, line->w, line->h};
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, canvas, &at);
        SDL_FreeSurface(line);
    }
    PixelImage image{width, height,
                     std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    SDL_LockSurface(canvas);
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * width * 4],
                    static_cast<uint8_t*>(canvas->pixels) + y * canvas->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(canvas);
    SDL_FreeSurface(canvas);
    return image;
}

}  // namespace engine
