// The escort map from the activity hub's menu: the figures and the balloons it asks for,
// their drift on the action timer, a robbery with its replay and report, the filters, the
// speed-ups' paths, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/compete/escort/EscortFixture.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/mascot.h"
#include "protocol/ids/mascot_escort.h"
#include "support/MessageJson.h"
#include "support/TextDictionary.h"
#include "ui/page/WindowStack.h"

namespace compete_test {
namespace {

using game::MascotMainPanel;

// The practice map: six other managers' mascots on a route of 420 points; the player
// (manager 1, level 62) runs none.
constexpr float kRoute = 420;

class EscortMapTest : public EscortTest {
  protected:
    // Pairs of balloons whose buttons meet, by their managers.
    std::vector<std::string> balloonsOnOneAnother(MascotMainPanel& map) const {
        std::vector<std::pair<std::string, engine::Rect>> buttons;
        for (const auto& child : map.balloonLayer()->children())
            if (auto* card = dynamic_cast<ui::CustomCard*>(child.get()))
                buttons.emplace_back(card->getDict()->text("managerId"),
                                     ui::boxOnRoot(*balloonButton(card), *map.balloonLayer()));
        std::vector<std::string> met;
        for (std::size_t a = 0; a < buttons.size(); ++a)
            for (std::size_t b = a + 1; b < buttons.size(); ++b)
                if (const engine::Rect both = buttons[a].second.intersection(buttons[b].second);
                    both.width > 0 && both.height > 0)
                    met.push_back(buttons[a].first + " and " + buttons[b].first);
        return met;
    }
};

TEST_F(EscortMapTest, TheMapAsksForItsFiguresAndDrawsEveryRunningMascotWhereItsRunStands) {
    MascotMainPanel* map = openMap();
    ASSERT_TRUE(map);
    for (int id : {msg::EnterShipDart, msg::GetShipDarterList, msg::MascotList, msg::RobHistory})
        EXPECT_TRUE(arrived(id)) << id;
    const engine::Dictionary* root = map->getRootDict();
    EXPECT_EQ(root->text("grabLeft"), "3");
    EXPECT_EQ(root->text("runLeft"), "2");
    EXPECT_EQ(root->text("blueGem"), "12");
    EXPECT_EQ(root->text("BalloonNums"), "6");
    EXPECT_EQ(map->getMascotCnt(), 6);
    ui::CustomCard* eagle = balloon(map, "2101");
    ASSERT_TRUE(eagle);
    EXPECT_NEAR(eagle->position().x, kRoute * 40 / 600, 0.5);
    EXPECT_EQ(eagle->getDict()->text("b"), "30") << "a manager above the player's level";
    EXPECT_EQ(balloon(map, "2102")->getDict()->text("r"), "1") << "one below it";
    EXPECT_FALSE(eagle->getCellContent()->getChildByTag(MascotMainPanel::kOwnMarker)->isVisible());
    EXPECT_EQ(root->array("reports")->dictAt(0)->text("managerName"),
              "<font color='#27408B'>沙城骆驼经理</font>");
    EXPECT_EQ(balloonsOnOneAnother(*map), std::vector<std::string>{});
    shot("mascot_main");

    waitSeconds(100);
    EXPECT_NEAR(eagle->position().x, kRoute * 140 / 600, 0.5) << "a hundred seconds on";
    EXPECT_EQ(balloonsOnOneAnother(*map), std::vector<std::string>{}) << "where their paths go";
    EXPECT_FALSE(balloon(map, "2106")) << "the last one reached the finish";
    EXPECT_EQ(map->getMascotCnt(), 5);
    EXPECT_EQ(map->getRootDict()->text("mascotCnt"), "5");
}

// A hurried balloon takes a lane where nothing stands ahead of it: it passes no balloon. Where
// every lane has one ahead, it waits behind the one ahead and keeps its pace to the end.
TEST_F(EscortMapTest, AHurriedBalloonPassesNoneInItsLane) {
    MascotMainPanel* map = openMap();
    ASSERT_TRUE(map);
    map->balloonLayer()->setContentSize({1000, 300});
    // Draws the list of runs (manager, seconds run) afresh and hurries manager 4005.
    const auto hurry = [&](std::vector<std::pair<int, int>> runs) {
        map->removeAllBalloon();
        std::string entries;
        for (const auto& [manager, run] : runs)
            entries += (entries.empty() ? "" : ",") + std::string(R"({"managerId": )") +
                       std::to_string(manager) + R"(, "managerName": "试跑", "mascotId": 1,
                       "level": 1, "isRunTime": )" +
                       std::to_string(run) + "}";
        auto list = support::messageJson(R"({"data": [)" + entries + "]}");
        map->onSucceed(msg::GetShipDarterList, list.get());
        auto notice = support::textDictionary({{"managerId", "4005"}, {"moneyTime", "600"}});
        map->onSucceed(msg::SpeedUpNT, notice.get());
    };
    const auto passesNone = [&](int frames) {
        for (int step = 0; step < frames; ++step) {
            engine::Director::instance().stepFrame(0.1f);
            EXPECT_EQ(balloonsOnOneAnother(*map), std::vector<std::string>{}) << step;
        }
    };

    // One far ahead, three at the start, and the hurried one: it starts in the lane of the
    // one ahead, where there is most room, and moves to a free lane.
    hurry({{4001, 300}, {4002, 0}, {4003, 0}, {4004, 0}, {4005, 120}});
    ui::CustomCard* hurried = balloon(map, "4005");
    ASSERT_TRUE(hurried);
    EXPECT_NE(hurried->position().y, balloon(map, "4001")->position().y);
    passesNone(19);
    EXPECT_GT(hurried->position().x, 900) << "still hurried to the end";

    // One ahead in every lane: the hurried one stays in its lane, where the one ahead stands
    // farthest, catches it up and goes on at its pace.
    hurry({{4001, 300}, {4002, 360}, {4003, 420}, {4004, 240}, {4005, 120}});
    // Kept, so that they can be asked where they stood once gone.
    const engine::Ref<ui::CustomCard> last(balloon(map, "4005")), ahead(balloon(map, "4003"));
    ASSERT_TRUE(last && ahead);
    ASSERT_EQ(last->position().y, ahead->position().y);
    passesNone(30);
    const float behind = ahead->position().x - last->position().x;
    EXPECT_GT(behind, 0) << "behind the one ahead";
    EXPECT_LT(behind, 200) << "caught up with it";
    passesNone(50);
    EXPECT_NEAR(ahead->position().x - last->position().x, behind, 0.5) << "at its pace";
    for (int second = 0; second < 200 && balloon(map, "4005"); ++second)
        engine::Director::instance().stepFrame(1);
    EXPECT_FALSE(balloon(map, "4005")) << "to the end, after the one ahead";
    EXPECT_FALSE(balloon(map, "4003"));
}

// What is left of each count is its most less what was done, whatever ints the server sends.
TEST_F(EscortMapTest, TheCountsLeftHoldWhatAnyIntsTheServerSendsLeave) {
    MascotMainPanel* map = openMap();
    ASSERT_TRUE(map);
    auto entry = support::messageJson(R"({"grabNum": -2147483648, "grabNumMax": 2147483647,
        "helpNum": 2147483647, "helpNumMax": -2147483648, "runNum": 1, "runNumMax": 3})");
    map->onSucceed(msg::EnterShipDart, entry.get());
    const engine::Dictionary* root = map->getRootDict();
    EXPECT_EQ(root->text("grabLeft"), "4294967295");
    EXPECT_EQ(root->text("helpLeft"), "-4294967295");
    EXPECT_EQ(root->text("runLeft"), "2");
}

TEST_F(EscortMapTest, ARobberyIsSentPlayedOnTheCourtAndReportedForFiveSeconds) {
    MascotMainPanel* map = openMap();
    ASSERT_TRUE(map);
    tap(balloonButton(balloon(map, "2102")));
    ASSERT_TRUE(until([&] { return window("mascot_lv3_rob") != nullptr; }));
    frames(2);
    EXPECT_TRUE(findText("蓝湾飞鱼经理"));
    EXPECT_TRUE(findText("已被抢夺 0/2 次"));
    shot("mascot_lv3_rob");
    const std::size_t entries = count(msg::EnterShipDart);
    tap(button("抢 夺"));
    ASSERT_TRUE(arrived(msg::Rob));
    EXPECT_EQ(lastBody(msg::Rob)->text("grabId"), "2102");
    EXPECT_FALSE(window("mascot_lv3_rob"));
    ASSERT_TRUE(until([&] { return !reports.reports.empty(); })) << "the robbery's replay";
    engine::Node* report = map->getChildByTag(MascotMainPanel::kReportPopUp);
    ASSERT_TRUE(until([&] { return report->isVisible(); }));
    EXPECT_TRUE(arrived(msg::EnterShipDart, entries + 1)) << "the map asks how things stand";
    const std::string told = textsUnder(report);
    EXPECT_NE(told.find("您抢夺了蓝湾飞鱼经理，获取了蓝宝石X3,紫宝石X3,红宝石X1,钻石X0"),
              std::string::npos)
        << told;
    ASSERT_TRUE(until([&] { return map->getRootDict()->text("grabLeft") == "2"; }));
    shot("mascot_report");

    tap(button("观看比赛"));
    ASSERT_TRUE(arrived(msg::BattleReport));
    EXPECT_EQ(lastBody(msg::BattleReport)->text("reportName"), "escort-rob-1");
    EXPECT_EQ(lastBody(msg::BattleReport)->text("reportType"), "400");
    engine::Director::instance().stepFrame(5.0f);
    frames(2);
    EXPECT_FALSE(report->isVisible()) << "five seconds later the report goes";
}

TEST_F(EscortMapTest, RefusalsAreToldAndTheOwnBalloonCannotBeTapped) {
    MascotMainPanel* map = openMap();
    ASSERT_TRUE(map);
    tap(balloonButton(balloon(map, "2103")));  // robbed twice already
    ASSERT_TRUE(until([&] { return window("mascot_lv3_rob") != nullptr; }));
    tap(button("抢 夺"));
    ASSERT_TRUE(until([&] { return findText("对方已经被抢的很惨了，放过他吧") != nullptr; }));
    EXPECT_TRUE(reports.reports.empty());

    server->reply(msg::AddRobTimes, "{}", 24118);
    tap(button("购买抢夺"));
    ASSERT_TRUE(until([&] { return findText("今天购买的抢夺次数太多了") != nullptr; }));
    EXPECT_EQ(map->getRootDict()->text("grabLeft"), "3") << "a refused purchase adds nothing";
    server->forget(msg::AddRobTimes);
    tap(button("购买护送"));
    ASSERT_TRUE(until([&] { return map->getRootDict()->text("runLeft") == "3"; }));

    // A run of the player's own comes back as a balloon whose button is off; alone on the
    // map, so that a tap on it reaches no other balloon.
    map->removeAllBalloon();
    auto own = support::messageJson(R"({"data": [{"managerId": 1, "managerName": "练习经理",
        "mascotId": 2, "level": 62, "isRunTime": 90}]})");
    map->onSucceed(msg::Reg, own.get());
    ui::CustomCard* mine = balloon(map, "1");
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->getCellContent()->getChildByTag(MascotMainPanel::kOwnMarker)->isVisible());
    EXPECT_FALSE(dynamic_cast<engine::Control*>(balloonButton(mine))->isEnabled());
    EXPECT_EQ(map->getRootDict()->text("cdTime"), "510") << "the seconds its run has left";
    EXPECT_FALSE(mine->getDict()->has("b"));
    tap(balloonButton(mine));
    frames(2);
    EXPECT_FALSE(window("mascot_lv3_rob"));
}

TEST_F(EscortMapTest, FiltersHideBlueAndExhaustedMascotsAndANewEntryTurnsThemOff) {
    MascotMainPanel* map = openMap();
    ASSERT_TRUE(map);
    tap(button("隐藏蓝色"));
    EXPECT_FALSE(balloon(map, "2102")->isVisible());
    EXPECT_FALSE(balloon(map, "2105")->isVisible());
    EXPECT_TRUE(balloon(map, "2101")->isVisible());
    tap(button("隐藏不可抢"));
    EXPECT_FALSE(balloon(map, "2103")->isVisible());
    EXPECT_TRUE(map->getChildByTag(MascotMainPanel::kShowBlue)->isVisible());
    tap(button("显示蓝色"));
    EXPECT_TRUE(balloon(map, "2102")->isVisible());
    EXPECT_FALSE(map->getChildByTag(MascotMainPanel::kShowBlue)->isVisible());

    const std::size_t entries = count(msg::EnterShipDart);
    map->loadPageData();
    ASSERT_TRUE(arrived(msg::EnterShipDart, entries + 1));
    ASSERT_TRUE(until([&] {
        return map->getChildByTag(MascotMainPanel::kHideCantRob)->isVisible();
    })) << "the filter the new map does not apply can be turned on again";
    EXPECT_FALSE(map->getChildByTag(MascotMainPanel::kShowCantRob)->isVisible());
    ASSERT_TRUE(until([&] { return balloon(map, "2103") && balloon(map, "2103")->isVisible(); }));
    EXPECT_EQ(map->getMascotCnt(), 6) << "a redrawn map counts its balloons afresh";
}

// A balloon on a 1,000-point route, pushed along by a speed-up of its manager's.
struct SpeedUp {
    int runTime, seconds;
    float afterHurry, restSeconds;  // where it stands 2 s on, and the seconds to the finish then
};

class EscortSpeedUpTest : public EscortTest, public testing::WithParamInterface<SpeedUp> {};

TEST_P(EscortSpeedUpTest, ABalloonIsHurriedFromWhereItStands) {
    const SpeedUp c = GetParam();
    MascotMainPanel* map = openMap();
    ASSERT_TRUE(map);
    map->balloonLayer()->setContentSize({1000, 300});
    auto list = support::messageJson(R"({"data": [{"managerId": 3001, "managerName": "试跑",
        "mascotId": 1, "level": 1, "isRunTime": )" +
                                     std::to_string(c.runTime) + "}]}");
    map->onSucceed(msg::GetShipDarterList, list.get());
    const engine::Ref<ui::CustomCard> card(balloon(map, "3001"));
    ASSERT_TRUE(card);
    EXPECT_FLOAT_EQ(card->position().x, c.runTime * 1000.f / 600);
    const std::string seconds = std::to_string(c.seconds);
    auto notice = support::textDictionary({{"managerId", "3001"}, {"moneyTime", seconds.c_str()}});
    map->onSucceed(msg::SpeedUpNT, notice.get());
    engine::Director::instance().stepFrame(2);
    EXPECT_NEAR(card->position().x, c.afterHurry, 0.5);
    if (c.restSeconds > 1) {
        engine::Director::instance().stepFrame(c.restSeconds - 1);
        EXPECT_TRUE(balloon(map, "3001")) << "not there yet";
    }
    engine::Director::instance().stepFrame(1.5f);
    frames(2);
    EXPECT_FALSE(balloon(map, "3001")) << "at the finish it is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EscortSpeedUpTest,
    testing::Values(SpeedUp{60, 300, 600, 238},     // half the run: 500 in 2 s, 400 in 238 s
                    SpeedUp{360, 300, 1000, 0.5f},  // past half way: straight to the end
                    SpeedUp{60, 600, 1000, 0.5f},   // the whole run
                    SpeedUp{60, 120, 100 + 900 * 2 / 540.f, 538}),  // resumes as it was
    [](const testing::TestParamInfo<SpeedUp>& info) {
        return "At" + std::to_string(info.param.runTime) + "By" +
               std::to_string(info.param.seconds);
    });

}  // namespace
}  // namespace compete_test
