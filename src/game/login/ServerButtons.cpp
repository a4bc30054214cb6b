/*
 * Rebuilds the server buttons of a frame from a list. fill clears the frame, walks the entries and
 * hands each named one to serverButton, which dresses the button and attaches the entry and the
 * tap handler. Places follow the count of buttons shown, not the index in the list, so a skipped
 * entry leaves no gap.
 */
#include "game/login/ServerButtons.h"

#include "engine/scene/NineSliceSprite.h"
#include "ui/widgets/CcbButton.h"

namespace game {

namespace {

constexpr int kColumns = 2;
constexpr float kButtonHeight = 52;
constexpr float kTitleSize = 20;
constexpr engine::Insets kEdges{16, 16, 16, 16};
constexpr engine::Color3B kText{0xF3, 0xF6, 0xFB};
// Recommended servers wear the accent.
constexpr const char* kFace = "tongyong/ty_button_second.png";
constexpr const char* kPressed = "tongyong/ty_button_second_2.png";
constexpr const char* kRecommendedFace = "tongyong/ty_button_main.png";

engine::Ref<ui::CcbButton> serverButton(engine::Dictionary* entry, float width,
                                        const engine::ControlHandler& onTap) {
    auto button = ui::CcbButton::create();
    // A type other than 0 changes only the normal face; the pressed face is shared by both kinds.
    const bool recommended = entry->intValue("type") != 0;
    using State = engine::ControlState;
    button->setBackgroundForState(
        engine::NineSliceSprite::create(recommended ? kRecommendedFace : kFace, kEdges),
        State::normal);
    button->setBackgroundForState(engine::NineSliceSprite::create(kPressed, kEdges),
                                  State::highlighted);
    button->setTitleForState(entry->text("name"), State::normal);
    button->setTitleColorForState(kText, State::normal);
    button->setTitleSizeForState(kTitleSize, State::normal);
    button->setZoomOnTouchDown(false);
    button->setPreferredSize({width, kButtonHeight});
    button->setDictValue(entry);
    button->addTarget(onTap, engine::ControlEvent::touchUpInside);
    return button;
}

}  // namespace

void ServerButtons::fill(engine::Node& frame, const engine::Array* entries,
                         const engine::ControlHandler& onTap) {
    // Cleared before the null check, so a null list leaves an empty frame.
    frame.removeAllChildren();
    if (entries == nullptr) return;
    const auto size = frame.contentSize();
    // A frame of 420 by 200 gives buttons (420 - 20) / 2 = 200 wide and 200 / 60, cut to 3 rows,
    // so at most 6 buttons.
    const float width = (size.width - kColumnGap) / kColumns;
    const int rows = static_cast<int>(size.height / kRowHeight);
    int shown = 0;
    for (std::size_t i = 0; i < entries->count() && shown < rows * kColumns; ++i) {
        auto* entry = entries->at<engine::Dictionary>(i);
        if (entry == nullptr || entry->text("name").empty()) continue;
        auto button = serverButton(entry, width, onTap);
        const int row = shown / kColumns, column = shown % kColumns;
        // The anchor makes the position the button's top left corner, and rows run down from the
        // frame's top. In a frame of 420 by 200 the sixth button has row 2 and column 1, so it
        // lies at x = 220, y = 80.
        button->setAnchorPoint({0, 1});
        button->setPosition(column * (width + kColumnGap), size.height - row * kRowHeight);
        frame.addChild(button);
        ++shown;
    }
}

}  // namespace game
