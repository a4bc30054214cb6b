// A render backend that draws nothing and counts the quads it is handed: what a frame costs
// with it is the scene's own work, before any rasterising.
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

}  // namespace bench
