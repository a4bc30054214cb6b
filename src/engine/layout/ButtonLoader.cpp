#include "engine/layout/ButtonLoader.h"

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

using B = ControlButton;
using S = ControlState;

template <S state>
void setBackground(B& button, Texture* frame) {
    button.setBackgroundForState(NineSliceSprite::createWithTexture(frame), state);
}
template <S state>
void setTitle(B& button, std::string_view title) {
    button.setTitleForState(title, state);
}
template <S state>
void setTitleColour(B& button, Color3B colour) {
    button.setTitleColorForState(colour, state);
}

// A border width applies to every background the button has so far.
template <float Insets::*side>
void setInset(B& button, float width) {
    for (S state : {S::normal, S::highlighted, S::disabled}) {
        NineSliceSprite* background = button.backgroundForState(state);
        if (!background) continue;
        Insets insets = background->insets();
        insets.*side = width;
        background->setInsets(insets);
    }
    button.setPreferredSize(button.preferredSize());
}

}  // namespace

const LoaderTable<ControlButton> kButtonProperties{
    .attributes = kButtonAttributes,
    .sizes = {{prop::preferredSize, [](B& button, Size size) { button.setPreferredSize(size); }},
              {prop::size, [](B& button, Size size) { button.setPreferredSize(size); }}},
    .floats = {{prop::insetLeft, setInset<&Insets::left>},
               {prop::insetRight, setInset<&Insets::right>},
               {prop::insetTop, setInset<&Insets::top>},
               {prop::insetBottom, setInset<&Insets::bottom>}},
    .scaledFloats = {{prop::fontSize,
                      [](B& button, float size) { button.setTitleSizeForState(size, S::normal); }}},
    .checks = {{prop::zoomOnTouch, [](B& button, bool on) { button.setZoomOnTouchDown(on); }}},
    .frames = {{prop::backgroundNormal, setBackground<S::normal>},
               {prop::backgroundHighlighted, setBackground<S::highlighted>},
               {prop::backgroundDisabled, setBackground<S::disabled>}},
    .colours = {{prop::titleColourNormal, setTitleColour<S::normal>},
                {prop::titleColourHighlighted, setTitleColour<S::highlighted>},
                {prop::titleColourDisabled, setTitleColour<S::disabled>}},
    .strings = {{prop::titleNormal, setTitle<S::normal>},
                {prop::titleHighlighted, setTitle<S::highlighted>},
                {prop::titleDisabled, setTitle<S::disabled>}},
    .fontNames = {{prop::font,
                   [](B& button, std::string_view font) { button.setTitleFont(font); }}},
};

}  // namespace engine
