/*
 * Draws a string by cutting one cell per byte out of a strip texture. The string and cell size set
 * the node's content size, while the strip's size is turned into columns and rows at draw time.
 */
#include "engine/scene/DigitLabel.h"

#include "engine/scene/Director.h"
#include "engine/scene/Drawing.h"

namespace engine {

Ref<DigitLabel> DigitLabel::create(std::string_view text, std::string_view stripFile, int charWidth,
                                   int charHeight, char firstChar) {
    Texture* strip = Director::instance().textureCache().addImage(stripFile);
    if (!strip || charWidth <= 0 || charHeight <= 0) return nullptr;
    auto label = Ref<DigitLabel>::adopt(new DigitLabel());
    if (!label->init()) return nullptr;
    label->strip_ = strip;
    label->charWidth_ = charWidth;
    label->charHeight_ = charHeight;
    // Kept unsigned, as the text's bytes are when drawn, so that characters above 127 still give
    // the right distance from the first.
    label->first_ = static_cast<unsigned char>(firstChar);
    label->setString(text);
    return label;
}

void DigitLabel::setString(std::string_view text) {
    text_ = text;
    setContentSize(
        {static_cast<float>(text_.size() * charWidth_), static_cast<float>(charHeight_)});
}

// A character that the strip does not hold leaves its place empty.
void DigitLabel::draw(DrawContext& context, const Affine& toSurface) {
    const int columns = static_cast<int>(strip_->width()) / charWidth_;
    const int rows = static_cast<int>(strip_->height()) / charHeight_;
    const Color4B tint = tintOf(color(), opacity());
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const int index = static_cast<unsigned char>(text_[i]) - first_;
        // Also keeps a strip narrower than one character, which has zero columns, from reaching
        // the divisions below.
        if (index < 0 || columns <= 0 || index >= columns * rows) continue;
        // With '0' first and 4 columns of 20 by 30 cells, '7' has index 7: column 3, row 1, so the
        // source starts at 60, 30.
        const Rect source{static_cast<float>(index % columns * charWidth_),
                          static_cast<float>(index / columns * charHeight_),
                          static_cast<float>(charWidth_), static_cast<float>(charHeight_)};
        const Rect local{static_cast<float>(i) * charWidth_, 0, static_cast<float>(charWidth_),
                         static_cast<float>(charHeight_)};
        drawTexture(context, toSurface, *strip_, source, local, tint);
    }
}

void DigitLabel::report(NodeReport& out) const {
    Node::report(out);
    out.text = text_;
}

}  // namespace engine
