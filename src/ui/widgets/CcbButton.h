// The button of layouts: the engine's button joined with the control configuration, so that
// a layout can give it a command, alerts, conditions and a data key. On top it plays the
// click sound on every touch that starts inside it, and can belong to a segment (a row of
// radio-style buttons whose selection follows a value in the page data).
#pragma once

#include <string>

#include "engine/controls/ControlButton.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/SegmentButton.h"

namespace ui {

inline constexpr std::string_view kClickSound = "game_pic/sound/sound_click.mp3";

// A node whose buttons click silently: the rows of a grid control.
class QuietButtonRow {
  public:
    virtual ~QuietButtonRow() = default;
};

class CcbButton : public engine::ControlButton, public ControlConfigure, public SegmentButton {
  public:
    static engine::Ref<CcbButton> create();

    // Buttons with the same segment name in one page or sub-page form one segment.
    const std::string& getSegmentName() const override { return segmentName_; }
    void setSegmentName(std::string name) { segmentName_ = std::move(name); }
    bool getDefaultSelect() const override { return defaultSelect_; }
    void setDefaultSelect(bool select) { defaultSelect_ = select; }
    bool getAutoLayout() const override { return autoLayout_; }
    void setAutoLayout(bool autoLayout) { autoLayout_ = autoLayout; }

    // Applies the conditions and keeps the data; a segment button is then selected
    // (disabled, and fired as if pressed) when the value at its key equals its tag.
    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;

    bool touchBegan(engine::Touch& touch) override;

  protected:
    CcbButton() = default;

  private:
    bool clicksAloud() const;

    std::string segmentName_;
    bool defaultSelect_ = false;
    bool autoLayout_ = true;
};

}  // namespace ui
