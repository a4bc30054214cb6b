// A picture held by the drawing backend, shared by the sprites that show it.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/RenderBackend.h"

namespace engine {

class Texture final : public Object {
  public:
    // Adopts a backend texture; it is freed with this object.
    static Ref<Texture> adopt(RenderBackend& backend, TextureId id, Size pixelSize);
    // A texture of the image's pixels; null without a backend or for an empty image.
    static Ref<Texture> fromPixels(const PixelImage& image);

    TextureId id() const { return id_; }
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    std::size_t bytes() const { return static_cast<std::size_t>(size_.width * size_.height * 4); }

  private:
    Texture(RenderBackend& backend, TextureId id, Size size)
        : backend_(&backend), serial_(backend.serial()), id_(id), size_(size) {}
    ~Texture() override;

    RenderBackend* backend_;
    uint64_t serial_;
    TextureId id_;
    Size size_;
};

}  // namespace engine
