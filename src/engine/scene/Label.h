// A line or block of text in the system type. Every font name shows the one Chinese type;
// the name is kept for whoever asks. The label's size is right as soon as its text is set:
// it is measured then, and rasterised only when drawn, once per change, at the surface's
// pixel density so that it stays sharp.
//
// With a width in its dimensions the text wraps to it; a height there fixes the height.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/RenderBackend.h"
#include "engine/scene/Texture.h"

namespace engine {

class Label : public Node {
  public:
    static Ref<Label> create(std::string_view text, std::string_view fontName, float fontSize,
                             Size dimensions = {}, TextAlign align = TextAlign::Left);

    void setString(std::string_view text);
    const std::string& string() const { return text_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    void setFontName(std::string_view name) { fontName_ = name; }
    const std::string& fontName() const { return fontName_; }
    void setDimensions(Size dimensions);
    Size dimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlign align);

    void draw(DrawContext& context, const Affine& toSurface) override;
    void report(NodeReport& out) const override;

  protected:
    Label() = default;

  private:
    void measure();

    std::string text_, fontName_;
    float fontSize_ = 20;
    Size dimensions_;
    TextAlign align_ = TextAlign::Left;
    Ref<Texture> raster_;
    float rasterScale_ = 0;  // 0: the raster is out of date
};

}  // namespace engine
