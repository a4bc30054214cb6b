// The equipment change dialog ("equipment_change"): the piece the player wears for a part,
// with its button to take it off, and the club's pieces for that part as a grid; a tapped
// piece shows up close (sub-page 1001), where it is worn or sold.
//
// Its root, from the equipment page: the worn piece's fields, "list" (the owned pieces of
// the part) and "playerDict" (the player). Keys it adds: the tapped piece's fields with the
// suffix "_2" and "showType" ("1" while the piece shows up close). Every change sends the
// player's refresh (20737), which the equipment page redraws from.
#pragma once

#include <string>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"

namespace game {

class EquipmentEquipPanel : public ui::PageOf<EquipmentEquipPanel> {
  public:
    static constexpr int kDetailTag = 1001;
    // The label that tells the player wears nothing on the part.
    static constexpr int kBareTag = 20;
    static constexpr const char* kGridName = "list";
    static constexpr uint16_t kChipsInlaid = 30310;
    static constexpr const char* kChipsInlaidText = "该装备已镶嵌芯片，请先卸下";
    static constexpr const char* kSoldText = "出售成功！";

    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    // An equip, a removal or a sale changes the piece the equipment page shows (a sale the
    // money too), also once the dialog has closed.
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<EquipmentEquipPanel> selectors;

    void goodsTapped(engine::Control* sender);
    void pressHide(engine::Control* sender);
    void pressEquip(engine::Control* sender);
    void pressSale(engine::Control* sender);
    void pressOff(engine::Control* sender);

  private:
    void onReply(int tag);
    void onSold();
    void refreshPlayer();
    void showDetail(bool shown);

    std::string saleEid_;
};

using EquipmentEquipPanelLoader = ui::PageLoaderFor<EquipmentEquipPanel>;

}  // namespace game
