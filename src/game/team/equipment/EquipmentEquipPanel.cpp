/*
 * Runs the dialog as a switch between two views, the grid of owned pieces and one tapped piece up
 * close, with the choice held in the root so that a redraw keeps it. A tap copies the piece into
 * the root under suffixed keys; the buttons send from there, and replies come back through
 * Callback. An equip or a removal closes the dialog. A sale takes the piece off the list and asks
 * for the player's pieces again, and that reply leads back to the grid. Work that must outlive the
 * dialog is handed out as a function holding its own copies.
 */
#include "game/team/equipment/EquipmentEquipPanel.h"

#include "engine/core/Array.h"
#include "engine/layout/SelectorTable.h"
#include "game/hub/MainPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/equipment.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridControl.h"
#include "ui/page/SoonMessage.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kShowType = "showType";
constexpr const char* kUpClose = "1";
constexpr const char* kInGrid = "0";

void toast(const char* text, const char* colour) {
    if (auto message = ui::SoonMessage::create())
        message->Show(text, ui::SoonMessage::GetColor(colour), 0);
}

}  // namespace

// The two views exclude each other: whenever one is shown the other is hidden.
void EquipmentEquipPanel::showDetail(bool shown) {
    if (engine::Node* detail = getChildByTag(kDetailTag)) detail->setVisible(shown);
    if (auto* grid = controlNamed<ui::GridControl>(kGridName)) grid->setVisible(!shown);
}

void EquipmentEquipPanel::reloadControls(Dictionary* data) {
    const Dictionary* root = data ? data : getRootDict();
    // A root without "showType" opens on the grid, since only "1" selects the close view.
    // Visibility is settled before the base class reloads, because a hidden sub-page reloads
    // nothing.
    showDetail(root && root->text(kShowType) == kUpClose);
    if (engine::Node* bare = getChildByTag(kBareTag)) bare->setVisible(root && !root->has("eid"));
    PanelPage::reloadControls(data);
}

void EquipmentEquipPanel::goodsTapped(engine::Control* sender) {
    const ui::ControlConfigure* config = ui::configureOf(sender);
    const Dictionary* piece = config ? config->getDictValue() : nullptr;
    Dictionary* root = getRootDict();
    if (!piece || !root) return;
    showDetail(true);
    // The suffix keeps the tapped piece apart from the worn one in the same root: "eid" stays the
    // piece to take off, while "eid_2" is the one to wear or sell.
    for (const auto& [key, value] : *piece) root->set(key.text + "_2", value);
    root->setText(kShowType, kUpClose);
    reloadControls(root);
}

void EquipmentEquipPanel::pressHide(engine::Control*) {
    Dictionary* root = getRootDict();
    if (!root) return;
    root->setText(kShowType, kInGrid);
    showDetail(false);
    reloadControls(root);
}

// The player comes from "playerDict": the root holds a "playerId" only while he wears a
// piece of the part.
void EquipmentEquipPanel::pressEquip(engine::Control* sender) {
    const Dictionary* root = getRootDict();
    const Dictionary* player = root ? root->dict("playerDict") : nullptr;
    if (!player) return;
    auto fields = Dictionary::create();
    fields->setText("playerId", player->text("playerId"));
    fields->setText("eid", root->text("eid_2"));
    sendRequest({msg::EquipHave, fields, Ref<engine::Control>(sender), {}, ui::WhenBusy::Refuse});
}

void EquipmentEquipPanel::pressSale(engine::Control* sender) {
    const Dictionary* root = getRootDict();
    // saleEid_ doubles as the mark of a sale under way: while it holds an id, another press does
    // nothing. It also remembers which piece was sold, as "eid_2" changes if another piece is
    // tapped before the reply.
    if (!root || !saleEid_.empty()) return;
    saleEid_ = root->text("eid_2");
    auto fields = Dictionary::create();
    fields->setText("eid", saleEid_);
    sendRequest(
        {msg::EquipSale, fields, Ref<engine::Control>(sender), [this] { saleEid_.clear(); }});
}

void EquipmentEquipPanel::pressOff(engine::Control* sender) {
    Dictionary* root = getRootDict();
    // A missing "eid" reads as 0 too, so with nothing worn there is nothing to send.
    if (!root || root->int64Value("eid") == 0) return;
    sendRequest({msg::EquipOff, root, Ref<engine::Control>(sender), {}, ui::WhenBusy::Refuse});
}

int EquipmentEquipPanel::Callback(int tag, Dictionary*, int result) {
    // This refusal gets its own message, telling the player to take the chips out first. Other
    // codes than 0 change nothing here.
    if (result == kChipsInlaid)
        toast(kChipsInlaidText, "red");
    else if (result == 0)
        onReply(tag);
    return 0;
}

void EquipmentEquipPanel::onReply(int tag) {
    Dictionary* root = getRootDict();
    if (!root) return;
    if (tag == msg::EquipSale) return onSold();
    // This is the answer to refreshPlayer after a sale; the piece shown up close is gone by then,
    // so the page returns to the grid.
    if (tag == msg::EquipGetUserSingle) {
        root->setText(kShowType, kInGrid);
        showDetail(false);
        return reloadControls(root);
    }
    if (tag == msg::EquipHave || tag == msg::EquipOff) close(true);
}

void EquipmentEquipPanel::onSold() {
    Dictionary* root = getRootDict();
    // The list is the dialog's own, made for it by the equipment page.
    engine::Array* list = root->array("list");
    // The search compares with saleEid_, so the id may be emptied only afterwards. The loop stops
    // at the match, as removing an entry shifts those behind it.
    for (std::size_t i = 0; list && i < list->count(); ++i)
        if (const Dictionary* piece = list->dictAt(i); piece && piece->text("eid") == saleEid_) {
            list->removeAt(i);
            break;
        }
    refreshPlayer();
    saleEid_.clear();
    toast(kSoldText, "green");
}

// The equipment page hears the player's pieces through its registration; an open dialog
// after a sale asks for them itself, to hear them too.
std::function<void()> EquipmentEquipPanel::effectOutside(int command) {
    if (command != msg::EquipHave && command != msg::EquipOff && command != msg::EquipSale)
        return {};
    const Dictionary* root = getRootDict();
    const Dictionary* player = root ? root->dict("playerDict") : nullptr;
    const Ref<Dictionary> fields = player ? player->shallowCopy() : nullptr;
    const bool sale = command == msg::EquipSale;
    // The function may run after the dialog is gone, so it holds a copy of the player and only a
    // weak reference to the dialog, never "this".
    const engine::WeakRef<EquipmentEquipPanel> dialog(this);
    return [fields, sale, dialog] {
        // An equip or a removal always sends the refresh. A sale sends it only when the dialog no
        // longer exists, since an open one has asked through refreshPlayer and a second request
        // would be a duplicate.
        if (fields && (!sale || !dialog))
            ConnectorProxy::Instance()->SendCommand(nullptr, msg::EquipGetUserSingle, fields,
                                                    msg::EquipGetUserSingle);
        if (MainPanel* hub = sale ? MainPanel::curMainPanel() : nullptr) hub->updataMainInfo();
    };
}

void EquipmentEquipPanel::refreshPlayer() {
    const Dictionary* root = getRootDict();
    Dictionary* player = root ? root->dict("playerDict") : nullptr;
    if (player) sendRequest({msg::EquipGetUserSingle, Ref<Dictionary>(player)});
}

const engine::SelectorTable<EquipmentEquipPanel> EquipmentEquipPanel::selectors{
    {"goodsTapped", &EquipmentEquipPanel::goodsTapped},
    {"pressHide", &EquipmentEquipPanel::pressHide},
    {"pressEquip", &EquipmentEquipPanel::pressEquip},
    {"pressSale", &EquipmentEquipPanel::pressSale},
    {"pressOff", &EquipmentEquipPanel::pressOff},
};

}  // namespace game
