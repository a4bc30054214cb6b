/*
 * Prepares the chip page's data for its controls and turns the player's presses into server
 * requests. A reload works out the slot entries and the stock count from the root dictionary, and
 * a press reads the dictionary tied to the pressed control. Equip and removal requests take the
 * piece's "eid" from the root. Taking a chip out also sets removingSlot_, which the handler of the
 * answer uses to find the slot to empty.
 */
#include "game/team/equipment/EquipmentChipPanel.h"

#include <string>

#include "engine/layout/SelectorTable.h"
#include "game/data/JsonData.h"
#include "game/team/equipment/EquipmentChips.h"
#include "game/team/equipment/EquipmentPieces.h"
#include "protocol/ids/equipment.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// Null stands both for a control without a configuration and for one without data, so callers have
// a single pointer to test.
Dictionary* dataOf(engine::Object* sender) {
    const ui::ControlConfigure* config = ui::configureOf(dynamic_cast<engine::Node*>(sender));
    return config ? config->getDictValue() : nullptr;
}

}  // namespace

void EquipmentChipPanel::reloadControls(Dictionary* data) {
    if (data) {
        // The entries are derived anew from the root's "slot1" to "slot3" and "useSlot", so a
        // handler changes those fields and reloads instead of editing "slotInfo", where its edits
        // would be lost.
        data->set("slotInfo", equipment::slotEntries(*data, JsonData::curDataJson()->dictionary(
                                                                equipment::kChipTable)));
        const engine::Array* stock = data->array("chipInfos");
        data->setInt("chipCount", stock ? static_cast<int64_t>(stock->count()) : 0);
    }
    PanelPage::reloadControls(data);
}

void EquipmentChipPanel::reloadRelatedControls(engine::Control* sender) {
    const Dictionary* slot = dataOf(sender);
    // The press itself opens nothing: the request goes out from onAccept, after the player agreed.
    if (slot && slot->text("type") == equipment::kLockedSlot) {
        if (auto question = ui::AlertPanel::create(kUnlockQuestion, true)) {
            question->setTarget(this);
            question->setAcceptAction(&EquipmentChipPanel::onAccept);
            question->show();
        }
    }
    PanelPage::reloadRelatedControls(sender);
}

void EquipmentChipPanel::onAccept(engine::Object*) {
    Dictionary* root = getRootDict();
    if (!root) return;
    sendRequest({msg::EquipChipOpenSlot, Ref<Dictionary>(root), nullptr, {}, ui::WhenBusy::Refuse});
}

void EquipmentChipPanel::pressEquip(engine::Control* sender) {
    const Dictionary* chip = dataOf(sender);
    const Dictionary* root = getRootDict();
    if (!chip || !root) return;
    auto fields = Dictionary::create();
    fields->setText("eid", root->text("eid"));
    fields->setText("chipId", chip->text("chipId"));
    sendRequest({msg::EquipChip, fields, Ref<engine::Control>(sender), {}, ui::WhenBusy::Refuse});
}

// The server names only the chip that came out, so the page remembers which slot the player
// emptied.
void EquipmentChipPanel::pressOff(engine::Control* sender) {
    const Dictionary* chip = dataOf(sender);
    Dictionary* root = getRootDict();
    const engine::Array* slots = root ? root->array("slotInfo") : nullptr;
    // The busy test has to come before removingSlot_ is written: a second press would otherwise
    // replace the slot that the first answer still needs.
    if (!chip || !slots || requestsInFlight().busy(msg::EquipChipOffSlot)) return;
    int slot = 0;
    // The dictionaries are compared by address, not by chip id, because two slots may hold the
    // same chip. A match at index 1 is slot 2.
    for (std::size_t i = 0; i < slots->count() && slot == 0; ++i)
        if (slots->dictAt(i) == chip) slot = static_cast<int>(i) + 1;
    if (slot == 0) return;
    auto fields = Dictionary::create();
    // Slot entries carry the id as "chip_Id", the table's spelling, while the request names it
    // "chipId".
    fields->setText("chipId", chip->text("chip_Id"));
    fields->setText("eid", root->text("eid"));
    removingSlot_ = slot;
    sendRequest({msg::EquipChipOffSlot, fields, Ref<engine::Control>(sender),
                 [this] { removingSlot_ = 0; }});
}

void EquipmentChipPanel::pressCompose(engine::Control* sender) {
    Ref<ui::Panel> panel = ui::Panel::create(kComposeLayout);
    if (!panel) return;
    // The panel is registered as the detail page before it is shown; its closing comes back
    // through detailPanelDidClose, which renews the stock.
    setDetailPanel(panel);
    panel->show();
    finishOperatingControl(sender);
}

void EquipmentChipPanel::detailPanelDidClose(ui::PanelPage*) {
    refreshStock();
}

const engine::SelectorTable<EquipmentChipPanel> EquipmentChipPanel::selectors{
    {"goodsTapped", &EquipmentChipPanel::goodsTapped},
    {"pressEquip", &EquipmentChipPanel::pressEquip},
    {"pressOff", &EquipmentChipPanel::pressOff},
    {"pressCompose", &EquipmentChipPanel::pressCompose},
};

}  // namespace game
