// An off-screen picture that nodes can be drawn into and whose pixels can be read back,
// for instance to make a grey copy of a sprite.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/RenderBackend.h"
#include "engine/scene/Texture.h"

namespace engine {

class Node;

class RenderTexture final : public Object {
  public:
    // Width and height in points, one pixel each; null without a backend or for an empty size.
    static Ref<RenderTexture> create(int width, int height);

    void clear(Color4B color);
    // Draws the node and its children with the node's own transform, as if the target were
    // its parent's box: (0, 0) is the target's bottom left.
    void draw(Node* node);
    // RGBA, 8 bits a channel, top-down rows.
    PixelImage readPixels();
    Texture* texture() const { return target_; }

  private:
    explicit RenderTexture(Ref<Texture> target) : target_(std::move(target)) {}
    Ref<Texture> target_;
};

}  // namespace engine
