// The drawing backend on SDL: the renderer of a window, or the software renderer on a
// plain pixel surface when there is no display (tests, headless runs, the driver).
// Every frame is drawn into an off-screen frame of the surface's size, which present()
// shows in the window and from which shots are read. The frame keeps its pixels between
// frames: the quads of a frame are collected from its clear on, and present() draws again
// only the areas where they differ from the last frame's (FrameDamage.h). Where the window
// can show a part of it alone (SdlPartialPresent.h), present() shows only those areas too,
// and nothing when nothing changed; the whole frame after a resize, when the window was
// uncovered, or when the frame was drawn other than by areas.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/FrameDamage.h"
#include "engine/scene/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class PartialPresent;
class SdlText;

class SdlBackend final : public RenderBackend {
  public:
    // A software renderer on a surface of the size; null when SDL cannot make one.
    static std::unique_ptr<SdlBackend> createHeadless(int width, int height);
    // Draws with the window's renderer; the window stays the caller's.
    static std::unique_ptr<SdlBackend> createForWindow(SDL_Window* window);
    ~SdlBackend() override;

    // Makes the frame as large as the window's drawable area, or the given size headless.
    void resizeFrame(int width, int height);
    Size frameSize() const;
    PixelImage readFrame();
    // False with a reason when the file cannot be written.
    bool writeFramePng(const std::string& path, std::string& error);
    // Whether a frame draws again only what changed since the last one.
    bool keepsFrame() const { return keepsFrame_; }
    // Whether present() shows only what changed since the last present.
    bool presentsParts() const { return partial_ != nullptr; }
    // What the window showed is gone (it was covered): the next present shows the whole frame.
    void windowExposed() { presentWhole_ = true; }

    TextureId loadTexture(const std::string& path, Size& pixelSize) override;
    TextureId createTexture(const PixelImage& image) override;
    void updateTexture(TextureId texture, const PixelImage& image) override;
    void destroyTexture(TextureId texture) override;
    Size measureText(std::string_view text, float pixelSize, float wrapWidth) override;
    PixelImage rasterizeText(std::string_view text, float pixelSize, float wrapWidth,
                             TextAlign align) override;
    void drawQuad(const Quad& quad) override;
    void pushClip(const Rect& pixels) override;
    void popClip() override;
    TextureId createTarget(int width, int height) override;
    void beginTarget(TextureId target) override;
    void endTarget() override;
    void clear(Color4B color) override;
    PixelImage readPixels() override;
    Size targetSize() const override;
    void present() override;

  private:
    SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);
    TextureId keep(SDL_Texture* texture);
    SDL_Texture* textureOf(TextureId id) const;
    SDL_Texture* currentTarget() const;
    void applyClip();
    Rect currentClip() const;
    void render(const Quad& quad);
    void finishFrame();
    void repaint(const Rect& area);
    void presentWhole();
    uint32_t versionOf(TextureId id) const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // headless only
    SDL_Window* window_;    // window only, not owned
    SDL_Texture* frame_ = nullptr;
    std::map<TextureId, SDL_Texture*> textures_;
    TextureId nextId_ = 1;
    struct Level {
        SDL_Texture* target;
        std::vector<Rect> clips;
    };
    std::vector<Level> levels_;
    // Versions of the textures whose pixels changed in place (updated, or drawn into).
    std::map<TextureId, uint32_t> versions_;
    // The frame being collected since its clear, and the one the frame's pixels show.
    std::vector<ScreenQuad> collected_, shown_;
    Color4B collectedClear_, shownClear_;
    bool collecting_ = false, shownKept_ = false, keepsFrame_ = false;
    // The areas of the frame drawn again since the window last showed them.
    std::vector<Rect> unshown_;
    bool presentWhole_ = true;
    std::unique_ptr<PartialPresent> partial_;
    std::unique_ptr<SdlText> text_;
};

}  // namespace engine
