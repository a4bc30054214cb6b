// The attribute bar of the player screens: an attribute on a fixed scale of 400 (a value of
// 400 fills the bar), optionally a second bar for its addition right after it, a marker at
// the attribute's current maximum, and labels with the value and the bonus from buffs.
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "ui/config/ControlConfigure.h"

namespace ui {

class DoubleProgressBar : public engine::NineSliceSprite, public ControlConfigure {
  public:
    static constexpr float kFullScale = 400;

    // On the background picture (the bar well when empty); null when it is missing.
    static engine::Ref<DoubleProgressBar> create(std::string_view background = {});

    engine::NineSliceSprite* getProgress1() const { return progress1_; }
    engine::NineSliceSprite* getProgress2() const { return progress2_; }
    engine::Label* getLabel() const { return label_; }
    engine::Label* getAdditionLabel() const { return additionLabel_; }
    engine::Sprite* getUpperBoundsIndicator() const { return upperBoundsIndicator_; }
    bool getShowsLabel() const { return showsLabel_; }
    void setShowsLabel(bool shows) { showsLabel_ = shows; }
    bool getShowsSecondBar() const { return showsSecondBar_; }
    void setShowsSecondBar(bool shows) { showsSecondBar_ = shows; }
    // The data's table whose value under the bar's key fills the whole bar (a player's
    // "max", say), so that the bar reads against that attribute's own ceiling; empty, or a
    // value that is none, keeps the fixed scale.
    const std::string& getScaleTable() const { return scaleTable_; }
    void setScaleTable(std::string table) { scaleTable_ = std::move(table); }

    // Builds the bars, labels and marker (the first reload does).
    void initBars();
    // The data's "addition", "buffs" and "current_max" tables give the second bar, the bonus
    // and the marker under the bar's key. Data without an "addition" table is given one of
    // zeros. No conditions apply.
    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;

  protected:
    DoubleProgressBar() = default;

  private:
    engine::Ref<engine::NineSliceSprite> makeBar(const char* picture, engine::Vec2 at, float width);
    engine::Ref<engine::Label> makeLabel(float x);
    engine::Dictionary& additionTable(engine::Dictionary& data);
    float fullScale(const engine::Dictionary& data) const;
    void showAddition(engine::Dictionary& data, float valueWidth);
    void placeIndicator(const engine::Dictionary& data, float valueWidth);
    void showLabels(int value, const engine::Dictionary& data);

    engine::Ref<engine::NineSliceSprite> progress1_, progress2_;
    engine::Ref<engine::Label> label_, additionLabel_;
    engine::Ref<engine::Sprite> upperBoundsIndicator_;
    bool showsLabel_ = true, showsSecondBar_ = false;
    std::string scaleTable_;
};

}  // namespace ui
