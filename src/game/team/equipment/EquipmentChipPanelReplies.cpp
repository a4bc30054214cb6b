// The chip page's side of the server's answers: a chip set in or taken out, a slot opened,
// and the stock; each change asks for the piece again so the equipment page redraws.
#include <string>

#include "game/data/JsonData.h"
#include "game/hub/MainPanel.h"
#include "game/team/equipment/EquipmentChipPanel.h"
#include "game/team/equipment/EquipmentChips.h"
#include "game/team/equipment/EquipmentPieces.h"
#include "network/ConnectorProxy.h"
#include "protocol/MessageIds.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// The piece's field for a slot counted from 1: slot 2 is "slot2".
std::string slotKey(int64_t slot) {
    return "slot" + std::to_string(slot);
}

}  // namespace

int EquipmentChipPanel::Callback(int tag, Dictionary* reply, int result) {
    // Handling the answer may drop the last other reference to the page or the reply, and both are
    // still used by afterReply below.
    const Ref<EquipmentChipPanel> keep(this);
    const Ref<Dictionary> keepReply(reply);
    const Ref<engine::Node> control = settleReply(tag, result);
    if (result != 0)
        onFailed(tag, result);
    else if (reply && getRootDict())
        onReply(tag, *reply);
    afterReply(control, tag, reply, result);
    return 0;
}

void EquipmentChipPanel::onReply(int tag, const Dictionary& reply) {
    Dictionary* root = getRootDict();
    switch (tag) {
        case msg::EquipChip:
            return onInserted(reply);
        case msg::EquipChipOpenSlot:
            // The merge comes before the reload because the slot entries are computed from the
            // root: if the reply raises "useSlot" from 1 to 2, slot 2 turns from locked to free.
            ui::appendOrUpdateDict(root, &reply);
            return reloadControls(root);
        case msg::EquipChipOffSlot:
            return onRemoved(reply);
        case msg::EquipChipList:
            return onStock(reply);
        default:
            return;
    }
}

void EquipmentChipPanel::onInserted(const Dictionary& reply) {
    refreshStock();
    Dictionary* root = getRootDict();
    const engine::Array* inserted = reply.array("chipListInfos");
    // Only the first entry is read. Its "pos" counts from 1, so 3 writes "slot3"; an empty list
    // leaves the piece as it was.
    if (const Dictionary* chip = inserted ? inserted->dictAt(0) : nullptr)
        root->setText(slotKey(chip->int64Value("pos")), chip->text("chipId"));
    reloadControls(root);
}

// Only the slot the player emptied: another slot may hold a chip of the same kind.
void EquipmentChipPanel::onRemoved(const Dictionary& reply) {
    refreshStock();
    Dictionary* root = getRootDict();
    const std::string chipId = reply.text("chipId");
    int slot = removingSlot_;
    // The note is used up by this answer, so it cannot steer a later one.
    removingSlot_ = 0;
    // The remembered slot counts only while it still holds the chip; otherwise the first slot with
    // that chip is taken. With chip 12 in slots 1 and 2, a remembered 2 empties slot 2, and no
    // remembered slot empties slot 1.
    if (slot == 0 || root->text(slotKey(slot)) != chipId) {
        slot = 0;
        for (int i = 1; i <= equipment::kSlots && slot == 0; ++i)
            if (root->text(slotKey(i)) == chipId) slot = i;
    }
    // slotEntries reads "0" as no chip and shows the slot as free or locked.
    if (slot != 0) root->setText(slotKey(slot), "0");
    reloadControls(root);
}

void EquipmentChipPanel::onStock(const Dictionary& reply) {
    Dictionary* root = getRootDict();
    // The whole list is replaced, and the reload recounts "chipCount" from it, so chips without a
    // table entry are not counted.
    root->set("chipInfos", equipment::stockWithDetails(
                               reply.array("chipInfos"),
                               JsonData::curDataJson()->dictionary(equipment::kChipTable),
                               equipment::kStockChip));
    reloadControls(root);
}

// The piece is asked for without a listener: the equipment page hears it through its
// registration.
std::function<void()> EquipmentChipPanel::effectOutside(int command) {
    const bool opensSlot = command == msg::EquipChipOpenSlot;
    // Other commands, such as the stock list, get an empty function: they leave the piece
    // unchanged.
    if (!opensSlot && command != msg::EquipChip && command != msg::EquipChipOffSlot) return {};
    if (!getRootDict()) return {};
    auto fields = Dictionary::create();
    fields->setText("playerId", getRootDict()->text("playerId"));
    // The function may run after the page has closed, so it holds the prepared fields and must not
    // capture the page.
    return [fields, opensSlot] {
        ConnectorProxy::Instance()->SendCommand(nullptr, msg::EquipGetUserSingle, fields,
                                                msg::EquipGetUserSingle);
        if (MainPanel* hub = opensSlot ? MainPanel::curMainPanel() : nullptr) hub->updataMainInfo();
    };
}

// The answer arrives through Callback and ends in onStock.
void EquipmentChipPanel::refreshStock() {
    sendRequest({msg::EquipChipList, Dictionary::create()});
}

}  // namespace game
