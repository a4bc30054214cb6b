#include "engine/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/LineBreaks.h"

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
        const char32_t c = linebreak::decode(text, i);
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

using linebreak::closesPhrase;
using linebreak::decode;
using linebreak::isIdeograph;

// Where the last character of the text begins.
std::size_t lastCharacter(const std::string& text) {
    std::size_t at = text.size();
    while (at > 0 && (static_cast<unsigned char>(text[--at]) & 0xC0) == 0x80) {
    }
    return at;
}

// The characters of a line that are not closing punctuation, and whether all of them are
// ideographs.
struct WordCount {
    int characters = 0;
    bool ideographs = true;
};
WordCount wordCharacters(const std::string& line) {
    WordCount count;
    for (std::size_t i = 0; i < line.size();) {
        const char32_t c = decode(line, i);
        if (closesPhrase(c)) continue;
        ++count.characters;
        count.ideographs = count.ideographs && isIdeograph(c);
    }
    return count;
}

// A wrapped paragraph never ends on one lone Chinese character (with at most its
// punctuation): the line before gives it its last character for company, when that is an
// ideograph and the line keeps more than one.
void keepCompany(std::vector<std::string>& lines, std::string& last) {
    const WordCount lone = wordCharacters(last);
    if (lines.empty() || lone.characters != 1 || !lone.ideographs) return;
    std::string& before = lines.back();
    std::size_t at = lastCharacter(before), probe = at;
    // A mark that closes the line goes down with the character it closes.
    if (closesPhrase(decode(before, probe))) at = lastCharacter(before.substr(0, at));
    probe = at;
    if (wordCharacters(before).characters < 3 || !isIdeograph(decode(before, probe))) return;
    last.insert(0, before, at, std::string::npos);
    before.resize(at);
}

}  // namespace

// Greedy breaking by character advances. A line that runs out of room ends at its last
// break opportunity (linebreak::mayBreakBetween): what follows it, a whole number or word or the
// character a closing mark belongs to, begins the next line. Only a run wider than the line
// on its own breaks where it runs out, and a closing mark with nothing to go down with
// hangs at the end of its line.
std::vector<std::string> SdlText::lines(TTF_Font* font, const std::string& text, float wrapWidth) {
    std::vector<std::string> result;
    std::string line;
    int width = 0;
    std::size_t breakAt = std::string::npos;  // where the next line may begin in `line`
    std::size_t keepEnd = 0;                  // the end of `line` kept before it (no blanks)
    char32_t previous = 0;
    bool wrapped = false;  // the paragraph has broken at the width
    const auto endParagraph = [&] {
        if (wrapped) keepCompany(result, line);
        result.push_back(std::exchange(line, {}));
        wrapped = false;
    };
    const auto breakLine = [&](std::size_t end, std::size_t next) {
        std::string rest = line.substr(next);
        line.resize(end);
        result.push_back(std::exchange(line, std::move(rest)));
        wrapped = true;
        width = widthOf(font, line), breakAt = std::string::npos;
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t begin = i;
        const char32_t c = decode(text, i);
        if (c == '\n') {
            endParagraph();
            width = 0, breakAt = std::string::npos, previous = 0;
            continue;
        }
        int advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr,
                               &advance) != 0)
            advance = 0;
        if (!line.empty() && linebreak::mayBreakBetween(previous, c)) {
            breakAt = line.size();
            keepEnd = line.find_last_not_of(' ') + 1;
        }
        const auto overflows = [&] {
            return wrapWidth > 0 && width + advance > wrapWidth && !line.empty();
        };
        if (overflows() && c == ' ') {
            // A blank that does not fit ends the line and is dropped.
            breakLine(line.find_last_not_of(' ') + 1, line.size());
            previous = 0;
            continue;
        }
        if (overflows() && breakAt != std::string::npos && keepEnd > 0) breakLine(keepEnd, breakAt);
        if (overflows() && !closesPhrase(c)) breakLine(line.size(), line.size());
        line.append(text, begin, i - begin);
        width += advance;
        previous = c;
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
