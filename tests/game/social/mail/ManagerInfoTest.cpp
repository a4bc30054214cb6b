// The manager profile by taps: the player's own from the hub's portrait, another manager's
// from the chat's name menu, its two halves, its mail button, the screens still to come,
// and what it leaves untouched of the data it was given.
#include <gtest/gtest.h>

#include <utility>

#include "MailFixture.h"
#include "engine/controls/Control.h"
#include "engine/core/Array.h"
#include "game/data/StaticGameData.h"
#include "game/social/chat/ChatLoaders.h"
#include "game/social/chat/ChatPopMenu.h"
#include "game/social/friends/FriendsTabPanel.h"
#include "game/social/profile/ManagerInfoPanel.h"
#include "protocol/ids/role.h"
#include "support/SceneSearch.h"
#include "support/TextDictionary.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/HeaderRule.h"

namespace mail_test {
namespace {

using game::ManagerInfoPanel;

// Helpers for a profile opened by a tap or directly. The page is looked up afresh on each call, so
// profile() is null until the window is there, and the helpers that read from it need an open
// profile.
class ProfileTest : public MailTest {
  protected:
    ManagerInfoPanel* profile() const {
        return dynamic_cast<ManagerInfoPanel*>(pageOf(ManagerInfoPanel::kLayout));
    }
    // Opens the profile as an opener that names the manager does.
    void openWith(engine::Ref<engine::Dictionary> root) {
        // The data goes in before the window is shown. A failed assertion leaves just this helper
        // and not the test that called it, so the test's own waits must notice that no profile
        // opened.
        auto window = ui::Panel::create(ManagerInfoPanel::kLayout);
        ASSERT_TRUE(window && window->getPage());
        window->getPage()->reloadControls(root);
        window->show();
    }
    // Needs an open profile that has a child with this tag; neither is checked here.
    bool shown(int tag) const { return profile()->getChildByTag(tag)->isVisible(); }
    std::string ownName() const {
        return game::StaticGameData::sharedInstance()->getManagerInfo()->text("managerName");
    }
};

TEST_F(ProfileTest, TheHubsPortraitOpensThePlayersOwnProfileWithHisPlayers) {
    // Counted before the profile opens, to compare at the end: the reply's keys must land in the
    // page's own dictionary and not in the cached one.
    const std::size_t keys = game::StaticGameData::sharedInstance()->getManagerInfo()->count();
    tap(hubButton("profile"));
    ASSERT_TRUE(arrived(msg::RoleInfo));
    EXPECT_EQ(lastBody(msg::RoleInfo)->text("roleId"), "1") << "by the cached manager's id";
    // The players come with the reply, so this key tells that the answer has reached the page. The
    // checks after it would otherwise read the data from before.
    ASSERT_TRUE(until([&] { return profile() && profile()->getRootDict()->has("players"); }));
    EXPECT_EQ(profile()->getRootDict()->text("isSelf"), "1");
    EXPECT_TRUE(until([&] { return shows("联盟  未加入"); }))
        << "the league window has the player in none at the start";
    EXPECT_TRUE(shows("这是你自己"));
    // Tags 10 and 20 make up the manager's half, 11 and 21 the players' half. Exactly one pair is
    // visible at a time, and the tabs swap them.
    EXPECT_TRUE(shown(10) && shown(20) && !shown(11) && !shown(21));
    // One rule: the page's own under the tabs, none of the window's under the title.
    const engine::Node* rule = window(ManagerInfoPanel::kLayout)->getChildByTag(ui::kHeaderRuleTag);
    EXPECT_TRUE(!rule || !rule->isVisible());
    EXPECT_TRUE(shown(31));
    shot("managerinfo");

    ASSERT_TRUE(tapText("球员阵容"));
    EXPECT_TRUE(!shown(10) && !shown(20) && shown(11) && shown(21));
    EXPECT_EQ(profile()->getChildByTag(30)->zOrder(), ManagerInfoPanel::kOnTopZ);
    EXPECT_TRUE(until([&] { return shows("陈子航"); }));
    const engine::Array* players = profile()->getRootDict()->array("players");
    ASSERT_TRUE(players);
    // The card is appended after the fourteen players, so it sits at index 14 and bears the
    // manager's own name.
    EXPECT_EQ(players->count(), 15u) << "the club's fourteen and the manager's own card";
    EXPECT_EQ(players->dictAt(14)->text("npcLastName"), ownName());
    shot("managerinfo_players");
    ASSERT_TRUE(tapText("经理信息"));
    EXPECT_TRUE(shown(10) && !shown(11));

    const engine::Dictionary* cached = game::StaticGameData::sharedInstance()->getManagerInfo();
    EXPECT_EQ(cached->count(), keys) << "the cached manager information stays as it was";
    EXPECT_FALSE(cached->has("players"));
}

// The opener gives nothing but the id, so the name in the writer has to come from the reply. That
// is why the test waits for the team's name before it taps the mail button; the writer then gets
// the manager's name, without the team's ending.
TEST_F(ProfileTest, ItsMailButtonOpensTheWriterAddressedToTheManager) {
    openWith(support::textDictionary({{"roleId", "9002"}}));
    ASSERT_TRUE(until([&] { return shows("银湾海燕队"); }));
    EXPECT_EQ(profile()->getRootDict()->text("isSelf"), "0");
    ASSERT_TRUE(tapText("写邮件"));
    ui::PanelPage* writer = pageOf("mail_part_wrtie");
    ASSERT_TRUE(writer);
    EXPECT_EQ(ui::configureOf(writer->getControlByName("send_name"))->getStringValue(),
              std::optional<std::string>("银湾海燕"));
    EXPECT_TRUE(profile()) << "the profile stays open";
}

// The menu is built directly and told its target before it is shown. The id set there, 9001, must
// be the one that the profile asks for, and as it is not the player's own id 1, isSelf becomes
// "0".
TEST_F(ProfileTest, TheChatsNameMenuOpensTheOtherManagersProfile) {
    game::registerChatLoaders();
    auto menu = ui::Panel::create("chat_lv3");
    auto* page = menu ? dynamic_cast<game::ChatPopMenu*>(menu->getPage()) : nullptr;
    ASSERT_TRUE(page);
    page->setTarget(9001, "赤岩猛犸");
    menu->show();
    frames(2);
    // The menu's own button: the hub has controls of that tag too.
    tap(support::findFirst(menu.get(), [](engine::Node* node) {
        return node->tag() == game::ChatPopMenu::kDetails &&
               dynamic_cast<engine::Control*>(node) != nullptr;
    }));
    ASSERT_TRUE(arrived(msg::RoleInfo));
    EXPECT_EQ(lastBody(msg::RoleInfo)->text("roleId"), "9001");
    EXPECT_TRUE(until([&] { return shows("赤岩猛犸队"); }));
    EXPECT_EQ(profile()->getRootDict()->text("isSelf"), "0");
}

// Two rules at once: without a roleId the managerId is sent, and an isSelf given by the opener is
// kept. Id 1 is the player's own and would give "1" if the page worked it out, as it does when
// opened from the portrait.
TEST_F(ProfileTest, AnOpenerThatSaysWhoseProfileItIsIsBelieved) {
    openWith(support::textDictionary({{"managerId", "1"}, {"isSelf", "0"}}));
    ASSERT_TRUE(arrived(msg::RoleInfo));
    EXPECT_EQ(lastBody(msg::RoleInfo)->text("roleId"), "1") << "the manager id stands in";
    ASSERT_TRUE(until([&] { return profile()->getRootDict()->has("players"); }));
    EXPECT_EQ(profile()->getRootDict()->text("isSelf"), "0");
}

// A refusal shows its reason as a toast and leaves the window open.
TEST_F(ProfileTest, AnUnknownManagerIsRefusedWithItsReason) {
    openWith(support::textDictionary({{"roleId", "4242"}}));
    EXPECT_TRUE(until([&] { return toastSays("角色ID错误"); }));
    EXPECT_TRUE(profile());
}

TEST_F(ProfileTest, TheManagersCardJoinsHisPlayersInACopyOfTheReply) {
    openWith(support::textDictionary({{"roleId", "9003"}}));
    // The server's own answer must be in before the handmade one is passed on, or it could arrive
    // later and replace the lists under test.
    ASSERT_TRUE(until([&] { return profile()->getRootDict()->has("players"); }));
    auto reply = support::textDictionary({{"managerName", "墨谷山猫"}});
    auto players = engine::Array::create(), card = engine::Array::create();
    players->add(support::textDictionary({{"npcLastName", "高天佑"}}));
    card->add(support::textDictionary({{"npcLastName", "墨谷山猫"}}));
    reply->set("players", players);
    reply->set("managerPlayer", card);
    // Calls the page's handler directly with a reply the test still holds, so both sides can be
    // compared: the page shows 1 + 1 = 2 players while the reply's list keeps its one.
    profile()->onSucceed(msg::RoleInfo, reply);
    EXPECT_EQ(players->count(), 1u) << "the reply other listeners see stays as it came";
    EXPECT_EQ(profile()->getRootDict()->array("players")->count(), 2u);

    // The second reply replaces the page's list and does not add to it: the count falls from 2 to
    // 1.
    reply->remove("managerPlayer");
    profile()->onSucceed(msg::RoleInfo, reply);
    EXPECT_EQ(profile()->getRootDict()->array("players")->count(), 1u) << "no card, no join";
}

TEST_F(ProfileTest, ItsFriendsAndTeamButtonsOpenTheFriendsWindowOnTheirTabs) {
    openWith(support::textDictionary({{"roleId", "1"}}));
    ASSERT_TRUE(until([&] { return profile()->getRootDict()->has("players"); }));
    // Finds the window by its type anywhere in the scene, and gives null while none is open.
    const auto friends = [&] {
        return dynamic_cast<game::FriendsTabPanel*>(findFirst(
            [](engine::Node* node) { return dynamic_cast<game::FriendsTabPanel*>(node); }));
    };
    // Each button is paired with the index of the tab it must open on, counted from 0. The profile
    // stays open below, so the second button can be tapped after the first window has gone.
    for (const auto& [button, tab] : {std::pair{"好友", 0}, std::pair{"组队", 2}}) {
        ASSERT_TRUE(tapText(button));
        ASSERT_TRUE(until([&] { return friends() != nullptr; })) << button;
        EXPECT_EQ(friends()->getNumCurTab(), tab) << button;
        // The frames let the closed window leave the scene. If it were still there, the next
        // round's wait would end at once on the old window and read the old tab.
        friends()->close(false);
        frames(20);
    }
}

}  // namespace
}  // namespace mail_test
