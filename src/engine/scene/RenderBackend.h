// What the scene needs of a drawing library, and nothing more: textures, text, quads,
// clipping, off-screen targets and presenting. Coordinates here are pixels of the current
// target with the origin at the top left; the scene converts from points.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

using TextureId = uint32_t;  // 0 is no texture

// 8-bit RGBA pixels in top-down rows.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    Color4B at(int x, int y) const {
        const auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

enum class Blend { Normal, Additive };
enum class TextAlign { Left, Center, Right };

// One rectangle of a texture (or of plain colour when texture is 0) drawn into a pixel
// rectangle of the target, tinted by colour; a flip mirrors the source.
struct Quad {
    TextureId texture = 0;
    Rect source;  // texture pixels, top-left origin
    Rect dest;    // target pixels, top-left origin
    bool flipX = false, flipY = false;
    Color4B color;
    Blend blend = Blend::Normal;
    friend bool operator==(const Quad&, const Quad&) = default;
};

// Counts of the expensive operations, so tests can show that a quiet frame does none.
struct BackendStats {
    unsigned filesRead = 0, textsRasterised = 0, texturesUploaded = 0, quadsDrawn = 0;
    uint64_t pixelsRepainted = 0;  // of the frame, those drawn again
    uint64_t pixelsPresented = 0;  // of the frame, those shown in the window again
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    // Textures: from a picture file (0 when it cannot be read), from pixels, replaced
    // pixels of the same size, and freeing one.
    virtual TextureId loadTexture(const std::string& path, Size& pixelSize) = 0;
    virtual TextureId createTexture(const PixelImage& image) = 0;
    virtual void updateTexture(TextureId texture, const PixelImage& image) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    // Text in the system type at a pixel size; a positive width wraps lines to it.
    virtual Size measureText(std::string_view text, float pixelSize, float wrapWidth) = 0;
    virtual PixelImage rasterizeText(std::string_view text, float pixelSize, float wrapWidth,
                                     TextAlign align) = 0;

    virtual void drawQuad(const Quad& quad) = 0;
    // Clips further drawing to the rectangle, intersected with the enclosing clip.
    virtual void pushClip(const Rect& pixels) = 0;
    virtual void popClip() = 0;

    // Off-screen targets: a target is a texture that can also be drawn. Targets nest.
    virtual TextureId createTarget(int width, int height) = 0;
    virtual void beginTarget(TextureId target) = 0;
    virtual void endTarget() = 0;
    virtual void clear(Color4B color) = 0;
    virtual PixelImage readPixels() = 0;
    virtual Size targetSize() const = 0;

    // Shows the finished frame.
    virtual void present() = 0;

    const BackendStats& stats() const { return stats_; }
    // Tells backends apart, also one made where an earlier one stood.
    uint64_t serial() const { return serial_; }

  protected:
    RenderBackend() : serial_(++serials_) {}
    BackendStats stats_;

  private:
    inline static uint64_t serials_ = 0;
    uint64_t serial_;
};

}  // namespace engine
