// A match on the court, from the hub: the player asks for a battle report, the practice
// server plays the match out and replies, and the replay runs on the court while the hub
// keeps its other windows shut; the player speeds it up and closes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "game/hub/MainPanel.h"
#include "game/match/result/MatchResultView.h"
#include "game/match/views/MatchReportPlayer.h"
#include "game/shell/MainScene.h"
#include "network/ConnectorProxy.h"
#include "protocol/MessageIds.h"
#include "support/TextDictionary.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

constexpr const char* kServer = "练习一区 星光球馆";

class CourtJourney : public ClientJourney {
  protected:
    game::match::MatchScene* court() const { return game::match::MatchScene::curMatchScene(); }
    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        ASSERT_TRUE(tap("选择服务器"));
        ASSERT_TRUE(tap(kServer));
        ASSERT_TRUE(until([&] { return shows(kServer); }));
        ASSERT_TRUE(tap("开始游戏"));
        ASSERT_TRUE(until([&] { return hub() != nullptr; }));
        play(3);
    }
    bool closeWindow(std::string_view layout) {
        ui::Panel* shown = sceneWindow(layout);
        return shown && tap(shown->getChildByTag(ui::kCloseButtonTag)) &&
               until([&] { return sceneWindow(layout) == nullptr; });
    }
    // What a page does to fetch a match: the reply comes back to it and plays.
    void askForReport(const char* name) {
        ConnectorProxy::Instance()->SendCommand(
            hub(), msg::BattleReport,
            support::textDictionary({{"reportType", "1"}, {"fresh", "0"}, {"reportName", name}}),
            msg::BattleReport);
    }
};

TEST_F(CourtJourney, AReportFromTheServerPlaysOnTheCourtUntilThePlayerClosesIt) {
    startAtTheHub();
    askForReport("arena-1-2");
    ASSERT_TRUE(until([&] { return court() != nullptr; })) << "the reply plays on the court";
    EXPECT_TRUE(hub()->getIsMatchPlaying()) << "the hub plays the match music and opens nothing";
    EXPECT_TRUE(hub()->isPanelContainsWithName("arena"));
    play(5);
    shot("court_from_server");
    EXPECT_TRUE(findContaining("第1节"));

    ASSERT_TRUE(tap("×2"));
    EXPECT_TRUE(shows("×1"));
    EXPECT_FLOAT_EQ(game::match::MatchReportPlayer::curMatchReportPlayer()->getStepSpeed(), 0.5f);

    const auto requests = server->count(msg::BattleReport);
    askForReport("arena-3-4");
    ASSERT_TRUE(until([&] { return server->count(msg::BattleReport) > requests; }));
    EXPECT_TRUE(until([&] { return log.contains("match report ignored"); }))
        << "one match at a time";

    ASSERT_TRUE(tap("退出"));
    ASSERT_TRUE(until([&] { return court() == nullptr; }));
    EXPECT_FALSE(hub()->getIsMatchPlaying());
    EXPECT_EQ(game::match::MatchReportPlayer::curMatchReportPlayer(), nullptr);
}

TEST_F(CourtJourney, AMatchEndsOnItsResultAndEveryWayOfWatchingItGivesTheSameResult) {
    startAtTheHub();
    askForReport("league-7");
    ASSERT_TRUE(until([&] { return court() != nullptr; }));
    const auto& replay = game::match::MatchReportPlayer::curMatchReportPlayer()->replay();
    const std::string text = replay.report().text;
    const auto start = replay.getStartTime();
    const auto& summary = *replay.records().resultInfo;
    const std::string names[] = {summary.team(game::match::kLeft).teamName,
                                 summary.team(game::match::kRight).teamName};

    ASSERT_TRUE(tap("退出")) << "closed early, the result is the report's final one";
    const std::string result = resultPage();
    shot("result_after_closing");
    for (const std::string& name : names) EXPECT_NE(result.find(name), std::string::npos) << name;
    ASSERT_TRUE(summary.getMvpDict());
    auto* mvp = summary.getMvpDict()->get<game::match::MatchPlayerInfo>("playerInfo");
    ASSERT_TRUE(mvp);
    EXPECT_NE(result.find(mvp->getName()), std::string::npos) << "the most valuable player";
    EXPECT_FALSE(hub()->getIsMatchPlaying());
    EXPECT_TRUE(hub()->isPanelContainsWithName("arena")) << "nothing opens over the result";

    ASSERT_TRUE(tap("数据统计"));
    ASSERT_TRUE(until([&] { return sceneWindow(game::MatchResultView::kDetailPanel) != nullptr; }));
    settle(1);
    shot("result_detail");
    ASSERT_TRUE(closeWindow(game::MatchResultView::kDetailPanel));

    ASSERT_TRUE(tap("再看一遍"));
    ASSERT_TRUE(until([&] { return court() != nullptr; })) << "watched again from the start";
    EXPECT_EQ(sceneWindow(game::MatchResultView::kPanel), nullptr);
    ASSERT_TRUE(tap("×2"));
    EXPECT_EQ(resultPage(), result) << "at double speed";
    ASSERT_TRUE(closeWindow(game::MatchResultView::kPanel));

    game::MainScene::currentScene()->showWolrdClgReport(engine::String::create(text), start + 30);
    ASSERT_TRUE(court());
    EXPECT_EQ(game::match::MatchReportPlayer::curMatchReportPlayer()->replay().getCountTime(), 31);
    play(2);
    shot("court_joined_in_the_middle");
    EXPECT_EQ(resultPage(), result) << "joined in the middle";
    ASSERT_TRUE(closeWindow(game::MatchResultView::kPanel));

    game::MainScene::currentScene()->showWolrdClgReport(engine::String::create(text), 0);
    EXPECT_EQ(resultPage(), result) << "at normal speed";
}

}  // namespace
}  // namespace journeys
