#include "ui/page/MessageLabel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/text/StripHtmlTags.h"

namespace ui {

using engine::Color3B;
using engine::Label;
using engine::Ref;

namespace {

constexpr Color3B kTextColor{0xF3, 0xF6, 0xFB};

// The colour of a font tag that opens the text ("<font color='#ff0000'>..."), or nothing;
// 0 is no colour. A colour inside the text leaves the whole in the label's own colour.
std::optional<Color3B> openingFontColor(std::string_view markup) {
    const auto tag = markup.find("<font");
    if (tag != 0) return std::nullopt;
    const auto hash = markup.find('#', tag);
    const auto end = markup.find('>', tag);
    if (hash == std::string_view::npos || hash > end) return std::nullopt;
    unsigned value = 0;
    std::size_t digits = 0;
    for (std::size_t i = hash + 1; i < markup.size() && digits < 6; ++i, ++digits) {
        const char c = markup[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) break;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    if (digits == 0 || value == 0) return std::nullopt;
    return Color3B{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                   static_cast<uint8_t>(value)};
}

}  // namespace

Ref<MessageLabel> MessageLabel::create(float wrapWidth, int maxLines) {
    auto label = Ref<MessageLabel>::adopt(new MessageLabel);
    if (!label->init()) return nullptr;
    label->wrapWidth_ = std::max(1.f, wrapWidth);
    label->maxLines_ = std::max(1, maxLines);
    label->label_ = Label::create("", "Helvetica", 24);
    // Lines hang below the origin, as rich text lays them out.
    label->label_->setAnchorPoint({0, 1});
    label->addChild(label->label_);
    return label;
}

void MessageLabel::setFont(std::string_view name, float size) {
    label_->setFontName(name);
    label_->setFontSize(size);
}

const std::string& MessageLabel::shownText() const {
    return label_->string();
}

void MessageLabel::setMessage(std::string_view markup) {
    std::string text(markup);
    stripHTMLTags(text);
    label_->setColor(openingFontColor(markup).value_or(kTextColor));
    label_->setDimensions({});
    label_->setString("国");
    const float lineHeight = label_->contentSize().height;
    label_->setString(text);
    if (label_->contentSize().width > wrapWidth_) label_->setDimensions({wrapWidth_, 0});
    // Text beyond the last line is not shown.
    const float tallest = lineHeight * static_cast<float>(maxLines_);
    if (label_->contentSize().height > tallest + 0.5f)
        label_->setDimensions({std::min(label_->contentSize().width, wrapWidth_), tallest});
    setContentSize(label_->contentSize());
}

}  // namespace ui
