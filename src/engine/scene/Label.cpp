#include "engine/scene/Label.h"

#include "engine/scene/Director.h"
#include "engine/scene/Drawing.h"

namespace engine {

Ref<Label> Label::create(std::string_view text, std::string_view fontName, float fontSize,
                         Size dimensions, TextAlign align) {
    auto label = Ref<Label>::adopt(new Label());
    if (!label->init()) return nullptr;
    label->setAnchorPoint({0.5f, 0.5f});
    label->fontName_ = fontName;
    label->fontSize_ = fontSize > 0 ? fontSize : 1;
    label->dimensions_ = dimensions;
    label->align_ = align;
    label->text_ = text;
    label->measure();
    return label;
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    measure();
}

void Label::setFontSize(float size) {
    fontSize_ = size > 0 ? size : 1;
    measure();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    measure();
}

void Label::setHorizontalAlignment(TextAlign align) {
    align_ = align;
    measure();
}

void Label::measure() {
    rasterScale_ = 0;
    raster_ = nullptr;
    // Measured at the surface's pixel density, as it is rasterised: the type's advances do
    // not grow in proportion, so a box measured at the design's size would cut the text.
    const Director& director = Director::instance();
    RenderBackend* backend = director.backend();
    const float scale = director.contentScale() > 0 ? director.contentScale() : 1;
    Size size = backend ? backend->measureText(text_, fontSize_ * scale, dimensions_.width * scale)
                        : Size{};
    size.width /= scale, size.height /= scale;
    if (dimensions_.width > 0) size.width = dimensions_.width;
    if (dimensions_.height > 0) size.height = dimensions_.height;
    setContentSize(size);
}

// The raster is drawn at its own pixel size from the label's top left, so the type is
// never resampled on a surface of the raster's density.
void Label::draw(DrawContext& context, const Affine& toSurface) {
    if (text_.empty()) return;
    const float scale = context.contentScale;
    if (rasterScale_ != scale) {
        raster_ = Director::instance().textCache().texture(text_, fontSize_ * scale,
                                                           dimensions_.width * scale, align_);
        rasterScale_ = scale;
    }
    if (!raster_) return;
    const float width = raster_->width() / scale, height = raster_->height() / scale;
    const Rect local{0, contentSize().height - height, width, height};
    drawTexture(context, toSurface, *raster_, {0, 0, raster_->width(), raster_->height()}, local,
                tintOf(color(), opacity()));
}

void Label::report(NodeReport& out) const {
    Node::report(out);
    out.text = text_;
}

}  // namespace engine
