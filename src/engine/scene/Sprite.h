// A picture on the scene: a rectangle of a texture, tinted by the node's colour and
// opacity. A sprite of a missing picture is null, quietly.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/RenderBackend.h"
#include "engine/scene/Texture.h"

namespace engine {

class Sprite : public Node {
  public:
    // The picture through the texture cache; null when it is missing.
    static Ref<Sprite> create(std::string_view file);
    // The whole texture when the rectangle is empty; a sprite without texture draws nothing.
    static Ref<Sprite> createWithTexture(Texture* texture, Rect rect = {});
    static Ref<Sprite> create();

    Texture* texture() const { return texture_; }
    // Keeps the texture rectangle, unless the sprite had no picture yet.
    void setTexture(Texture* texture);
    Rect textureRect() const { return rect_; }
    // Also makes the rectangle's size the sprite's size.
    void setTextureRect(Rect rect);
    // The texture and its whole rectangle, as a frame of an animation.
    void setDisplayTexture(Texture* texture);
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    void setBlend(Blend blend) { blend_ = blend; }

    void draw(DrawContext& context, const Affine& toSurface) override;

  protected:
    Sprite() = default;

  private:
    Ref<Texture> texture_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    Blend blend_ = Blend::Normal;
};

}  // namespace engine
