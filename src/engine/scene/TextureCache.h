// Pictures by file name, decoded once. A missing picture is a quiet null, because callers
// probe with it for fallbacks. The cache is bounded: it keeps the pictures that sprites
// show, and of those that none shows any more at most its budget, the most recently used.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/scene/Texture.h"
#include "engine/scene/TextureShelf.h"

namespace engine {

class TextureCache {
  public:
    explicit TextureCache(std::size_t budgetBytes = 6u << 20) : shelf_(budgetBytes) {}

    // The picture of a packaged file, or null when it is missing or unreadable.
    Texture* addImage(std::string_view name);
    // Null when the name was never added (or has been let go).
    Texture* textureForKey(std::string_view name) const { return shelf_.find(name); }
    // Files a texture under a name of the caller's choosing.
    void addTexture(std::string_view name, Texture* texture) { shelf_.put(name, texture); }
    void removeTextureForKey(std::string_view name) { shelf_.remove(name); }
    void removeAll() { shelf_.clear(); }

    std::size_t count() const { return shelf_.count(); }
    std::size_t bytes() const { return shelf_.bytes(); }
    std::size_t unusedBytes() const { return shelf_.unusedBytes(); }
    void setBudget(std::size_t bytes) { shelf_.setBudget(bytes); }
    // Lets go of the pictures past the budget that nothing shows (the director does it
    // every second).
    void trim() { shelf_.trim(); }
    // The pixels per point the packaged pictures are drawn at; pictures loaded after the
    // change take it.
    void setPictureScale(float pixelsPerPoint) { pictureScale_ = pixelsPerPoint; }
    float pictureScale() const { return pictureScale_; }

  private:
    TextureShelf shelf_;
    float pictureScale_ = 1;
};

}  // namespace engine
