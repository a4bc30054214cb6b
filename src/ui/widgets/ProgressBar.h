// A bar of layouts that fills to the share of a value in a total: a stretched background
// picture and, over it, a fill picture stretched to the share.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/NineSliceSprite.h"
#include "ui/config/ControlConfigure.h"

namespace ui {

// The well of bars, when a layout names no background.
inline constexpr std::string_view kBarWell = "tongyong/ty_seek_bg.png";

class ProgressBar : public engine::NineSliceSprite, public ControlConfigure {
  public:
    // On the background picture (the well when empty); null when it is missing.
    static engine::Ref<ProgressBar> create(std::string_view background = {});

    engine::NineSliceSprite* getProgress() const { return progress_; }
    // The fill's picture.
    const std::string& getTexture() const { return texture_; }
    void setTexture(std::string file) { texture_ = std::move(file); }
    // A key path whose value replaces the total at every reload.
    const std::string& getTotalKey() const { return totalKey_; }
    void setTotalKey(std::string key) { totalKey_ = std::move(key); }
    float getTotalValue() const { return totalValue_; }
    void setTotalValue(float total) { totalValue_ = total; }
    // True: the fill grows in width; false: in height.
    bool getHorizontal() const { return horizontal_; }
    void setHorizontal(bool horizontal) { horizontal_ = horizontal; }
    // Where the fill stands and its full size; an empty one is the bar's own box.
    engine::Rect getBarRect() const { return barRect_; }
    void setBarRect(engine::Rect rect) { barRect_ = rect; }

    // The fill takes the value's share; no conditions apply. A total that is not above 0
    // keeps the fill as it was.
    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;

  protected:
    ProgressBar() = default;

  private:
    void makeFill();
    double valueOf(const engine::Dictionary* data) const;

    engine::Ref<engine::NineSliceSprite> progress_;
    std::string texture_, totalKey_;
    float totalValue_ = 0;
    bool horizontal_ = true;
    engine::Rect barRect_;
};

}  // namespace ui
