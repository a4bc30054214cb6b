/*
 * Shows, for the chosen player and part, the piece he wears, else one the club owns, else one to
 * buy. The data comes in two steps: the reply with his worn pieces sends the request for the
 * club's fitting pieces, and the reply to that redraws the sub-pages from both stored replies.
 * Both requests go out without a listener and are heard through the page's standing registrations,
 * so a refresh asked for by another page arrives here as well. Until a player is chosen, such
 * replies are dropped.
 */
#include "game/team/equipment/EquipmentPage.h"

#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "game/hub/MainPanel.h"
#include "game/team/equipment/EquipmentPieces.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/equipment.h"
#include "protocol/ids/exchange_shop.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/SubPage.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kPieces = "equipListInfos";

const Dictionary* table(const char* name) {
    return JsonData::curDataJson()->dictionary(name);
}

Ref<Dictionary> detailed(const Dictionary* reply) {
    if (!reply) return nullptr;
    return equipment::withDetails(*reply, table(equipment::kRemakeTable),
                                  table(equipment::kChipTable));
}

// Replies after which the chosen player's pieces are asked for again: a piece put on or
// bought at once, and one that joined the club from the exchange window.
bool isChange(int tag) {
    return tag == msg::EquipHave || tag == msg::EquipQuickBuy ||
           tag == msg::CommonExchangeShopBuy || tag == msg::CommonExchangeShopBuyBack;
}

// "remakeCount" and "slotCount" of a piece, for the labels that stand in for an empty list.
void countDetails(Dictionary& piece) {
    // A dictionary without "equipId" is no real piece and gets no counts; a real piece with no
    // list counts 0.
    if (!piece.has("equipId")) return;
    const engine::Array* remakes = piece.array("remakeInfo");
    const engine::Array* chips = piece.array("slotInfo");
    piece.setInt("remakeCount", remakes ? static_cast<int64_t>(remakes->count()) : 0);
    piece.setInt("slotCount", chips ? static_cast<int64_t>(chips->count()) : 0);
}

}  // namespace

void EquipmentPage::loadPageData() {
    // Without a piece, fill only sets the visibility, so both sub-pages stay hidden until there is
    // something to show.
    fill(kOfferTag, nullptr, true);
    fill(kWornTag, nullptr, false);
    if (!getRootDict())
        if (Dictionary* players = StaticGameData::sharedInstance()->getTeamPlayersInfo())
            setRootDict(Ref<Dictionary>(players));
    // The flag keeps a second load from registering the page again, which would have it listed
    // twice for the same replies.
    if (!registered_) {
        for (const int id : {msg::EquipGetUserSingle, msg::EquipGetUserList,
                             msg::CommonExchangeShopBuy, msg::CommonExchangeShopBuyBack})
            ConnectorProxy::Instance()->PushCommand(this, id, id);
        registered_ = true;
    }
    PanelPage::loadPageData();
}

void EquipmentPage::onSucceed(int tag, Dictionary* reply) {
    // The two piece replies skip the general path below: their handlers store the whole reply and
    // pass the base class just the piece of the selected part.
    if (tag == msg::EquipGetUserSingle) return onWornPieces(reply);
    if (tag == msg::EquipGetUserList) return onOwnedPieces(reply);
    if (isChange(tag)) refreshPlayer();
    PanelPage::onSucceed(tag, reply);
}

std::function<void()> EquipmentPage::effectOutside(int command) {
    if (command != msg::EquipQuickBuy) return {};
    // The function captures nothing, so it can run after the page has closed.
    return [] {
        if (MainPanel* hub = MainPanel::curMainPanel()) hub->updataMainInfo();
    };
}

// The club's pieces that fit the player are asked for first; his worn pieces are kept.
void EquipmentPage::onWornPieces(Dictionary* reply) {
    if (!curDict_ || !reply) return;
    auto fields = Dictionary::create();
    fields->setText("equipLevel", curDict_->text("level"));
    fields->setText("equipJob1", curDict_->text("suit1"));
    fields->setText("equipJob2", curDict_->text("suit2"));
    fields->setInt("nowPage", 1);
    ConnectorProxy::Instance()->SendCommand(nullptr, msg::EquipGetUserList, fields,
                                            msg::EquipGetUserList);
    userSingle_ = detailed(reply);
    if (Dictionary* worn = wornPiece()) PanelPage::onSucceed(msg::EquipGetUserSingle, worn);
}

void EquipmentPage::onOwnedPieces(Dictionary* reply) {
    if (!curDict_ || !reply) return;
    userList_ = detailed(reply);
    UpdateEquipment();
    // A worn piece takes precedence, so the owned one goes to the base class only when the part is
    // bare.
    if (Dictionary* owned = ownedPiece(); owned && !wornPiece())
        PanelPage::onSucceed(msg::EquipGetUserList, owned);
}

// Starts the whole chain again: the reply reaches onWornPieces, which asks for the club's pieces,
// and onOwnedPieces then redraws.
void EquipmentPage::refreshPlayer() {
    if (!curDict_) return;
    auto fields = Dictionary::create();
    fields->setText("playerId", curDict_->text("playerId"));
    ConnectorProxy::Instance()->SendCommand(nullptr, msg::EquipGetUserSingle, fields,
                                            msg::EquipGetUserSingle);
}

Dictionary* EquipmentPage::wornPiece() const {
    return equipment::GetEquipmentData(userSingle_, kPieces, "equipPos", selectedPart_);
}

Dictionary* EquipmentPage::ownedPiece() const {
    return equipment::GetEquipmentData(userList_, kPieces, "equipPos", selectedPart_);
}

Ref<Dictionary> EquipmentPage::buyOffer() const {
    auto offer = Dictionary::create();
    offer->setText("hasWear", "0");
    offer->setText("isBuy", "1");
    // With no player chosen the position falls back to 0.
    const int64_t position = curDict_ ? curDict_->int64Value("suit1") : 0;
    ui::appendOrUpdateDict(
        offer, equipment::shopPieceFor(selectedPart_, position, table(equipment::kCommodityTable),
                                       table(equipment::kKindsTable)));
    return offer;
}

// The two marks tell the layouts which case they show: worn is "hasWear" 1 with "isBuy" 2, owned
// but not worn is 0 and 0, and a shop offer is 0 and 1. The summary is visible in each case, while
// the offer and worn sub-pages take turns.
void EquipmentPage::UpdateEquipment() {
    if (Dictionary* worn = wornPiece()) {
        worn->setText("hasWear", "1");
        worn->setText("isBuy", "2");
        fill(kSummaryTag, worn, true);
        fill(kOfferTag, worn, false);
        fill(kWornTag, worn, true);
        return;
    }
    // A Ref is needed here because buyOffer returns a new dictionary that nothing else holds yet;
    // a plain pointer to it would dangle.
    Ref<Dictionary> piece(ownedPiece());
    if (piece) {
        piece->setText("hasWear", "0");
        piece->setText("isBuy", "0");
    } else {
        piece = buyOffer();
    }
    fill(kSummaryTag, piece, true);
    fill(kOfferTag, piece, true);
    fill(kWornTag, piece, false);
}

// A hidden sub-page reloads nothing: it is filled while shown, then hidden. It keeps the
// piece as its data, as a row of a list does.
void EquipmentPage::fill(int tag, Dictionary* piece, bool visible) {
    auto* page = dynamic_cast<ui::SubPage*>(getChildByTag(tag));
    if (!page) return;
    page->setVisible(true);
    if (piece) {
        // The counts must be in the piece before reloadData, which draws the labels from it.
        countDetails(*piece);
        page->setDictValue(piece);
        page->reloadData(piece);
        // The label for no piece appears when the dictionary lacks "equipId", as with an offer for
        // which the shop tables gave nothing.
        if (engine::Node* none = page->getChildByTag(kNoPieceTag))
            none->setVisible(!piece->has("equipId"));
    }
    page->setVisible(visible);
}

void EquipmentPage::reloadControls(Dictionary* data) {
    PanelPage::reloadControls(data);
    // The sub-pages are filled after the base class has reloaded, so that the selected piece has
    // the last word over the page's general data.
    if (curDict_) UpdateEquipment();
}

}  // namespace game
