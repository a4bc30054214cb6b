// Text drawn from a picture strip of equally sized characters, as score digits are: the
// strip holds consecutive characters from a first one, row after row.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

class DigitLabel : public Node {
  public:
    // Null when the strip is missing or the character size is not positive.
    static Ref<DigitLabel> create(std::string_view text, std::string_view stripFile, int charWidth,
                                  int charHeight, char firstChar);

    void setString(std::string_view text);
    const std::string& string() const { return text_; }

    void draw(DrawContext& context, const Affine& toSurface) override;
    void report(NodeReport& out) const override;

  protected:
    DigitLabel() = default;

  private:
    Ref<Texture> strip_;
    std::string text_;
    int charWidth_ = 0, charHeight_ = 0;
    unsigned char first_ = '0';
};

}  // namespace engine
