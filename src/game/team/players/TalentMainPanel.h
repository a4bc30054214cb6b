// The talent page ("talent_main"): the club's players in a list, and the chosen player's
// talent with its grade, level and picture, the items and tickets its next level costs and
// the attributes it raises. The player upgrades the talent with items or, from VIP level 7,
// with tickets, and opens the talent shop from here.
//
// The page takes every reply itself: the club's list (2049, its command) becomes its own
// copy, each player with his talent's "_num", "_sign" and "canup"; the chosen player's
// fields are copied into it and his talent (16641) completes it. An answer is shown only
// for the player it was asked for, so a quick second choice never shows the first one's.
#pragma once

#include <string>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"

namespace game {

class TalentMainPanel : public ui::PageOf<TalentMainPanel> {
  public:
    // The children that only a manager above this VIP level sees: the ticket upgrade.
    static constexpr int kTicketUpgradeTags[] = {1001, 1002};
    static constexpr int kTicketUpgradeVip = 6;
    // The player list, which keeps its scroll position while a player's talent comes in.
    static constexpr const char* kListName = "_list";

    int Callback(int tag, engine::Dictionary* reply, int result) override;
    // A talent raised changes the hub's figures and the club's list, also once the page has
    // closed.
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<TalentMainPanel> selectors;

    // A player chosen in the list: his fields and his talent's.
    void segmentedButtonAction(engine::Control* sender) override;
    void onUpgrade(engine::Control* sender);
    void onUpgrade2(engine::Control* sender);
    void acceptUpgrade2(engine::Object* sender);
    void onOpenShop(engine::Control* sender);

    int getSelectedIndex() const { return selectedIndex_; }
    bool getIsSelected() const { return selected_; }
    int getSelectCount() const { return selectCount_; }
    void setSelectCount(int count) { selectCount_ = count; }

  private:
    void onReply(int tag, engine::Dictionary& reply);
    void onPlayerList(engine::Dictionary& reply);
    void onTalentInfo(const engine::Dictionary& reply);
    void onUpgraded();
    void showTicketUpgrade();
    void choose(const engine::Dictionary& player);
    void forgetTheLastAnswer(engine::Dictionary& root);
    void askTalentOf(const std::string& playerId);
    void upgrade(const std::string& playerId, const char* useTicket, engine::Control* sender);
    void reloadAllButTheList();

    int selectedIndex_ = 0;
    bool selected_ = false;
    int selectCount_ = 0;
};

using TalentMainPanelLoader = ui::PageLoaderFor<TalentMainPanel>;

}  // namespace game
