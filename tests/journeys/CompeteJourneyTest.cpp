// From the hub into a fight: the arena through the mode picker, and the world challenge,
// each ending on its match played on the court.
#include <gtest/gtest.h>

#include <string>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/compete/picker/PickcardView.h"
#include "game/hub/MainPanel.h"
#include "game/match/views/MatchScene.h"
#include "protocol/ids/arena.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/challenge.h"
#include "support/SceneSearch.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

// Plays two fights by tapping and then checks three things: the request the server received, the
// texts that come back, and the match scene that opens. Both tests enter through startAtTheHub(),
// and each tap relies on the screen opened by the step before, so the steps can't be reordered one
// by one. Controls without a text are found by pickerCard() and closeButton(), which search the
// running scene afresh on each call and so can be polled inside until().
constexpr const char* kServer = "练习一区 星光球馆";

class CompeteJourney : public ClientJourney {
  protected:
    // The role has to be on the server before the login asks for it. The function returns void
    // because ASSERT_TRUE needs that.
    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        ASSERT_TRUE(tap("选择服务器"));
        ASSERT_TRUE(tap(kServer));
        ASSERT_TRUE(until([&] { return shows(kServer); }));
        ASSERT_TRUE(tap("开始游戏"));
        // Waiting for a text as well as the panel means the hub has been filled, not merely
        // created.
        ASSERT_TRUE(
            until([&] { return game::MainPanel::curMainPanel() != nullptr && shows("386W"); }));
        ASSERT_TRUE(closeTheSignIn());
        play(3);  // the first start's toast has gone
    }
    // Null both while no picker is on the scene and when it has no child with that tag; tap()
    // answers false to null.
    engine::Node* pickerCard(int tag) const {
        auto* picker = dynamic_cast<game::PickcardView*>(support::findFirst(
            engine::Director::instance().runningScene(),
            [](engine::Node* node) { return dynamic_cast<game::PickcardView*>(node) != nullptr; }));
        return picker ? picker->getChildByTag(tag) : nullptr;
    }
    // Matches the panel's name against the layout. Null also serves as the sign that the window
    // has gone.
    engine::Node* closeButton(std::string_view layout) const {
        auto* window = dynamic_cast<ui::Panel*>(support::findFirst(
            engine::Director::instance().runningScene(), [&](engine::Node* node) {
                auto* panel = dynamic_cast<ui::Panel*>(node);
                return panel && panel->getPanelName() == layout;
            }));
        return window ? window->getChildByTag(ui::kCloseButtonTag) : nullptr;
    }
};

TEST_F(CompeteJourney, AnArenaFightStartsItsCoolDownAndItsReplayPlaysOnTheCourt) {
    startAtTheHub();
    ASSERT_TRUE(tap("竞技场"));
    // tap() on a node doesn't wait as tap() on a text does, so the card has to be there first.
    ASSERT_TRUE(until([&] { return pickerCard(game::PickcardView::kArenaButton) != nullptr; }));
    ASSERT_TRUE(until([&] { return shows("剩余抓捕 3 次"); }));
    shot("mode_picker");
    ASSERT_TRUE(tap(pickerCard(game::PickcardView::kArenaButton)));
    ASSERT_TRUE(until([&] { return shows("赤岩猛犸") && shows("胜 墨谷山猫 86:79"); }));
    shot("arena");

    // find() takes the topmost node with this text, which is the one in the last row.
    ASSERT_TRUE(tap("挑战"));
    ASSERT_TRUE(until([&] { return server->count(msg::ArenaFight) == 1; }));
    EXPECT_EQ(lastField(msg::ArenaFight, "objectId"), "2105");  // the last row
    // The count may already have lost a second by the frame that looks at it.
    ASSERT_TRUE(until([&] { return shows("00:10:00") || shows("00:09:59"); }));
    ASSERT_TRUE(tap("清除冷却"));
    ASSERT_TRUE(until([&] { return findContaining("需要10券"); }));
    // Declining leaves the cool-down running, which the reopened arena is checked for below.
    ASSERT_TRUE(tap("取 消"));

    // Opened again, the arena still counts the fight's cool-down down.
    ASSERT_TRUE(tap(closeButton("arena_main")));
    // Without this wait, texts of the closing window could pass for those of the reopened one.
    ASSERT_TRUE(until([&] { return closeButton("arena_main") == nullptr; }));
    ASSERT_TRUE(tap("竞技场"));
    ASSERT_TRUE(until([&] { return pickerCard(game::PickcardView::kArenaButton) != nullptr; }));
    ASSERT_TRUE(tap(pickerCard(game::PickcardView::kArenaButton)));
    ASSERT_TRUE(until([&] { return shows("赤岩猛犸") && shows("回放"); }));
    // Accepts the first minute of the countdown: 00:09:41 matches, 00:08:59 doesn't.
    EXPECT_TRUE(until([&] { return findContaining("00:09:") || shows("00:10:00"); }));

    // A line of the log plays its match on the court.
    ASSERT_TRUE(tap("回放"));
    ASSERT_TRUE(until([&] { return server->count(msg::BattleReport) == 1; }));
    EXPECT_EQ(lastField(msg::BattleReport, "reportType"), "400");
    ASSERT_TRUE(until([] { return game::match::MatchScene::curMatchScene() != nullptr; }));
    play(2);
    shot("arena_replay");
}

TEST_F(CompeteJourney, AWorldChallengeFightIsPlayedOnTheCourt) {
    startAtTheHub();
    ASSERT_TRUE(tap("世界挑战"));
    ASSERT_TRUE(until([&] { return shows("金城雄狮") && shows("阵地战"); }));
    shot("world_challenge");
    ASSERT_TRUE(tap("出 战"));
    // The request is waited for first, as lastField() is empty until one has arrived.
    ASSERT_TRUE(until([&] { return server->count(msg::ChallengeFight) == 1; }));
    EXPECT_EQ(lastField(msg::ChallengeFight, "teamId"), "8");
    EXPECT_EQ(lastField(msg::ChallengeFight, "challengeId"), "3");
    ASSERT_TRUE(until([] { return game::match::MatchScene::curMatchScene() != nullptr; }));
    play(2);
    shot("world_challenge_match");

    // The club stays beaten: the stage now leads with the next one.
    ASSERT_TRUE(until([&] { return shows("青崖仙鹤"); }));
    shot("world_challenge_after_fight");
}

}  // namespace
}  // namespace journeys
