// The elite instances as a player meets them: from the mode picker to the first instance, a
// sweep of its beaten teams that is still running after logging out and in, finished at once
// and claimed, a reset, and a fight against the next team played on the court.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/compete/picker/PickcardView.h"
#include "game/hub/MainPanel.h"
#include "game/match/views/MatchScene.h"
#include "protocol/ids/elite.h"
#include "support/SceneSearch.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

class EliteInstanceJourney : public ClientJourney {
  protected:
    void openTheInstances() {
        ASSERT_TRUE(tap("竞技场"));
        ASSERT_TRUE(until([&] { return eliteCard() != nullptr; }));
        ASSERT_TRUE(tap(eliteCard()));
        ASSERT_TRUE(until([&] { return shows("第1章  新秀试炼") && shows("碧湖飞燕"); }));
        settle();
    }
    engine::Node* eliteCard() const {
        auto* picker = dynamic_cast<game::PickcardView*>(support::findFirst(
            engine::Director::instance().runningScene(),
            [](engine::Node* node) { return dynamic_cast<game::PickcardView*>(node) != nullptr; }));
        return picker ? picker->getChildByTag(game::PickcardView::kEliteButton) : nullptr;
    }
    // The fight button on the card of that team.
    engine::Node* fightButtonOf(std::string_view team) const {
        engine::Node* name = find(team);
        return name ? support::findFirst(
                          name->parent(),
                          [](engine::Node* node) { return support::showsText(node, "挑 战"); })
                    : nullptr;
    }
};

TEST_F(EliteInstanceJourney, ASweepOutlastsALogoutIsClaimedAndTheNextTeamIsFoughtOnTheCourt) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logIn();
    ASSERT_TRUE(closeTheSignIn());
    play(3);  // the first start's toast has gone
    openTheInstances();
    EXPECT_EQ(lastField(msg::EliteList, "eliteId"), "0");
    EXPECT_TRUE(shows("已击败 3/5") && shows("下一个对手"));

    ASSERT_TRUE(tap("扫 荡"));
    ASSERT_TRUE(until([&] { return shows("开始扫荡") && shows("3 支") && shows("中级训练卡"); }));
    shot("elite_sweep_setup");
    ASSERT_TRUE(tap("开始扫荡"));
    ASSERT_TRUE(until([&] { return server->count(msg::EliteTrain) == 1; }));
    EXPECT_EQ(lastField(msg::EliteTrain, "eliteId"), "1");
    ASSERT_TRUE(until([&] { return shows("正在扫荡 青岚猎豹..."); }));
    EXPECT_GE(server->count(msg::EliteAutoInfo), 1u);

    // After logging out and in, the instance opens on its sweep.
    ASSERT_TRUE(tap(window("elitefuben_saodang_2")->getCloseButton()));
    ASSERT_TRUE(tap(window("elitefuben_main")->getCloseButton()));
    logOut();
    logIn();
    ASSERT_TRUE(closeTheSignIn());
    openTheInstances();
    ASSERT_TRUE(until([&] { return window("elitefuben_saodang_2") && shows("立即完成"); }));

    ASSERT_TRUE(tap("立即完成"));
    ASSERT_TRUE(until([&] { return findContaining("立即完成需要6球券"); }));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return shows("扫荡已完成"); }));
    shot("elite_sweep_done");
    ASSERT_TRUE(tap("领取奖励"));
    ASSERT_TRUE(until([&] { return server->count(msg::EliteAutoGetReward) == 1; }));
    EXPECT_EQ(lastField(msg::EliteAutoGetReward, "eliteId"), "1");
    ASSERT_TRUE(until([&] { return findContaining("您获得了初级训练卡"); }));
    EXPECT_EQ(window("elitefuben_saodang_2"), nullptr);
    ASSERT_TRUE(until([&] { return shows("今日已挑战"); }));
    settle(3);  // the toast goes

    ASSERT_TRUE(tap("重 置"));
    ASSERT_TRUE(until([&] { return findContaining("重置需要200球券"); }));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return shows("1 次") && !shows("今日已挑战"); }));

    ASSERT_TRUE(tap(fightButtonOf("碧湖飞燕")));
    ASSERT_TRUE(until([&] { return server->count(msg::EliteFight) == 1; }));
    EXPECT_EQ(lastField(msg::EliteFight, "teamId"), "10014");
    ASSERT_TRUE(until([] { return game::match::MatchScene::curMatchScene() != nullptr; }));
    play(2);
    shot("elite_instance_match");
}

}  // namespace
}  // namespace journeys
