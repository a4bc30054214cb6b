// The friend team, the third tab of the friends window ("friend_team"): three seats, the
// player's friend team or the player alone, each seat showing what the player may do with
// it. A member opens his manager profile, an empty seat the invitation. The page asks again
// after each confirmed team command and whenever a friend-team push arrives.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class FriendTeamPanel : public ui::PageOf<FriendTeamPanel> {
  public:
    static constexpr std::string_view kLayout = "friend_team";
    static constexpr std::string_view kProfileLayout = "managerinfo";
    static constexpr std::string_view kInviteLayout = "common_lv3_addteammate";

    void alertPanelDidFinishAndClose(engine::Object* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<FriendTeamPanel> selectors;

    void memberPositionTapped(engine::Control* grid);
    // A seat's team command whose question names the seat's manager, escaped for the markup.
    void askAboutMember(engine::Control* sender);
};

using FriendTeamPanelLoader = ui::PageLoaderFor<FriendTeamPanel>;

}  // namespace game
