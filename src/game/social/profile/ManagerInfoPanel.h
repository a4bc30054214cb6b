// A manager's profile ("managerinfo"): the player's own, from the hub's portrait, or another
// manager's, from the chat, the friends and the friend team. It asks for the manager's role
// data and players (1285) by the id its opener put in its root, shows his club on one half
// and his players on the other, and leads on to the rankings, the friends, the friend team
// and a mail to him. It keeps a copy of what it was given, so the opener's data (the
// player's cached manager information above all) stays as it was.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class ManagerInfoPanel : public ui::PageOf<ManagerInfoPanel> {
  public:
    static constexpr std::string_view kLayout = "managerinfo";
    // The halves: nodes 10 and 20 with segment 0, 11 and 21 with segment 1; 30 and 31 on top.
    static constexpr int kClubHalf[] = {10, 20}, kPlayersHalf[] = {11, 21}, kOnTop[] = {30, 31};
    static constexpr int kOnTopZ = 6;

    void reloadControls(engine::Dictionary* data) override;
    void segmentedButtonAction(engine::Control* sender) override;
    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<ManagerInfoPanel> selectors;

    void showRankingList(engine::Control* sender);
    void showFriendsPanel(engine::Control* sender);
    void showTeamPanel(engine::Control* sender);
    void sendMail(engine::Control* sender);
};

using ManagerInfoPanelLoader = ui::PageLoaderFor<ManagerInfoPanel>;

}  // namespace game
