// A number of layouts drawn with digit pictures cut from one strip (scores, levels), centred
// on the widget's origin. The strip is the score digits unless the layout names another.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/DigitLabel.h"
#include "engine/scene/Node.h"
#include "ui/config/ControlConfigure.h"

namespace ui {

inline constexpr std::string_view kScoreDigits = "tongyong/ty_score_font1.png";

class CcbLabelAtlas : public engine::Node, public ControlConfigure {
  public:
    // The text is not used.
    static engine::Ref<CcbLabelAtlas> create(std::string_view text = {});
    bool init() override;

    engine::DigitLabel* getLabel() const { return label_; }
    // The strip (ten digits from "0" side by side); it applies at the first reload only.
    const std::string& getMyTexture() const { return myTexture_; }
    void setMyTexture(std::string file) { myTexture_ = std::move(file); }
    bool getReset() const { return reset_; }
    void setString(std::string_view text);
    // Passes to the digits, not to the widget.
    void setAnchorPoint(engine::Vec2 anchor);

    // Shows the value at the key, or the manager's information under it; no conditions
    // apply and the data is not kept.
    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;

  protected:
    CcbLabelAtlas() = default;

  private:
    void takeStrip();
    void showDigits(engine::Ref<engine::DigitLabel> digits);

    engine::Ref<engine::DigitLabel> label_;
    std::string myTexture_;
    bool reset_ = false;
};

}  // namespace ui
