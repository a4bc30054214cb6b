// The toast: a short message in a padded box of bounded width, which comes to rest in the
// lower part of the screen where it covers no window's title, header rule or button (those a
// window above covers do not count) and does not sit on a window's edge; it moves on when
// the windows change under it. It rises a little into that place, stays two seconds and
// removes itself. Failed requests show their result's
// text in red; a control's "alert soon" text follows its command's success.
//
//     SoonMessage::create()->Show("领取成功", SoonMessage::GetColor("green"), 0);
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Node.h"
#include "ui/text/ChatLabel.h"

namespace ui {

// Above alerts.
inline constexpr int kToastZOrder = 101;

class SoonMessage final : public engine::Node {
  public:
    static engine::Ref<SoonMessage> create();
    bool init() override;

    // The standard motion: up by 120 points (times the window scale) in 0.5 s, then 2 s still.
    // The motion ends at the toast's resting place.
    // A colour of kNoToastColor keeps the label's colours; a font size of 0 keeps its font.
    void Show(std::string_view text, int color, int fontSize);
    void Show(std::string_view text, engine::Vec2 rise, float riseSeconds, float holdSeconds,
              int color, int fontSize);
    void RemoveMe();

    // The box round the text.
    engine::NineSliceSprite* box() const { return backdrop_; }
    // "red", "yellow" (0x00FFFF, as layouts expect), "green", "blue", "black", "white";
    // anything else is kNoToastColor.
    static int GetColor(std::string_view name);
    // The text wrapped in colour markup, unless the colour is kNoToastColor.
    static std::string coloredText(std::string_view text, int color);

    ChatLabel* label() const { return label_; }

  private:
    struct Surroundings;

    SoonMessage() = default;
    engine::Size drawnBox() const;
    engine::Vec2 restingPlace(const Surroundings& around) const;
    void followWindows(float);
    void layOut(const std::string& markup);
    // The widest the text runs before it wraps.
    static int textWidth();

    engine::Ref<engine::NineSliceSprite> backdrop_;
    engine::Ref<ChatLabel> label_;
    // The box round the text, and where its centre comes to rest.
    engine::Size box_;
    engine::Vec2 rest_;
};

}  // namespace ui
