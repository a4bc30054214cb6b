// A picture held by the drawing backend, shared by the sprites that show it. Its size is in
// points: a picture drawn at two pixels per point (for dense screens) is half as many
// points as it has pixels.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/RenderBackend.h"

namespace engine {

class Texture final : public Object {
  public:
    // Adopts a backend texture; it is freed with this object.
    static Ref<Texture> adopt(RenderBackend& backend, TextureId id, Size pixelSize,
                              float pixelsPerPoint = 1);
    // A texture of the image's pixels; null without a backend or for an empty image.
    static Ref<Texture> fromPixels(const PixelImage& image);

    TextureId id() const { return id_; }
    Size size() const { return {width(), height()}; }
    float width() const { return pixels_.width / scale_; }
    float height() const { return pixels_.height / scale_; }
    Size pixelSize() const { return pixels_; }
    float pixelsPerPoint() const { return scale_; }
    std::size_t bytes() const {
        return static_cast<std::size_t>(pixels_.width * pixels_.height * 4);
    }

  private:
    Texture(RenderBackend& backend, TextureId id, Size pixels, float scale)
        : backend_(&backend), serial_(backend.serial()), id_(id), pixels_(pixels), scale_(scale) {}
    ~Texture() override;

    RenderBackend* backend_;
    uint64_t serial_;
    TextureId id_;
    Size pixels_;
    float scale_;
};

}  // namespace engine
