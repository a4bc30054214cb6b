// The liveness tab of the sign-in window against the practice server: a reward taken, and
// each task's jump to where it is done, a tab window's on its tab through the shell's opener.
#include <gtest/gtest.h>

#include "game/economy/EconomyFixture.h"
#include "game/economy/signin/LivenessPage.h"
#include "game/shell/ScreenOpener.h"
#include "game/team/players/PlayersLoaders.h"
#include "protocol/ids/guild_craft.h"
#include "protocol/ids/liveness.h"
#include "support/FrozenDay.h"
#include "support/TextDictionary.h"
#include "ui/page/TabItem.h"
#include "ui/page/TabPanel.h"
#include "ui/widgets/CcbButton.h"

namespace economy_test {
namespace {

class LivenessTest : public EconomyTest {
  protected:
    game::LivenessPage* openLiveness() {
        openSignIn();
        tap(findText("活跃度"));
        ui::Panel* tabs = window("activity_active");
        return tabs ? dynamic_cast<game::LivenessPage*>(tabs->getPage()) : nullptr;
    }
    const support::FrozenDay day_{{2026, 3, 4}};
};

TEST_F(LivenessTest, TheLivenessTabTakesARewardAndJumpsToATask) {
    ASSERT_TRUE(openHub());
    openSignIn();
    tap(findText("活跃度"));
    ASSERT_TRUE(arrived(msg::LivenessList));
    ASSERT_TRUE(until([&] { return findText("40/100") != nullptr; }));
    EXPECT_TRUE(findText("球童捕获"));
    EXPECT_FALSE(findText("登录游戏"));  // the second task is never shown
    tap(inRowOf("20 活跃", "领取"));
    ASSERT_TRUE(arrived(msg::LivenessReward));
    EXPECT_EQ(lastField(msg::LivenessReward, "rewardId"), "1");
    ASSERT_TRUE(arrived(msg::LivenessList, 2));
    ASSERT_TRUE(until([&] { return findText("已领取") != nullptr; }));
    std::printf("shot: %s\n", shot("liveness_960x640").c_str());

    tap(findText("每日签到"));  // done already: nothing
    frames(3);
    EXPECT_TRUE(window("activity_active"));
    log.clear();
    tap(findText("球童捕获"));
    frames(3);
    EXPECT_TRUE(window("caddy_mycaddy"));
    EXPECT_FALSE(window("activity_active"));
}

// Unknown jumps are logged; the club window opens on the tab its task names.
TEST_F(LivenessTest, EachLivenessTaskJumpsWhereItIsDone) {
    game::registerPlayersLoaders();
    ASSERT_TRUE(openHub());
    struct Case {
        const char* navigation;
        const char* logged;
    };
    for (const Case c : {Case{"99", "navigation = 99."}}) {
        game::LivenessPage* page = openLiveness();
        ASSERT_TRUE(page);
        auto task = ui::CcbButton::create();
        task->setDictValue(support::textDictionary({{"navigation", c.navigation}}));
        log.clear();
        page->btn_OpenPanel(task);
        frames(2);
        EXPECT_TRUE(logged(c.logged)) << c.navigation;
        EXPECT_FALSE(window("activity_active")) << c.navigation;
    }
    for (auto [navigation, opened] :
         {std::pair{"11", "kingchallenge"}, {"1", "activity_sponsorship"}}) {
        game::LivenessPage* page = openLiveness();
        ASSERT_TRUE(page);
        auto task = ui::CcbButton::create();
        task->setDictValue(support::textDictionary({{"navigation", navigation}}));
        page->btn_OpenPanel(task);
        frames(2);
        EXPECT_TRUE(window(opened)) << navigation;
        EXPECT_FALSE(window("activity_active")) << navigation;
        if (ui::Panel* shown = window(opened)) shown->close(false);
        frames();
    }
    for (auto [navigation, tab] : {std::pair{"6", 0}, {"2", 1}, {"8", 2}}) {
        game::LivenessPage* page = openLiveness();
        ASSERT_TRUE(page);
        auto task = ui::CcbButton::create();
        task->setDictValue(support::textDictionary({{"navigation", navigation}}));
        page->btn_OpenPanel(task);
        frames(2);
        // The club window goes by the name of the tab it shows.
        auto* club = dynamic_cast<ui::TabPanel*>(findFirst(
            [](engine::Node* node) { return dynamic_cast<ui::TabPanel*>(node) != nullptr; }));
        ASSERT_TRUE(club) << navigation;
        EXPECT_EQ(club->getNumCurTab(), tab) << navigation;
        club->close(false);
        frames();
    }
    game::LivenessPage* page = openLiveness();
    ASSERT_TRUE(page);
    auto elite = ui::CcbButton::create();
    elite->setDictValue(support::textDictionary({{"navigation", "10"}}));
    page->btn_OpenPanel(elite);
    frames(2);
    ASSERT_TRUE(window("elite_main")) << "the elite match opens";
    window("elite_main")->close(false);
    frames();
    page = openLiveness();
    ASSERT_TRUE(page);
    auto guildWar = ui::CcbButton::create();
    guildWar->setDictValue(support::textDictionary({{"navigation", "13"}}));
    const std::size_t asked = server->count(msg::GuildCraftCheck);
    page->btn_OpenPanel(guildWar);
    EXPECT_TRUE(arrived(msg::GuildCraftCheck, asked + 1)) << "the hub asks for the guild war";
}

// A tab window made in code, once built, is known to the opener by its first page's layout
// and opens on the tab asked for; a tab it does not have leaves it on its first.
TEST_F(LivenessTest, TheOpenerLandsATabWindowOnItsTab) {
    ASSERT_TRUE(openHub());
    constexpr const char* kWindow = "signin_window";
    game::registerTabWindow(kWindow, [] {
        auto tabs = engine::Array::create();
        tabs->add(ui::TabItem::create("签到", "activity_signin"));
        tabs->add(ui::TabItem::create("活跃度", "activity_active"));
        return ui::TabPanel::create(tabs);
    });
    auto* opened = dynamic_cast<ui::TabPanel*>(game::openScreen(kWindow, 1));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->getNumCurTab(), 1);
    EXPECT_TRUE(dynamic_cast<game::LivenessPage*>(opened->getPage()));
    EXPECT_TRUE(arrived(msg::LivenessList));
    opened->close(false);
    frames();

    log.clear();
    opened = dynamic_cast<ui::TabPanel*>(game::openScreen(kWindow, 2));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->getNumCurTab(), 0);
    EXPECT_TRUE(logged("screen \"signin_window\" has no tab 2"));
    opened->close(false);
    frames();

    // Forgotten, the name is a layout's again: a plain window, without a page as there is none.
    game::registerTabWindow(kWindow, {});
    ui::Panel* plain = game::openScreen(kWindow, 1);
    EXPECT_FALSE(dynamic_cast<ui::TabPanel*>(plain));
    if (plain) plain->close(false);
}

}  // namespace
}  // namespace economy_test
