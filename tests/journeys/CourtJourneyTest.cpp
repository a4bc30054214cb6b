// A match on the court, from the hub: the player asks for a battle report, the practice
// server plays the match out and replies, and the replay runs on the court while the hub
// keeps its other windows shut; the player speeds it up and closes it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "game/hub/MainPanel.h"
#include "game/match/MatchTables.h"
#include "game/match/ReportReader.h"
#include "game/match/result/MatchResultView.h"
#include "game/match/views/MatchReportPlayer.h"
#include "game/match/views/RegistryTables.h"
#include "game/shell/MainScene.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/battle_report.h"
#include "support/TextDictionary.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

// Compares what the result page shows with an expectation worked out separately from the report.
// resultTextsOf() reads the report text and, with teamName(), playerName() and best(), lists the
// texts that must appear; expectShows() looks for each of them in the string from resultPage().
// The second test reaches that page by four routes (closed early, double speed, joined in the
// middle, normal speed) and requires the same string each time. Both tests get their first match
// through askForReport(), whose reply arrives later, so the court has to be waited for.
constexpr const char* kServer = "练习一区 星光球馆";

using game::match::MatchReport;
using game::match::RegistryTables;
using game::match::StatRow;
using game::match::TeamReport;
namespace table = game::match::table;

// A club with a badge carries its name in the report. Any other is looked up by managerId, and the
// first of the three tables that has a row decides; with no row the name is empty.
std::string teamName(const TeamReport& team) {
    if (team.club.hasBadge) return team.club.teamName;
    for (auto name : {table::kTeamNpc, table::kKingMatch, table::kSuperTeamNpc})
        if (const auto* row = RegistryTables::shared().row(name, team.club.managerId))
            return row->text("teamName");
    return {};
}

// The entry's own name wins. Without one, the badge decides which table npcId is looked up in, so
// the same id can give different names for the two kinds of club. Empty when the player isn't in
// this team or has no record.
std::string playerName(const TeamReport& team, int playerId) {
    for (const auto& entry : team.players) {
        if (entry.playerId != playerId) continue;
        if (entry.hasName) return entry.name;
        const auto& tables = RegistryTables::shared();
        const auto* record = team.club.hasBadge
                                 ? tables.row(table::kPlayerNpcInfo, entry.npcId)
                                 : tables.playerFile(table::kTeamNpcPlayers, entry.npcId);
        return record ? record->text("npcLastName") : std::string();
    }
    return {};
}

// The first row with the highest value above 0, the way the page breaks ties.
template <class Value>
const StatRow* best(const std::vector<const StatRow*>& rows, Value value) {
    // The strict comparison keeps the earlier row on a tie: 7, 9, 9 gives the second row. No rows,
    // or nothing above 0, gives null, and the callers then list no leader.
    const StatRow* top = nullptr;
    for (const StatRow* row : rows)
        if (value(*row) > 0 && (!top || value(*row) > value(*top))) top = row;
    return top;
}

// What the result page must show, worked out from the report text alone with the game's
// tables: club names, scores by period, each club's leaders and the most valuable player.
std::vector<std::string> resultTextsOf(const std::string& text) {
    const auto report = game::match::ReportReader::read(text);
    // This single text falls short of the minimum count the test asks for, so an unreadable report
    // fails there.
    if (!report) return {"an unreadable report"};
    std::vector<std::string> texts;
    // Points into the report's own stats, which stay unchanged until the function returns.
    std::vector<const StatRow*> everyone;
    for (const TeamReport& team : report->teams) {
        texts.push_back(teamName(team));
        for (int points : team.sectionScores) texts.push_back(std::to_string(points));
        std::vector<const StatRow*> rows;
        // Each row goes into two lists: the club's, for its leaders, and the common one, for the
        // most valuable player.
        for (const StatRow& row : team.stats) rows.push_back(&row), everyone.push_back(&row);
        const std::function<int64_t(const StatRow&)> values[] = {
            [](const StatRow& r) { return r.points(); },
            [](const StatRow& r) { return r.rebounds(); },
            [](const StatRow& r) { return int64_t{r.assist}; },
            [](const StatRow& r) { return int64_t{r.steal}; }};
        for (const auto& value : values)
            if (const StatRow* leader = best(rows, value)) {
                // A player who leads in two values is listed twice. That does no harm, as the list
                // is only checked for presence.
                texts.push_back(playerName(team, leader->playerId));
                texts.push_back(std::to_string(value(*leader)));
            }
    }
    // Chosen across both clubs; on a tie the first club's row wins, because its rows were added
    // first.
    if (const StatRow* mvp = best(everyone, [](const StatRow& r) { return int64_t{r.mvp}; })) {
        // playerName() needs the club too, so the side is told by whether the row lies within the
        // first club's stats.
        const bool left = mvp >= report->teams[0].stats.data() &&
                          mvp < report->teams[0].stats.data() + report->teams[0].stats.size();
        texts.push_back(playerName(report->teams[left ? 0 : 1], mvp->playerId));
    }
    return texts;
}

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
    // Every text that the report says the result page shows is one of its texts.
    static void expectShows(const std::string& page, const std::vector<std::string>& texts,
                            const char* how) {
        // An empty page means the result never came; stopping here gives one failure instead of
        // one for each text.
        ASSERT_FALSE(page.empty()) << how;
        // The page ends each text with "|", and one more in front lets the first text match as
        // well. Only whole texts count: in "|86|79|" a search for "|86|" succeeds and one for
        // "|6|" fails. Order and repeats aren't checked.
        for (const std::string& text : texts)
            EXPECT_NE(("|" + page).find("|" + text + "|"), std::string::npos)
                << how << ": " << text;
    }
    // False when the window isn't there. After the tap it waits until the window has left the
    // scene, so the next step can't meet it half closed.
    bool closeWindow(std::string_view layout) {
        ui::Panel* shown = sceneWindow(layout);
        return shown && tap(shown->getChildByTag(ui::kCloseButtonTag)) &&
               until([&] { return sceneWindow(layout) == nullptr; });
    }
    // What a page does to fetch a match: the reply comes back to it and plays.
    void askForReport(const char* name) {
        // Sent in the hub's name without any tap; reportName picks the match.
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
    // No arena window was opened in this test: the hub reports the name as present while the match
    // holds windows back.
    EXPECT_TRUE(hub()->isPanelContainsWithName("arena"));
    play(5);
    shot("court_from_server");
    EXPECT_TRUE(findContaining("第1节"));

    // The button names the speed it switches to, so it reads ×1 once double speed is on. The step
    // speed goes the other way: 0.5 plays twice as fast.
    ASSERT_TRUE(tap("×2"));
    EXPECT_TRUE(shows("×1"));
    EXPECT_FLOAT_EQ(game::match::MatchReportPlayer::curMatchReportPlayer()->getStepSpeed(), 0.5f);

    // Taken before asking, so that the wait below sees the new request and not the first one.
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
    // Copied, like the start time, because the later replays need both after this player has gone.
    const std::string text = replay.report().text;
    const auto start = replay.getStartTime();
    const auto& summary = *replay.records().resultInfo;
    const auto expected = resultTextsOf(text);
    // With four periods each, two names and eight scores make ten texts and the most valuable
    // player an eleventh, so twelve can't be reached without leaders.
    ASSERT_GE(expected.size(), 12u) << "both clubs with scores and leaders";
    // Shared by both clubs, so a name found on the page can mean only one player of the match.
    std::set<std::string> names, pictures;
    for (const auto& team : replay.report().teams)
        for (const auto& entry : team.players) {
            const auto* player = replay.records().player(entry.playerId);
            ASSERT_TRUE(player) << "no two players of a match share a name or a picture";
            EXPECT_TRUE(names.insert(player->getName()).second) << player->getName();
            EXPECT_TRUE(pictures.insert(player->getIcon()).second) << player->getIcon();
        }

    ASSERT_TRUE(tap("退出")) << "closed early, the result is the report's final one";
    const std::string result = resultPage();
    shot("result_after_closing");
    expectShows(result, expected, "closed early");
    ASSERT_TRUE(summary.getMvpDict());
    // A second source for the same player: the replay's own summary instead of the stats rows. The
    // name is searched for without bars, so it may be part of a longer text.
    auto* mvp = summary.getMvpDict()->get<game::match::MatchPlayerInfo>("playerInfo");
    ASSERT_TRUE(mvp);
    EXPECT_NE(result.find(mvp->getName()), std::string::npos) << "the most valuable player";
    EXPECT_FALSE(hub()->getIsMatchPlaying());
    // Still true although the match no longer counts as playing: the result page holds other
    // windows back too.
    EXPECT_TRUE(hub()->isPanelContainsWithName("arena")) << "nothing opens over the result";

    ASSERT_TRUE(tap("数据统计"));
    ASSERT_TRUE(until([&] { return sceneWindow(game::MatchResultView::kDetailPanel) != nullptr; }));
    settle(1);
    shot("result_detail");
    // Only the detail window closes; the result page beneath it has the button tapped next.
    ASSERT_TRUE(closeWindow(game::MatchResultView::kDetailPanel));

    ASSERT_TRUE(tap("再看一遍"));
    ASSERT_TRUE(until([&] { return court() != nullptr; })) << "watched again from the start";
    EXPECT_EQ(sceneWindow(game::MatchResultView::kPanel), nullptr);
    ASSERT_TRUE(tap("×2"));
    const std::string doubled = resultPage();
    expectShows(doubled, expected, "at double speed");
    EXPECT_EQ(doubled, result) << "at double speed";
    // Closed before the next replay, so that the next page read can't be this one.
    ASSERT_TRUE(closeWindow(game::MatchResultView::kPanel));

    // The second argument is the moment of joining, on the same clock as the start time. With a
    // start of 1000 it is 1030, and the count below stands at 31, one more than the seconds
    // passed.
    game::MainScene::currentScene()->showWolrdClgReport(engine::String::create(text), start + 30);
    // Checked without until(): the court is up when the call returns, and the count has to be read
    // before any frame moves it on.
    ASSERT_TRUE(court());
    EXPECT_EQ(game::match::MatchReportPlayer::curMatchReportPlayer()->replay().getCountTime(), 31);
    play(2);
    shot("court_joined_in_the_middle");
    const std::string joined = resultPage();
    expectShows(joined, expected, "joined in the middle");
    EXPECT_EQ(joined, result) << "joined in the middle";
    ASSERT_TRUE(closeWindow(game::MatchResultView::kPanel));

    // Neither sped up nor closed early, this replay runs through by itself, and its page must
    // still equal the first one.
    game::MainScene::currentScene()->showWolrdClgReport(engine::String::create(text), 0);
    const std::string normal = resultPage();
    expectShows(normal, expected, "at normal speed");
    EXPECT_EQ(normal, result) << "at normal speed";
}

}  // namespace
}  // namespace journeys
