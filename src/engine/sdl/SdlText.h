// The system type through SDL_ttf: one Chinese type for every font name, opened once per
// pixel size, with the line breaking that measuring and rasterising share.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/RenderBackend.h"

namespace engine {

class SdlText {
  public:
    SdlText();
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    Size measure(std::string_view text, float pixelSize, float wrapWidth);
    PixelImage rasterize(std::string_view text, float pixelSize, float wrapWidth, TextAlign align);

    // Valid UTF-8 of at most kMaxCharacters characters: broken bytes become U+FFFD, and
    // control characters other than line breaks are dropped.
    static std::string clean(std::string_view text);
    static constexpr std::size_t kMaxCharacters = 4000;

  private:
    TTF_Font* font(float pixelSize);
    std::vector<std::string> lines(TTF_Font* font, const std::string& text, float wrapWidth);
    int widthOf(TTF_Font* font, const std::string& line);

    std::string path_;
    std::map<int, TTF_Font*> fonts_;
    bool warned_ = false;
};

}  // namespace engine
