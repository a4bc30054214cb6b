/*
 * Handlers for the page's buttons and lists, bound by name in the selector table at the end.
 * Choosing a part redraws from the pieces already held, while choosing a player drops them and
 * leaves the rest to refreshPlayer. Equipping and buying share sendPiece, which sends the tapped
 * control's piece with the current player's id. The change dialog, the strengthen screen and the
 * chip screen are built from pieces the page holds, so their handlers return early while those are
 * missing.
 */
#include "game/team/equipment/EquipmentPage.h"

#include "engine/core/Array.h"
#include "engine/layout/SelectorTable.h"
#include "game/shell/ScreenOpener.h"
#include "game/team/equipment/EquipmentPieces.h"
#include "game/team/equipment/EquipmentTabPanel.h"
#include "protocol/ids/equipment.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/Panel.h"

// The equipment page's buttons and lists.
namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kPieces = "equipListInfos";

// Null stands both for a control without a configuration and for one that carries no data, so
// callers need a single test.
Dictionary* dataOf(engine::Control* sender) {
    const ui::ControlConfigure* config = ui::configureOf(sender);
    return config ? config->getDictValue() : nullptr;
}

}  // namespace

void EquipmentPage::pressPart(engine::Control* sender) {
    if (!sender) return;
    segmentedButtonAction(sender);
    const int tag = sender->tag();
    if (tag == selectedPart_) return;
    // A tag outside 1..3 falls back to part 1: with part 2 selected, tag 7 selects part 1.
    // selectedPart_ thus stays a number that the "equipPos" comparisons in onChange can match.
    selectedPart_ = tag >= kFirstPart && tag <= kLastPart ? tag : kFirstPart;
    UpdateEquipment();
}

void EquipmentPage::pressPlayer(engine::Control* sender) {
    Ref<Dictionary> player(dataOf(sender));
    if (!player || player->int64Value("playerId") == curPlayerId_) return;
    curPlayerId_ = player->int64Value("playerId");
    curDict_ = player;
    // The held pieces belong to the previous player. onChange returns while either dictionary is
    // null, so its dialog cannot offer them to the new one.
    userList_ = nullptr;
    userSingle_ = nullptr;
    refreshPlayer();
}

void EquipmentPage::sendPiece(int id, engine::Control* sender) {
    Dictionary* piece = dataOf(sender);
    if (!piece) return;
    // The player's id goes into a copy, so the dictionary behind the control does not gain a
    // "playerId" of its own.
    Ref<Dictionary> fields = piece->shallowCopy();
    fields->setInt("playerId", curPlayerId_);
    sendRequest({id, fields, Ref<engine::Control>(sender), {}, ui::WhenBusy::Refuse});
}

void EquipmentPage::pressQuickEquip(engine::Control* sender) {
    sendPiece(msg::EquipHave, sender);
}

void EquipmentPage::pressQuickbuy(engine::Control* sender) {
    sendPiece(msg::EquipQuickBuy, sender);
}

void EquipmentPage::onChange(engine::Control* sender) {
    if (!userSingle_ || !userList_ || !curDict_) return;
    auto root = Dictionary::create();
    for (const Dictionary& worn : engine::dictionariesOf(userSingle_->array(kPieces)))
        if (worn.int64Value("equipPos") == selectedPart_) ui::appendOrUpdateDict(root, &worn);
    auto list = engine::Array::create();
    for (Dictionary& owned : engine::dictionariesOf(userList_->array(kPieces)))
        if (owned.int64Value("equipPos") == selectedPart_) list->add(Ref<Dictionary>(&owned));
    // Set after the worn piece's fields are merged in, so that a field of the same name cannot
    // displace the dialog's list or player.
    root->set("list", list);
    root->set("playerDict", curDict_);
    Ref<ui::Panel> panel = ui::Panel::create(kChangeLayout);
    if (!panel || !panel->getPage()) return;
    panel->getPage()->setRootDict(root);
    setDetailPanel(panel);
    panel->show();
    finishOperatingControl(sender);
}

void EquipmentPage::onEnhance(engine::Control* sender) {
    Dictionary* worn = wornPiece();
    if (!worn) return;
    openScreenWithRoot(kStrengthenLayout, worn->shallowCopy());
    finishOperatingControl(sender);
}

void EquipmentPage::onChips(engine::Control* sender) {
    Dictionary* worn = wornPiece();
    if (!worn) return;
    openScreenWithRoot(kChipLayout, worn->shallowCopy());
    finishOperatingControl(sender);
}

void EquipmentPage::pressShop(engine::Control* sender) {
    if (auto shop = EquipmentTabPanel::create()) shop->show();
    finishOperatingControl(sender);
}

const engine::SelectorTable<EquipmentPage> EquipmentPage::selectors{
    {"pressPart", &EquipmentPage::pressPart},
    {"pressPlayer", &EquipmentPage::pressPlayer},
    {"pressShop", &EquipmentPage::pressShop},
    {"pressQuickbuy", &EquipmentPage::pressQuickbuy},
    {"pressQuickEquip", &EquipmentPage::pressQuickEquip},
    {"onChange", &EquipmentPage::onChange},
    {"onEnhance", &EquipmentPage::onEnhance},
    {"onChips", &EquipmentPage::onChips},
};

}  // namespace game
