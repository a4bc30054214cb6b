// A match on the court, from the hub: the player asks for a battle report, the practice
// server plays the match out and replies, and the replay runs on the court while the hub
// keeps its other windows shut; the player speeds it up and closes it.
#include <gtest/gtest.h>

#include <string>

#include "ClientJourney.h"
#include "game/hub/MainPanel.h"
#include "game/match/views/MatchReportPlayer.h"
#include "network/ConnectorProxy.h"
#include "protocol/MessageIds.h"
#include "support/TextDictionary.h"

namespace journeys {
namespace {

constexpr const char* kServer = "练习一区 星光球馆";

class CourtJourney : public ClientJourney {
  protected:
    game::MainPanel* hub() const { return game::MainPanel::curMainPanel(); }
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

}  // namespace
}  // namespace journeys
