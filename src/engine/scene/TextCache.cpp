/*
 * Answers a text request from the shelf, and rasterises through the director's backend only when
 * no match is filed.
 */
#include "engine/scene/TextCache.h"

#include "engine/core/Format.h"
#include "engine/scene/Director.h"

namespace engine {

Ref<Texture> TextCache::texture(std::string_view text, float pixelSize, float wrapWidth,
                                TextAlign align) {
    RenderBackend* backend = Director::instance().backend();
    if (!backend || text.empty()) return nullptr;
    // The text goes last, so a '|' inside it cannot be mistaken for a separator.
    std::string key = format("%g|%g|%d|", pixelSize, wrapWidth, static_cast<int>(align));
    key.append(text);
    if (Texture* known = shelf_.find(key)) return known;
    auto texture = Texture::fromPixels(backend->rasterizeText(text, pixelSize, wrapWidth, align));
    // A null texture is not filed, so a failed request is tried again.
    shelf_.put(key, texture);
    return texture;
}

}  // namespace engine
