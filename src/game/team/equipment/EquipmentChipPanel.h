// The chip page ("equipment_chip"), opened from the equipment page with a copy of the worn
// piece: the piece's three chip slots and the club's chip stock. A stock chip goes into the
// piece's first free slot, an inserted chip comes out again, a locked slot opens for tickets,
// and the compose page turns three chips into one of the next quality.
//
// Its root: the piece's fields, plus "slotInfo" (the three slots, rebuilt at every reload:
// "type" "1" a chip, "0" locked, "2" free), "chipInfos" (the stock with each chip's table
// fields and "type" "2") and "chipCount" (the kinds in stock). After every change the piece
// is asked for again (20737), so that the equipment page behind redraws, and so is the stock
// (20775).
#pragma once

#include <functional>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"

namespace game {

class EquipmentChipPanel : public ui::PageOf<EquipmentChipPanel> {
  public:
    static constexpr const char* kLayout = "equipment_chip";
    static constexpr const char* kComposeLayout = "equipment_xinpianhecheng";
    static constexpr const char* kUnlockQuestion = "是否花费20球券解锁芯片槽";

    void reloadControls(engine::Dictionary* data) override;
    void reloadRelatedControls(engine::Control* sender) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    // A chip set in or taken out and a slot opened change the piece the equipment page shows
    // (and a slot's tickets the hub's figures), also once this page has closed.
    std::function<void()> effectOutside(int command) override;
    // The compose page closed: the stock it changed is asked for again.
    void detailPanelDidClose(ui::PanelPage* page) override;
    static const engine::SelectorTable<EquipmentChipPanel> selectors;

    void goodsTapped(engine::Control*) {}
    void pressEquip(engine::Control* sender);
    void pressOff(engine::Control* sender);
    void pressCompose(engine::Control* sender);
    // The player agreed to pay for the locked slot.
    void onAccept(engine::Object* sender);

    // The slot (1 to 3) whose chip is on its way out, 0 for none.
    int removingSlot() const { return removingSlot_; }

  private:
    void onReply(int tag, const engine::Dictionary& reply);
    void onInserted(const engine::Dictionary& reply);
    void onRemoved(const engine::Dictionary& reply);
    void onStock(const engine::Dictionary& reply);
    void refreshStock();

    int removingSlot_ = 0;
};

using EquipmentChipPanelLoader = ui::PageLoaderFor<EquipmentChipPanel>;

}  // namespace game
