// The equipment page ("equipment_main", the club window's equipment tab): the club's
// players on the left; for the chosen player and part (1 jersey, 2 shoes, 3 wristband) the
// piece he wears, else the best piece the club owns for it, else the piece the exchange
// shop sells at once, with the buttons to equip, buy, change, strengthen and shop.
//
// The player's worn pieces (20737) and the club's pieces that fit him (20739) reach the page
// through a standing registration, so every refresh that the page or the change dialog
// sends redraws it; so do the exchange window's exchanges and buy-backs, after which the
// page asks for the player's pieces again. Keys it adds to the pieces it shows: "hasWear" ("1"
// worn) and "isBuy"
// ("2" worn, "0" owned, "1" offered by the shop).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

class EquipmentPage : public ui::PageOf<EquipmentPage> {
  public:
    static constexpr const char* kLayout = "equipment_main";
    static constexpr const char* kChangeLayout = "equipment_change";
    static constexpr const char* kStrengthenLayout = "equipent_qianghua";
    static constexpr const char* kChipLayout = "equipment_chip";
    // The sub-pages that show a piece: its summary, the offer, the worn piece's actions.
    static constexpr int kSummaryTag = 10, kOfferTag = 11, kWornTag = 12;
    // The child of a sub-page that tells there is no piece.
    static constexpr int kNoPieceTag = 20;
    static constexpr int kFirstPart = 1, kLastPart = 3, kInitialPart = 2;

    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    // A quick purchase changes the hub's figures, also once the player has moved on.
    std::function<void()> effectOutside(int command) override;
    // The sub-pages keep showing the part's piece whatever the base reloads.
    void reloadControls(engine::Dictionary* data) override;
    static const engine::SelectorTable<EquipmentPage> selectors;

    void pressPart(engine::Control* sender);
    void pressPlayer(engine::Control* sender);
    void pressShop(engine::Control* sender);
    void pressQuickbuy(engine::Control* sender);
    void pressQuickEquip(engine::Control* sender);
    void onChange(engine::Control* sender);
    void onEnhance(engine::Control* sender);
    void onChips(engine::Control* sender);

    // Shows the selected part's piece in the three sub-pages.
    void UpdateEquipment();

    int getSelectedPart() const { return selectedPart_; }
    int64_t getCurPlayerId() const { return curPlayerId_; }
    engine::Dictionary* getCurDict() const { return curDict_; }
    engine::Dictionary* getUserSingle() const { return userSingle_; }
    engine::Dictionary* getUserList() const { return userList_; }

  private:
    void onWornPieces(engine::Dictionary* reply);
    void onOwnedPieces(engine::Dictionary* reply);
    void refreshPlayer();
    engine::Dictionary* wornPiece() const;
    engine::Dictionary* ownedPiece() const;
    engine::Ref<engine::Dictionary> buyOffer() const;
    void fill(int tag, engine::Dictionary* piece, bool visible);
    void sendPiece(int id, engine::Control* sender);

    int selectedPart_ = kInitialPart;
    int64_t curPlayerId_ = 0;
    bool registered_ = false;
    engine::Ref<engine::Dictionary> curDict_;
    engine::Ref<engine::Dictionary> userSingle_;
    engine::Ref<engine::Dictionary> userList_;
};

using EquipmentPageLoader = ui::PageLoaderFor<EquipmentPage>;

}  // namespace game
