/*
 * Writes small report texts by hand, reads them with ReportReader, builds ReplayRecords on the
 * result and checks the clubs, players, leaders and tactics that come out. A shared helper joins
 * an info object and a statistics object around one empty period, so each test writes just the
 * part it is about. Reading comes first and building second, and the second step also fills names
 * into the statistics rows of the report it was given. That is why report and records travel
 * together and the tests look at both.
 */
#include <gtest/gtest.h>

#include <string>

#include "MatchFixtures.h"
#include "engine/core/Format.h"
#include "game/match/ReplayRecords.h"
#include "game/match/ReportReader.h"

namespace {

using game::match::kLeft;
using game::match::kRight;
using game::match::MatchPlayerInfo;
using game::match::ReplayRecords;
using game::match::ReportReader;

// A report with the given info and statistics objects and no events.
struct Built {
    // Kept because building writes player names into this report's statistics rows, where a test
    // reads them.
    game::match::MatchReport report;
    ReplayRecords records;
};

// Both arguments must be complete JSON objects, since they are pasted into the text unchecked. The
// lone {} in Report carries no data, so the report has no periods.
Built build(const std::string& info, const std::string& statistic) {
    auto report = ReportReader::read(R"({"Report":[{}],"info":)" + info + R"(,"Statistic":)" +
                                     statistic + "}");
    EXPECT_TRUE(report);
    // Built before the report is moved into the result, so the names written into its rows go
    // along.
    auto records = ReplayRecords::build(*report, match_test::tables());
    return {std::move(*report), std::move(records)};
}

// One statistics row with a fixed single one-pointer and 2 + 3 = 5 rebounds. With points2 = 4 the
// player has 4 x 2 + 1 = 9 points; with the default he has 1. The mvp rating is a field of its own
// and has to be passed.
std::string row(int id, int mvp, int assist = 0, int points2 = 0) {
    return engine::format(
        R"({"playerId":%d,"mvp":%d,"assist":%d,"shot2PointHit":%d,"shot1PointHit":1,"offenceRebound":2,"defenceRebound":3})",
        id, mvp, assist, points2);
}

// A badge gives the picture pt_ plus its text, and the name comes from the report. Without a badge
// the managerId decides: 10001 gives wc_10001, while 20001 and 30001 give k1 and s1 with their
// names. An id that fits none of these, such as 1 or 99, leaves picture and name blank.
TEST(ReplayRecords, ClubsShowTheirBadgesByKind) {
    struct Case {
        std::string left, right, ptIcon, ptName, otIcon, otName;
    } cases[] = {
        {R"({"badge":"7","teamName":"主队"})", R"({"badge":"3","teamName":"客队"})", "pt_7", "主队",
         "pt_3", "客队"},
        {R"({"managerId":10001})", R"({"managerId":10004})", "wc_10001", "电脑队10001", "wc_10004",
         "电脑队10004"},
        {R"({"managerId":1})", R"({"managerId":20001})", "", "", "k1", "王者之师"},
        {R"({})", R"({"managerId":30001})", "", "", "s1", "超级队"},
        {R"({})", R"({"managerId":99})", "", "", "", ""},
    };
    for (const auto& c : cases) {
        auto built =
            build(R"({"managerInfo":)" + c.left + R"(,"opponentInfo":)" + c.right + "}", "{}");
        EXPECT_EQ(built.records.teamIcon(kLeft), c.ptIcon) << c.left;
        EXPECT_EQ(built.records.teamName(kLeft), c.ptName) << c.left;
        EXPECT_EQ(built.records.teamIcon(kRight), c.otIcon) << c.right;
        EXPECT_EQ(built.records.teamName(kRight), c.otName) << c.right;
        EXPECT_EQ(built.records.resultInfo->team(kRight).teamIcon, c.otIcon);
    }
}

// The last {} of each list is its terminator, so the left side has four entries and the right side
// two.
TEST(ReplayRecords, PlayersTakeTheirStaticRecordsOrShowAQuestionMark) {
    auto built = build(
        R"({"managerInfo":{"badge":"1"},"opponentInfo":{"managerId":10001},
        "managerPlayers":[{"playerId":1,"npcId":4,"comprehensive":77},
                          {"playerId":2,"npcId":5,"name":"自带名","icon":"自带图"},
                          {"playerId":3,"npcId":999}, {"playerId":0,"npcId":4}, {}],
        "opponentPlayers":[{"playerId":7,"npcId":5003}, {"playerId":8,"npcId":4}, {}]})",
        R"({"managerStats":[{"playerId":1},{"playerId":2},{},{},{}],"opponentStats":[{},{}]})");
    const auto& r = built.records;
    const MatchPlayerInfo* known = r.player(1);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->getName(), "球员4");
    EXPECT_EQ(known->getComprehensive(), 77);
    EXPECT_EQ(known->getAppraise(), 3);
    EXPECT_EQ(known->getSuit(), 2);
    const MatchPlayerInfo* named = r.player(2);
    EXPECT_EQ(named->getName(), "自带名");
    EXPECT_EQ(named->getIcon(), "自带图");
    EXPECT_EQ(named->getDesc(), "后卫") << "description and grade still come from the record";
    // Player 3 has an npcId without a record. Player 8 uses npcId 4, which has a record for the
    // left side, but the opponent here is computer team 10001, whose players are looked up apart:
    // 5003 is found there and 4 is not.
    for (int id : {3, 8}) {
        const MatchPlayerInfo* unknown = r.player(id);
        ASSERT_TRUE(unknown) << id;
        EXPECT_EQ(unknown->getName(), "?");
        EXPECT_EQ(unknown->getIcon(), "11000031");
        EXPECT_EQ(unknown->getDesc(), "??????");
        EXPECT_EQ(unknown->getAppraise(), 1);
    }
    // A playerId of 0 marks an entry to ignore, even though its npcId 4 has a record.
    EXPECT_FALSE(r.player(0));
    EXPECT_EQ(r.player(7)->getName(), "电脑5003");
    // Rows belong to players by position: row 2 is an empty object without any id and still gets
    // the name of the third player.
    const auto& rows = built.report.teams[kLeft].stats;
    EXPECT_EQ(rows[0].name, "球员4");
    EXPECT_EQ(rows[2].name, "?");
    EXPECT_EQ(rows[3].name, "") << "an ignored entry names no row";
    ASSERT_EQ(built.report.teams[kRight].stats.size(), 1u) << "a row short of the players";
    EXPECT_EQ(built.report.teams[kRight].stats[0].name, "电脑5003");
}

TEST(ReplayRecords, LeadersAndMostValuablePlayer) {
    const std::string players = R"({"managerInfo":{"badge":"1"},"opponentInfo":{"badge":"2"},
        "managerPlayers":[{"playerId":1,"npcId":1},{"playerId":2,"npcId":2},{}],
        "opponentPlayers":[{"playerId":3,"npcId":3},{}]})";
    // Players 2 and 3 share the top rating of 9, one on each side, so order has to settle it. On
    // the left both rows have 5 rebounds, which makes a second tie inside one team.
    auto tie = build(players, "{\"managerStats\":[" + row(1, 5) + "," + row(2, 9, 0, 4) +
                                  ",{}],\"opponentStats\":[" + row(3, 9, 2) + ",{}]}");
    const auto* mvp = tie.records.resultInfo->getMvpDict();
    ASSERT_TRUE(mvp);
    EXPECT_EQ(mvp->text("playerId"), "2") << "a tie goes to the manager's earlier row";
    EXPECT_EQ(mvp->text("score"), "9");
    EXPECT_EQ(mvp->text("rebound"), "5");
    EXPECT_EQ(mvp->get<MatchPlayerInfo>("playerInfo"), tie.records.player(2));
    const auto& left = tie.records.resultInfo->team(kLeft);
    EXPECT_EQ(left.pts.name, "球员2");
    EXPECT_EQ(left.pts.value, 9);
    EXPECT_EQ(left.reb.name, "球员1") << "the first row wins a tie";
    // Nobody on the left has an assist, and a best value of 0 names no leader; on the right 2
    // assists are enough.
    EXPECT_EQ(left.ast.name, "");
    EXPECT_EQ(left.ast.value, 0);
    EXPECT_EQ(tie.records.resultInfo->team(kRight).ast.name, "球员3");

    // Ratings of 0 on both sides make no most valuable player at all, so the dictionary is absent,
    // not empty.
    auto none = build(players, "{\"managerStats\":[" + row(1, 0) + ",{}],\"opponentStats\":[" +
                                   row(3, 0) + ",{}]}");
    EXPECT_FALSE(none.records.resultInfo->getMvpDict());

    // Row 77 belongs to nobody in the player lists. Its rating of 4 still wins, but there is no
    // player to attach, and the points leader stays without a name.
    auto stranger = build(players, "{\"managerStats\":[" + row(77, 4) + ",{}]}");
    ASSERT_TRUE(stranger.records.resultInfo->getMvpDict());
    EXPECT_FALSE(stranger.records.resultInfo->getMvpDict()->has("playerInfo"));
    EXPECT_EQ(stranger.records.resultInfo->team(kLeft).pts.name, "");
}

TEST(ReplayRecords, TacticNamesByPeriodAndSafeShortLists) {
    // Three forms with the last as terminator leave two periods. Tactic 99 has no record and the
    // second defTactic is missing, so both read as blank names.
    auto built = build(R"({"managerForms":[{"offTactic":3,"defTactic":4},{"offTactic":99},{}]})",
                       R"({"managerSectionScore":[10,20]})");
    const auto& left = built.records.resultInfo->team(kLeft);
    EXPECT_EQ(left.tactAtk, (std::vector<std::string>{"战术3", ""}));
    EXPECT_EQ(left.tactDef, (std::vector<std::string>{"战术4", ""}));
    // Asking for a period past the end of a short list answers blank or 0. The two section scores
    // both count, 10 + 20 = 30, as that list has no terminator.
    EXPECT_EQ(left.attackTactic(4), "");
    EXPECT_EQ(left.quarter(4), 0);
    EXPECT_EQ(left.total(), 30);
    EXPECT_EQ(built.records.resultInfo->team(kRight).total(), 0);
}

}  // namespace
