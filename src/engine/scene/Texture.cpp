/*
 * Ties a backend texture's life to a counted object: fromPixels uploads an image, adopt wraps the
 * id, and the destructor hands it back.
 */
#include "engine/scene/Texture.h"

#include "engine/scene/Director.h"

namespace engine {

Ref<Texture> Texture::adopt(RenderBackend& backend, TextureId id, Size pixelSize,
                            float pixelsPerPoint) {
    if (id == 0) return nullptr;
    // Width and height divide by the scale, so zero or less becomes 1.
    const float scale = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    return Ref<Texture>::adopt(new Texture(backend, id, pixelSize, scale));
}

Ref<Texture> Texture::fromPixels(const PixelImage& image) {
    RenderBackend* backend = Director::instance().backend();
    if (!backend || image.width <= 0 || image.height <= 0) return nullptr;
    const Size size{static_cast<float>(image.width), static_cast<float>(image.height)};
    return adopt(*backend, backend->createTexture(image), size);
}

// A texture that outlives its backend has nothing left to free.
Texture::~Texture() {
    RenderBackend* current = Director::instance().backend();
    // A later backend may sit at the same address, so the serial has to match too.
    if (current == backend_ && current->serial() == serial_) backend_->destroyTexture(id_);
}

}  // namespace engine
