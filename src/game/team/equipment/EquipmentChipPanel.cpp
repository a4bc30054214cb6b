#include "game/team/equipment/EquipmentChipPanel.h"

#include <string>

#include "engine/layout/SelectorTable.h"
#include "game/data/JsonData.h"
#include "game/hub/MainPanel.h"
#include "game/team/equipment/EquipmentChips.h"
#include "game/team/equipment/EquipmentPieces.h"
#include "protocol/MessageIds.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

const Dictionary* chipTable() {
    return JsonData::curDataJson()->dictionary(equipment::kChipTable);
}

Dictionary* dataOf(engine::Object* sender) {
    const ui::ControlConfigure* config = ui::configureOf(dynamic_cast<engine::Node*>(sender));
    return config ? config->getDictValue() : nullptr;
}

std::string slotKey(int64_t slot) {
    return "slot" + std::to_string(slot);
}

}  // namespace

void EquipmentChipPanel::reloadControls(Dictionary* data) {
    if (data) {
        data->set("slotInfo", equipment::slotEntries(*data, chipTable()));
        const engine::Array* stock = data->array("chipInfos");
        data->setInt("chipCount", stock ? static_cast<int64_t>(stock->count()) : 0);
    }
    PanelPage::reloadControls(data);
}

void EquipmentChipPanel::reloadRelatedControls(engine::Control* sender) {
    const Dictionary* slot = dataOf(sender);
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
    if (!chip || !slots || requestsInFlight().busy(msg::EquipChipOffSlot)) return;
    int slot = 0;
    for (std::size_t i = 0; i < slots->count() && slot == 0; ++i)
        if (slots->dictAt(i) == chip) slot = static_cast<int>(i) + 1;
    if (slot == 0) return;
    auto fields = Dictionary::create();
    fields->setText("chipId", chip->text("chip_Id"));
    fields->setText("eid", root->text("eid"));
    removingSlot_ = slot;
    sendRequest({msg::EquipChipOffSlot, fields, Ref<engine::Control>(sender),
                 [this] { removingSlot_ = 0; }});
}

void EquipmentChipPanel::pressCompose(engine::Control* sender) {
    Ref<ui::Panel> panel = ui::Panel::create(kComposeLayout);
    if (!panel) return;
    setDetailPanel(panel);
    panel->show();
    finishOperatingControl(sender);
}

void EquipmentChipPanel::detailPanelDidClose(ui::PanelPage*) {
    refreshStock();
}

int EquipmentChipPanel::Callback(int tag, Dictionary* reply, int result) {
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
            refreshPiece();
            ui::appendOrUpdateDict(root, &reply);
            reloadControls(root);
            if (MainPanel* hub = MainPanel::curMainPanel()) hub->updataMainInfo();
            return;
        case msg::EquipChipOffSlot:
            return onRemoved(reply);
        case msg::EquipChipList:
            return onStock(reply);
        default:
            return;
    }
}

void EquipmentChipPanel::onInserted(const Dictionary& reply) {
    refreshPiece();
    refreshStock();
    Dictionary* root = getRootDict();
    const engine::Array* inserted = reply.array("chipListInfos");
    if (const Dictionary* chip = inserted ? inserted->dictAt(0) : nullptr)
        root->setText(slotKey(chip->int64Value("pos")), chip->text("chipId"));
    reloadControls(root);
}

// Only the slot the player emptied: another slot may hold a chip of the same kind.
void EquipmentChipPanel::onRemoved(const Dictionary& reply) {
    refreshPiece();
    refreshStock();
    Dictionary* root = getRootDict();
    const std::string chipId = reply.text("chipId");
    int slot = removingSlot_;
    removingSlot_ = 0;
    if (slot == 0 || root->text(slotKey(slot)) != chipId) {
        slot = 0;
        for (int i = 1; i <= equipment::kSlots && slot == 0; ++i)
            if (root->text(slotKey(i)) == chipId) slot = i;
    }
    if (slot != 0) root->setText(slotKey(slot), "0");
    reloadControls(root);
}

void EquipmentChipPanel::onStock(const Dictionary& reply) {
    Dictionary* root = getRootDict();
    root->set("chipInfos", equipment::stockWithDetails(reply.array("chipInfos"), chipTable(),
                                                       equipment::kStockChip));
    reloadControls(root);
}

void EquipmentChipPanel::refreshPiece() {
    if (Dictionary* root = getRootDict()) {
        auto fields = Dictionary::create();
        fields->setText("playerId", root->text("playerId"));
        sendRequest({msg::EquipGetUserSingle, fields});
    }
}

void EquipmentChipPanel::refreshStock() {
    sendRequest({msg::EquipChipList, Dictionary::create()});
}

engine::ControlHandler EquipmentChipPanel::resolveControlSelector(engine::Object* target,
                                                                  std::string_view name) {
    static const engine::SelectorTable<EquipmentChipPanel> selectors{
        {"goodsTapped", &EquipmentChipPanel::goodsTapped},
        {"pressEquip", &EquipmentChipPanel::pressEquip},
        {"pressOff", &EquipmentChipPanel::pressOff},
        {"pressCompose", &EquipmentChipPanel::pressCompose},
    };
    return selectors.bind(this, target, name).orElse([&] {
        return PanelPage::resolveControlSelector(target, name);
    });
}

}  // namespace game
