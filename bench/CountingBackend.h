// Render backends that draw nothing: what a frame costs with them is the scene's own work,
// before any rasterising. One counts the quads it is handed; the other loads pictures and
// makes texts through the real backend.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/RenderBackend.h"

namespace bench {

class CountingBackend final : public engine::RenderBackend {
  public:
    engine::TextureId loadTexture(const std::string&, engine::Size&) override { return 0; }
    engine::TextureId createTexture(const engine::PixelImage&) override { return ++ids_; }
    void updateTexture(engine::TextureId, const engine::PixelImage&) override {}
    void destroyTexture(engine::TextureId) override {}
    engine::Size measureText(std::string_view, float, float) override { return {}; }
    engine::PixelImage rasterizeText(std::string_view, float, float, engine::TextAlign) override {
        return {};
    }
    void drawQuad(const engine::Quad&) override { ++stats_.quadsDrawn; }
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
    engine::TextureId createTarget(int, int) override { return ++ids_; }
    void beginTarget(engine::TextureId) override {}
    void endTarget() override {}
    void clear(engine::Color4B) override {}
    engine::PixelImage readPixels() override { return {}; }
    engine::Size targetSize() const override { return engine::Director::kDesignSize; }
    void present() override {}

  private:
    engine::TextureId ids_ = 0;
};

// The real backend for pictures and texts, so that they load, measure and rasterise as they
// would, with nothing drawn: a frame with it costs the scene's work and the texts it makes.
class DrawlessBackend final : public engine::RenderBackend {
  public:
    explicit DrawlessBackend(engine::RenderBackend& real) : real_(real) {}
    engine::TextureId loadTexture(const std::string& path, engine::Size& size) override {
        return real_.loadTexture(path, size);
    }
    engine::TextureId createTexture(const engine::PixelImage& image) override {
        return real_.createTexture(image);
    }
    void updateTexture(engine::TextureId id, const engine::PixelImage& image) override {
        real_.updateTexture(id, image);
    }
    void destroyTexture(engine::TextureId id) override { real_.destroyTexture(id); }
    engine::Size measureText(std::string_view text, float size, float wrap) override {
        return real_.measureText(text, size, wrap);
    }
    engine::PixelImage rasterizeText(std::string_view text, float size, float wrap,
                                     engine::TextAlign align) override {
        return real_.rasterizeText(text, size, wrap, align);
    }
    void drawQuad(const engine::Quad&) override {}
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
    engine::TextureId createTarget(int width, int height) override {
        return real_.createTarget(width, height);
    }
    void beginTarget(engine::TextureId) override {}
    void endTarget() override {}
    void clear(engine::Color4B) override {}
    engine::PixelImage readPixels() override { return {}; }
    engine::Size targetSize() const override { return real_.targetSize(); }
    void present() override {}

  private:
    engine::RenderBackend& real_;
};

}  // namespace bench
