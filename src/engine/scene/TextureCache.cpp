/*
 * Loads a picture the first time its name is asked for and files it under that name, not its path.
 */
#include "engine/scene/TextureCache.h"

#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"

namespace engine {

Texture* TextureCache::addImage(std::string_view name) {
    if (Texture* known = textureForKey(name)) return known;
    RenderBackend* backend = Director::instance().backend();
    const std::string path = locateResource(name);
    if (!backend || path.empty()) return nullptr;
    Size size;
    auto texture = Texture::adopt(*backend, backend->loadTexture(path, size), size, pictureScale_);
    if (!texture) return nullptr;
    addTexture(name, texture);
    // The shelf's reference keeps this pointer alive after the local one goes; trimming spares the
    // newest entry.
    return texture;
}

}  // namespace engine
