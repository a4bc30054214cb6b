#include "engine/layout/ButtonLoader.h"

#include <optional>

#include "engine/controls/ControlButton.h"
#include "engine/layout/PropertyNames.h"

namespace engine {

namespace {
using K = PropertyKind;
constexpr BuiltInAttribute kButtonAttributes[] = {
    {"background", prop::backgroundNormal, K::spriteFrame},
    {"background-highlighted", prop::backgroundHighlighted, K::spriteFrame},
    {"background-disabled", prop::backgroundDisabled, K::spriteFrame},
    {"inset-left", prop::insetLeft, K::floating},
    {"inset-right", prop::insetRight, K::floating},
    {"inset-top", prop::insetTop, K::floating},
    {"inset-bottom", prop::insetBottom, K::floating},
    {"font", prop::font, K::fontName},
    {"font-size", prop::fontSize, K::scaledFloat},
    {"title", prop::titleNormal, K::string},
    {"title-highlighted", prop::titleHighlighted, K::string},
    {"title-disabled", prop::titleDisabled, K::string},
    {"title-color", prop::titleColourNormal, K::colour},
    {"title-color-highlighted", prop::titleColourHighlighted, K::colour},
    {"title-color-disabled", prop::titleColourDisabled, K::colour},
    {"preferred-size", prop::preferredSize, K::size},
    {"zoom-on-touch", prop::zoomOnTouch, K::check},
};

// "title|2" is the title of the highlighted state.
std::optional<ControlState> stateOf(std::string_view name, std::string_view stem) {
    if (name.size() != stem.size() + 2 || !name.starts_with(stem) || name[stem.size()] != '|')
        return std::nullopt;
    switch (name.back()) {
        case '1':
            return ControlState::normal;
        case '2':
            return ControlState::highlighted;
        case '3':
            return ControlState::disabled;
        default:
            return std::nullopt;
    }
}

constexpr ControlState kStates[] = {ControlState::normal, ControlState::highlighted,
                                    ControlState::disabled};
}  // namespace

Ref<NodeLoader> ButtonLoader::loader() {
    return Ref<NodeLoader>::adopt(new ButtonLoader);
}

Ref<Node> ButtonLoader::createNode(Node*, LayoutReader&) {
    return ControlButton::create();
}

AttributeTable ButtonLoader::attributes() const {
    static const auto all = join(kButtonAttributes, ControlLoader::attributes());
    return all;
}

void ButtonLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, std::string_view name,
                                               Texture* frame, LayoutReader& reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    const auto state = stateOf(name, "background");
    if (!button || !state)
        return ControlLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    button->setBackgroundForState(NineSliceSprite::createWithTexture(frame), *state);
}

// Border widths apply to every background the button has so far.
void ButtonLoader::onHandlePropTypeFloat(Node* node, Node* parent, std::string_view name,
                                         float value, LayoutReader& reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (!button || !name.starts_with("inset-"))
        return ControlLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    for (ControlState state : kStates) {
        NineSliceSprite* background = button->backgroundForState(state);
        if (!background) continue;
        Insets insets = background->insets();
        if (name == prop::insetLeft) insets.left = value;
        if (name == prop::insetRight) insets.right = value;
        if (name == prop::insetTop) insets.top = value;
        if (name == prop::insetBottom) insets.bottom = value;
        background->setInsets(insets);
    }
    button->setPreferredSize(button->preferredSize());
}

void ButtonLoader::onHandlePropTypeString(Node* node, Node* parent, std::string_view name,
                                          std::string_view value, LayoutReader& reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (const auto state = stateOf(name, "title"); button && state)
        return button->setTitleForState(value, *state);
    ControlLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void ButtonLoader::onHandlePropTypeColour(Node* node, Node* parent, std::string_view name,
                                          Color3B value, LayoutReader& reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (const auto state = stateOf(name, "titleColor"); button && state)
        return button->setTitleColorForState(value, *state);
    ControlLoader::onHandlePropTypeColour(node, parent, name, value, reader);
}

void ButtonLoader::onHandlePropTypeFontName(Node* node, Node* parent, std::string_view name,
                                            std::string_view value, LayoutReader& reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (button && name == prop::font) return button->setTitleFont(value);
    ControlLoader::onHandlePropTypeFontName(node, parent, name, value, reader);
}

void ButtonLoader::onHandlePropTypeScaledFloat(Node* node, Node* parent, std::string_view name,
                                               float value, LayoutReader& reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (button && name == prop::fontSize)
        return button->setTitleSizeForState(value, ControlState::normal);
    ControlLoader::onHandlePropTypeScaledFloat(node, parent, name, value, reader);
}

void ButtonLoader::onHandlePropTypeSize(Node* node, Node* parent, std::string_view name, Size value,
                                        LayoutReader& reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (button && (name == prop::preferredSize || name == prop::size))
        return button->setPreferredSize(value);
    ControlLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void ButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, std::string_view name,
                                         bool value, LayoutReader& reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (button && name == prop::zoomOnTouch) return button->setZoomOnTouchDown(value);
    ControlLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace engine
