// A picture stretched to any size by its middle: the corners keep their size, the edges
// stretch along, the centre both ways. Insets are in points of the picture, drawn to whole
// pixels; without them the picture is cut in thirds. A missing picture gives null, quietly; an
// empty nine-slice (create()) draws nothing until it is given a picture.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool none() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
};

class NineSliceSprite : public Node {
  public:
    static Ref<NineSliceSprite> create();
    static Ref<NineSliceSprite> create(std::string_view file);
    static Ref<NineSliceSprite> create(std::string_view file, Insets insets);
    static Ref<NineSliceSprite> createWithTexture(Texture* texture, Insets insets = {});

    // The preferred size is the node's size; it starts as the picture's own.
    void setPreferredSize(Size size) { setContentSize(size); }
    Size preferredSize() const { return contentSize(); }
    Size originalSize() const { return texture_ ? texture_->size() : Size{}; }
    // Keeps the preferred size, unless the sprite had no picture yet: then it takes the
    // picture's own. Null leaves the sprite empty.
    void setTexture(Texture* texture);
    Texture* texture() const { return texture_; }
    void setInsets(Insets insets);
    // The insets given, or the picture's thirds in whole pixels when none were.
    Insets insets() const;

    void draw(DrawContext& context, const Affine& toSurface) override;

  protected:
    NineSliceSprite() = default;
    // For subclasses: the picture and its insets, at the picture's own size.
    bool initWithTexture(Texture* texture, Insets insets);

  private:
    Insets pixelInsets() const;

    Ref<Texture> texture_;
    Insets insets_;
};

}  // namespace engine
