// The caddies from the mode picker: a capture, the practice server's hunter catching the
// manager in turn, his freedom bought and his revenge, each change still there after the
// next login.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "game/compete/caddy/CaddyListControl.h"
#include "game/compete/caddy/CaddyTabPanel.h"
#include "game/compete/picker/PickcardView.h"
#include "protocol/ids/arena.h"
#include "support/SceneSearch.h"
#include "ui/page/SubPage.h"
#include "ui/page/TabPanel.h"

namespace journeys {
namespace {

// Finds windows by their C++ type and tabs by tag, because the window's first tab changes with the
// manager's state and the window is rebuilt when he is freed.
class CaddyJourney : public ClientJourney {
  protected:
    // Needs the practice zone already chosen, since logIn() waits for its name. After a log out
    // the zone is not chosen again.
    void logInToTheHub() {
        logIn();
        ASSERT_TRUE(closeTheSignIn()) << "the day's sign-in comes up with the hub";
        play(3);
    }
    // Looks the node up afresh at each call and gives null when there is none, so no pointer is
    // kept while a window closes or is rebuilt.
    template <class T>
    T* onScene() const {
        return dynamic_cast<T*>(support::findFirst(
            engine::Director::instance().runningScene(),
            [](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
    }
    // The hub's arena button, the picker's caddy card: the window, its first tab shown.
    void openTheCaddies(const char* firstTab) {
        ASSERT_TRUE(tap("竞技场"));
        ASSERT_TRUE(until([&] { return onScene<game::PickcardView>() != nullptr; }));
        ASSERT_TRUE(
            tap(onScene<game::PickcardView>()->getChildByTag(game::PickcardView::kCaddyButton)));
        ASSERT_TRUE(until([&] { return onScene<game::CaddyTabPanel>() != nullptr; }));
        // The first tab's caption tells the two states apart: 我的球童 for a free manager, 我的主人 for
        // one who has been caught.
        ASSERT_TRUE(until([&] { return tabCaption(0) == firstTab; }));
    }
    std::string tabCaption(int index) const {
        auto* tabs = onScene<game::CaddyTabPanel>();
        // Tab tags count down from the first: tab 0 has kFirstTabTag and tab 2 has kFirstTabTag -
        // 2.
        auto* button = tabs ? dynamic_cast<engine::ControlButton*>(
                                  tabs->getChildByTag(ui::TabPanel::kFirstTabTag - index))
                            : nullptr;
        // Empty while the window or the tab is missing, so a wait on the caption goes on instead
        // of failing on a null pointer.
        return button ? button->titleForState(engine::ControlState::normal) : "";
    }
    void chooseTab(int index) {
        auto* tabs = onScene<game::CaddyTabPanel>();
        ASSERT_TRUE(tabs);
        ASSERT_TRUE(tap(tabs->getChildByTag(ui::TabPanel::kFirstTabTag - index)));
        play(1);
    }
    void closeTheCaddies() {
        auto* tabs = onScene<game::CaddyTabPanel>();
        ASSERT_TRUE(tabs && tap(tabs->getCloseButton()));
        ASSERT_TRUE(until([&] { return onScene<game::CaddyTabPanel>() == nullptr; }));
    }
    // The button of the target's row in the target list.
    bool tapInRowOf(std::string_view target, std::string_view title) {
        // The same button title can stand on several rows, so the row is found first, as a visible
        // SubPage showing the target's name, and the button is then looked for inside it. False
        // when either is missing; it does not wait, so callers first wait for the name to show.
        engine::Node* row = support::findFirst(
            engine::Director::instance().runningScene(), [&](engine::Node* node) {
                return dynamic_cast<ui::SubPage*>(node) && node->isVisible() &&
                       support::findFirst(
                           node, [&](engine::Node* n) { return support::showsText(n, target); });
            });
        return row && tap(support::findFirst(row, [&](engine::Node* node) {
                   return support::showsText(node, title) && node->isVisible();
               }));
    }
    // The name on a caddy's card in the grid.
    bool holds(std::string_view name) const {
        // Searches the grid alone, because the same name also appears in the target list.
        auto* grid = onScene<game::CaddyListControl>();
        return grid && support::findFirst(grid, [&](engine::Node* node) {
                   return support::showsText(node, name) && node->isVisible();
               });
    }
};

TEST_F(CaddyJourney, ACaptureIsAnsweredAndAvengedAfterTheFreedomIsBought) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logInToTheHub();
    openTheCaddies("我的球童");
    ASSERT_TRUE(until([&] { return shows("黑曜狼王抓获了蓝湾飞鱼"); })) << "the news";

    chooseTab(1);
    ASSERT_TRUE(until([&] { return shows("蓝湾飞鱼"); }));
    ASSERT_TRUE(tapInRowOf("蓝湾飞鱼", "抓捕"));
    ASSERT_TRUE(until([&] { return shows("开始抓捕"); }));
    ASSERT_TRUE(tap("开始抓捕"));
    ASSERT_TRUE(until([&] { return server->count(msg::ArenaFight) == 1; }));
    EXPECT_EQ(lastField(msg::ArenaFight, "objectId"), "2201");
    // Capture and revenge go out as the same message and differ by type: 2 here, 4 for the revenge
    // below.
    EXPECT_EQ(lastField(msg::ArenaFight, "type"), "2");
    ASSERT_TRUE(until([&] { return !shows("开始抓捕"); })) << "the capture page closes";
    chooseTab(0);
    ASSERT_TRUE(until([&] { return holds("蓝湾飞鱼"); })) << "the new caddy in his slot";
    shot("caddy_captured");
    closeTheCaddies();

    // The hunter answered the capture: after the next login the window opens on him.
    logOut();
    logInToTheHub();
    // Taken before the window opens, so that the wait for masters + 1 counts just the request this
    // opening makes.
    const std::size_t masters = server->count(msg::ArenaShowMaster);
    openTheCaddies("我的主人");
    ASSERT_TRUE(until([&] { return server->count(msg::ArenaShowMaster) == masters + 1; }));
    EXPECT_TRUE(until([&] { return server->count(msg::ArenaShowMyInfo) > 0; }));
    ASSERT_TRUE(until([&] { return shows("黑曜狼王") && shows("赎身"); }));
    shot("caddy_enslaved");
    ASSERT_TRUE(tap("赎身"));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return server->count(msg::ArenaFreedom) == 1; }));
    // The caption changes only once the window has its free manager's tabs, so tab 2 must not be
    // chosen before this.
    ASSERT_TRUE(until([&] { return tabCaption(0) == "我的球童"; })) << "rebuilt, free";

    chooseTab(2);
    ASSERT_TRUE(until([&] { return shows("黑曜狼王") && shows("复仇"); }));
    ASSERT_TRUE(tapInRowOf("黑曜狼王", "复仇"));
    ASSERT_TRUE(tap("立即复仇"));
    // The capture was the first fight, and the server's count goes on over the login, so the
    // revenge is the second.
    ASSERT_TRUE(until([&] { return server->count(msg::ArenaFight) == 2; }));
    EXPECT_EQ(lastField(msg::ArenaFight, "objectId"), "2301");
    EXPECT_EQ(lastField(msg::ArenaFight, "type"), "4");
    ASSERT_TRUE(until([&] { return !shows("立即复仇"); })) << "the revenge page closes";
    closeTheCaddies();

    logOut();
    logInToTheHub();
    // Opening on 我的球童 already shows that the freedom outlasted the login; the grid then has to
    // hold both the captured manager and the former master.
    openTheCaddies("我的球童");
    EXPECT_TRUE(until([&] { return holds("蓝湾飞鱼") && holds("黑曜狼王"); }));
    shot("caddy_avenged");
}

}  // namespace
}  // namespace journeys
