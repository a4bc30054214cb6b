// The chip compose page ("equipment_xinpianhecheng"), opened from the chip page: the eight
// qualities (list 1), the club's chips of the chosen quality (list 2), and for the chosen
// chip the chip three of it make, how many composes to make and the chips that uses (label
// 15). Each compose (20776) turns three chips into one of the next quality; the stock is then
// asked for again, which redraws the page on the same choices.
//
// Its root: the last stock (20775) with each chip's table fields, "selectArr" (the quality
// choices), and the fields of the chip last chosen, among them its next chip's fields with
// the suffix "_2".
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "engine/controls/EditBox.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"

namespace game {

class EquipmentComposePanel : public ui::PageOf<EquipmentComposePanel>,
                              public engine::EditBoxDelegate {
  public:
    static constexpr std::string_view kCountField = "count", kMergeButton = "btn_merge";
    static constexpr int kQualityList = 1, kChipList = 2, kUsedLabel = 15;
    static constexpr const char* kComposedText = "合成芯片成功";
    static constexpr const char* kDescText =
        "每<font color='#FF0000'>三张</font>同样品质同属性的芯片可合成为同"
        "<font color='#FF0000'>一张</font>同属性的高级芯片";

    void reloadControls(engine::Dictionary* data) override;
    void reloadRelatedControls(engine::Control* sender) override;
    void editBoxReturn(engine::EditBox* box) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<EquipmentComposePanel> selectors;

    void typeSelected(engine::Control*) {}
    void onMax(engine::Control* sender);
    void onMerge(engine::Control* sender);
    void onDesc(engine::Control* sender);

    // How many composes the chosen chip allows.
    int getMaxNum() const { return maxNum_; }
    void setMaxNum(int most) { maxNum_ = most; }

  private:
    void onStock(const engine::Dictionary& reply);
    void chooseQuality(engine::Dictionary& choice);
    void chooseChip(engine::Dictionary& chip);
    void showUsed(int composes, bool mergeable);
    void refuseCount();
    engine::EditBox* countBox();

    int maxNum_ = 0;
};

using EquipmentComposePanelLoader = ui::PageLoaderFor<EquipmentComposePanel>;

}  // namespace game
