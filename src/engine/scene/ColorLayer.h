// A layer filled with one colour; the colour's alpha is the layer's opacity.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
  public:
    // The design size when no size is given.
    static Ref<ColorLayer> create(Color4B color);
    static Ref<ColorLayer> create(Color4B color, float width, float height);

    void draw(DrawContext& context, const Affine& toSurface) override;

  protected:
    ColorLayer() = default;
};

}  // namespace engine
