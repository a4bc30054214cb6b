// The result page and its statistics window, opened from generated reports as a replay's
// end opens them, and driven by taps.
#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "MatchFixtures.h"
#include "PlayThrough.h"
#include "ReportGenerator.h"
#include "ResultFixture.h"
#include "engine/core/Format.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "game/match/MatchResultInfo.h"
#include "game/match/ReplayRecords.h"
#include "game/match/ReportReader.h"
#include "game/match/result/ResultDetailPanel.h"
#include "support/SceneSearch.h"
#include "ui/lists/ListContainer.h"

namespace result_test {
namespace {

using engine::format;
using game::MatchResultView;
using game::ResultDetailPanel;
using game::match::kLeft;
using game::match::kRight;
using game::match::MatchReport;
using game::match::StatRow;

// Gives the first node under root with that layout name, or null. With a repeated name the later
// nodes are not reached.
engine::Node* named(engine::Node* root, std::string_view name) {
    return support::findFirst(
        root, [&](engine::Node* node) { return engine::LayoutReader::nameOf(node) == name; });
}

// A missing label gives a marker such as "<no label scoreT>" instead of an empty string. The
// damaged-report cases expect some labels to be blank, and an empty result would let a label that
// is not there pass for one.
std::string textOf(engine::Node* root, std::string_view name) {
    auto* label = dynamic_cast<engine::Label*>(named(root, name));
    return label ? label->string() : "<no label " + std::string(name) + ">";
}

// Counts within one window, where countText() covers the whole scene. Hidden subtrees are left
// out, but rows scrolled out of sight still count, since visibility is the node's own flag and not
// its place on the screen.
int countIn(engine::Node* root, std::string_view text) {
    int count = 0;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        if (!node->isVisible()) return;
        count += support::showsText(node, text);
        for (const auto& child : node->children()) walk(child.get());
    };
    walk(root);
    return count;
}

// The first row with the strictly greatest value, the manager's rows first.
const StatRow* best(const MatchReport& report, int64_t (*value)(const StatRow&),
                    std::initializer_list<game::match::Side> sides) {
    // The bar starts at 0, so a row must have a positive value to be chosen, and null comes back
    // when none has. The comparison is strict, so ties stay with the earlier row: values 12, 20,
    // 20 give the second row, and with both sides listed the first side wins a tie.
    const StatRow* top = nullptr;
    for (auto side : sides)
        for (const StatRow& row : report.teams[side].stats)
            if (value(row) > (top ? value(*top) : 0)) top = &row;
    return top;
}

// Works out the expected texts from the parsed report and the tables, then compares them with the
// labels, so the page's own sums and choices are checked against a second calculation.
TEST_F(ResultPageTest, ShowsClubsScoresByPeriodTacticsLeadersAndTheMostValuablePlayer) {
    const std::string text = overtimeReport();
    MatchReport report = *game::match::ReportReader::read(text);
    const auto records = game::match::ReplayRecords::build(report, tables);
    // Needs a row that is not null and a player the records know, as neither is checked here.
    const auto nameOf = [&](const StatRow* row) {
        return records.player(row->playerId)->getName();
    };
    MatchResultView* view = openFrom(text);
    ASSERT_TRUE(view);
    EXPECT_EQ(MatchResultView::curMatchResultView(), view);
    const game::match::MatchResultInfo& info = *outcome.result;
    // Label names end in T or B in the periods' table and in L or R beside the leaders. Both
    // arrays are indexed by side, so their order has to follow kLeft, then kRight.
    const char* tb[] = {"T", "B"};
    const char* lr[] = {"L", "R"};
    for (auto side : {kLeft, kRight}) {
        const auto& team = report.teams[side];
        const std::string& name = info.team(side).teamName;
        ASSERT_FALSE(name.empty());
        // An exact count also catches a club name that turns up in a third place.
        EXPECT_EQ(countText(name), 2) << "once beside the score, once in the periods' table";
        int sum = 0;
        // The overtime report has five periods, so the fifth label has a real value and is not a
        // filler zero.
        for (int q = 0; q < 5; ++q) {
            sum += team.sectionScore(q);
            EXPECT_EQ(textOf(view, format("scoreQuarter%d%s", q + 1, tb[side])),
                      std::to_string(team.sectionScore(q)));
            // One label's name breaks the pattern: the second side's attack in the fifth period is
            // "_atktactQ5B", while the first side's is "atktactQ5T".
            const std::string attack =
                format("%satktactQ%d%s", side && q == 4 ? "_" : "", q + 1, tb[side]);
            EXPECT_EQ(textOf(view, attack),
                      game::match::tacticName(tables, team.forms[q].offTactic));
            // The comparison above would also hold if the table lookup and the label were both
            // empty, so the text is checked on its own.
            EXPECT_FALSE(textOf(view, attack).empty());
            EXPECT_EQ(textOf(view, format("deftactQ%d%s", q + 1, tb[side])),
                      game::match::tacticName(tables, team.forms[q].defTactic));
        }
        // The total is compared with the sum of the period scores added up in the loop.
        EXPECT_EQ(textOf(view, format("score%s", tb[side])), std::to_string(sum));
        const StatRow* scorer = best(report, [](const StatRow& r) { return r.points(); }, {side});
        // Both teams must have scored for the leader checks to mean anything. Steals have no such
        // demand: a team without any has no leader, and its label is expected to show 0.
        ASSERT_TRUE(scorer);
        EXPECT_EQ(textOf(view, format("points%s", lr[side])), std::to_string(scorer->points()));
        EXPECT_EQ(textOf(view, format("PTSname%s", lr[side])), nameOf(scorer));
        const StatRow* stealer =
            best(report, [](const StatRow& r) { return int64_t{r.steal}; }, {side});
        EXPECT_EQ(textOf(view, format("steals%s", lr[side])),
                  std::to_string(stealer ? stealer->steal : 0));
    }
    // Searches both teams, the left one first, so an equal value on the right does not displace
    // the left team's player.
    const StatRow* mvp =
        best(report, [](const StatRow& r) { return int64_t{r.mvp}; }, {kLeft, kRight});
    ASSERT_TRUE(mvp);
    EXPECT_EQ(textOf(view, "mvp1007"), nameOf(mvp));
    EXPECT_EQ(textOf(view, "mvp1004"), std::to_string(mvp->points()));
    EXPECT_EQ(textOf(view, "mvp1005"), std::to_string(mvp->rebounds()));
    EXPECT_EQ(textOf(view, "mvp1006"), std::to_string(mvp->block));
    // The label shows one of five position names in brackets. The pattern accepts any of them, so
    // it checks the form and not which position the player holds.
    EXPECT_TRUE(std::regex_match(textOf(view, "mvp1003"),
                                 std::regex(R"(\((控卫|分卫|小前锋|大前锋|中锋)\))")));
    // A player's club shows its own badge, found by its number.
    auto* badge = dynamic_cast<engine::Sprite*>(named(view, "icon_left"));
    ASSERT_TRUE(badge);
    // Compares texture objects, not pixels, and so relies on the cache returning the same texture
    // for the same path.
    EXPECT_EQ(badge->texture(),
              engine::Director::instance().textureCache().addImage(
                  "game_pic/S_duihui/players_team/pt_" + report.teams[kLeft].club.badge + ".png"));
}

TEST_F(ResultPageTest, TheDetailShowsEachTeamsPlayersAndTotalsByTaps) {
    ASSERT_TRUE(openFrom(practice::generateReport(4)));
    tap(findText("数据统计"));
    ui::Panel* detail = window(MatchResultView::kDetailPanel);
    ASSERT_TRUE(detail);
    // This is the data the window holds for its page, so the checks below compare what is shown
    // with what the page was given. Its arithmetic is not checked here.
    const engine::Dictionary* data = detail->getPage()->getRootDict();
    ASSERT_TRUE(data);
    // An ASSERT inside this lambda leaves the lambda alone, so the test carries on with the next
    // tap after a failure.
    const auto shows = [&](const char* rowsKey, const char* totalsKey) {
        const engine::Array* rows = data->array(rowsKey);
        ASSERT_TRUE(rows && rows->count() > 0);
        for (std::size_t i = 0; i < rows->count(); ++i) {
            const engine::Dictionary* row = rows->dictAt(i);
            // At least one match is asked for, not exactly one, because short numbers such as a
            // row's "t2" can appear in several cells.
            EXPECT_GE(countIn(detail, row->text("name")), 1) << row->text("name");
            EXPECT_GE(countIn(detail, row->text("t2")), 1);
        }
        const engine::Dictionary* totals = data->array(totalsKey)->dictAt(0);
        // The percentage is stored without its sign, which the label adds: "45.5" in the data has
        // to appear as "45.5%".
        EXPECT_GE(countIn(detail, totals->text("p2") + "%"), 1) << "the totals row";
        EXPECT_GE(
            countIn(detail, totals->text("shot2PointHit") + "/" + totals->text("shot2PointCount")),
            1);
    };
    shows("managerStats", "total1");
    // The heading, unlike the numbers, must be there exactly once. After the switch the same kind
    // of check expects 0 for the old heading, so a view left lying under the new one would be
    // found.
    EXPECT_EQ(countIn(detail, "· 我方球员"), 1);

    tap(findText("看对手"));
    shows("opponentStats", "total2");
    EXPECT_EQ(countIn(detail, "· 对手球员"), 1);
    EXPECT_EQ(countIn(detail, "· 我方球员"), 0);
    // The button names the side it leads to, so its old title must be gone once that side is
    // shown.
    EXPECT_EQ(countIn(detail, "看对手"), 0);

    // Going back proves that the switch works in both directions and that the first side's rows
    // are filled again.
    tap(findText("看我方"));
    shows("managerStats", "total1");
    EXPECT_EQ(countIn(detail, "看我方"), 0);
    EXPECT_GE(countIn(detail, "看对手"), 1);
}

TEST_F(ResultPageTest, TheNamesTheTableItsHeaderAndTheTotalsScrollAsOne) {
    ASSERT_TRUE(openFrom(practice::generateReport(4)));
    tap(findText("数据统计"));
    ui::Panel* detail = window(MatchResultView::kDetailPanel);
    ASSERT_TRUE(detail);
    engine::Node* page = detail->getPage();
    // A tag may belong to a list, whose scrolling part is the table view inside it, or to a scroll
    // view itself. Both come back as a scroll view, and anything else as null.
    const auto scroller = [&](int tag) -> engine::ScrollView* {
        engine::Node* node = page->getChildByTag(tag);
        if (auto* list = dynamic_cast<ui::ListContainer*>(node)) return list->getTableView();
        return dynamic_cast<engine::ScrollView*>(node);
    };
    // All four parts are checked first because the lines below use the results without a null
    // check.
    for (int tag : {ResultDetailPanel::kHeader, ResultDetailPanel::kNames,
                    ResultDetailPanel::kStatistics, ResultDetailPanel::kTotals})
        ASSERT_TRUE(scroller(tag)) << tag;
    EXPECT_EQ(dynamic_cast<engine::Layer*>(scroller(ResultDetailPanel::kHeader))->touchPriority(),
              ResultDetailPanel::kHeaderTouchPriority);

    // The vertical moves are measured from the resting offset, which need not be 0.
    const float y = scroller(ResultDetailPanel::kStatistics)->contentOffset().y;
    // Moves the table on both axes at once. The header and the totals have to follow sideways, the
    // names up and down.
    scroller(ResultDetailPanel::kStatistics)->setContentOffset({-200, y - 30});
    EXPECT_FLOAT_EQ(scroller(ResultDetailPanel::kHeader)->contentOffset().x, -200);
    EXPECT_FLOAT_EQ(scroller(ResultDetailPanel::kTotals)->contentOffset().x, -200);
    EXPECT_FLOAT_EQ(scroller(ResultDetailPanel::kNames)->contentOffset().y, y - 30);

    // The names are set with x at 0, yet the table must stay at -200: this part passes on its
    // vertical offset alone.
    scroller(ResultDetailPanel::kNames)->setContentOffset({0, y - 10});
    EXPECT_FLOAT_EQ(scroller(ResultDetailPanel::kStatistics)->contentOffset().y, y - 10);
    EXPECT_FLOAT_EQ(scroller(ResultDetailPanel::kStatistics)->contentOffset().x, -200);
    // Drives the link from the other end. Moving the totals to -50 has to pull the table from -200
    // to -50.
    scroller(ResultDetailPanel::kTotals)->setContentOffset({-50, 0});
    EXPECT_FLOAT_EQ(scroller(ResultDetailPanel::kStatistics)->contentOffset().x, -50);
}

TEST_F(ResultPageTest, WatchingAgainPlaysTheSameReportFromTheStartAndClosesThePage) {
    const std::string text = practice::generateReport(11);
    ASSERT_TRUE(openFrom(text));
    tap(findText("再看一遍"));
    // The host records the request and plays nothing, so the test can check the report text and
    // the start time that were asked for. A start time of 0 means from the beginning.
    ASSERT_EQ(host.played.size(), 1u);
    EXPECT_EQ(host.played[0].first, text);
    EXPECT_EQ(host.played[0].second, 0);
    // tap() has already stepped one frame; this second one gives the page time to leave the scene
    // before it is looked up.
    frames();
    EXPECT_FALSE(window(MatchResultView::kPanel));
    // The page's own record of the open view has to be cleared too, or it would point at a view
    // that has closed.
    EXPECT_EQ(MatchResultView::curMatchResultView(), nullptr);
}

TEST_F(ResultPageTest, ClosingDuringTheTutorialReportsTheCloseButton) {
    ASSERT_TRUE(openFrom(practice::generateReport(2)));
    // Set after the page has opened, so the page has to ask for the tutorial's state when it
    // closes and cannot rely on an earlier answer.
    host.guide = 1;
    ui::Panel* result = window(MatchResultView::kPanel);
    ASSERT_TRUE(result);
    engine::Node* close = result->getChildByTag(ui::kCloseButtonTag);
    tap(close);
    frames();
    EXPECT_FALSE(window(MatchResultView::kPanel));
    // By now the window is gone, so the pointer is compared by address and must not be followed.
    EXPECT_NE(std::find(host.operated.begin(), host.operated.end(), close), host.operated.end());
}

// Smaller parts missing or mistyped show as blanks or 0, a missing tactic as 无; nothing is
// read past an end.
TEST_F(ResultPageTest, DamagedSummariesShowBlanksOrZeros) {
    // Every case starts from this one small report and, apart from the first, edits its text by
    // pattern. A pattern that matches nothing leaves the text as it was, so a change to the JSON's
    // spacing or field names in the helper can make a case test the plain report.
    const std::string base = match_test::reportJson({{match_test::eventJson({{"Y", 1}})}});
    struct Case {
        const char* what;
        std::string report;
        // Pairs a label's layout name with the exact text expected there; an empty text means the
        // label exists and is blank.
        std::vector<std::pair<const char*, std::string>> shows;  // member, text
    };
    // The plain report scores 2 in the first period, so "scoreQuarter1T" and "scoreT" both show
    // "2". When [2,0] becomes ["x",{}], neither entry is a number, and both labels fall to "0". An
    // unknown player shows "?", but with no rows there is no leader, and the name is blank.
    const Case cases[] = {
        {"two period scores and one form",
         base,
         {{"scoreQuarter1T", "2"},
          {"scoreQuarter2T", "0"},
          {"scoreQuarter5T", "0"},
          {"scoreT", "2"},
          {"scoreQuarter3B", "0"},
          {"atktactQ1T", "快攻"},
          {"atktactQ2T", "无"},
          {"_atktactQ5B", "无"},
          {"deftactQ4B", "无"}}},
        {"no most valuable player",
         std::regex_replace(base, std::regex(R"("mvp":\d+)"), R"("mvp":0)"),
         {{"mvp1007", ""}, {"mvp1004", ""}, {"mvp1003", ""}}},
        {"an unknown computer club",
         std::regex_replace(base, std::regex("10002"), "77777"),
         {{"teamnameR", ""}, {"teamnameB", ""}}},
        {"mistyped names and scores",
         std::regex_replace(
             std::regex_replace(base, std::regex(R"("teamName":"主队")"), R"("teamName":5)"),
             std::regex(R"(\[2,0\])"), R"(["x",{}])"),
         {{"teamnameL", ""}, {"scoreQuarter1T", "0"}, {"scoreT", "0"}}},
        {"a tactic the table does not know",
         std::regex_replace(base, std::regex(R"("offTactic":1)"), R"("offTactic":99)"),
         {{"atktactQ1T", "无"}, {"atktactQ1B", "无"}, {"deftactQ1T", "阵地战"}}},
        {"players nobody knows",
         std::regex_replace(base, std::regex(R"("npcId":\d+)"), R"("npcId":999)"),
         {{"PTSnameL", "?"}, {"pointsL", "2"}, {"PTSnameR", "?"}, {"mvp1007", "?"}}},
        {"no statistics rows",
         std::regex_replace(base, std::regex(R"("managerStats":\[[^\]]*\])"),
                            R"("managerStats":[])"),
         {{"PTSnameL", ""}, {"pointsL", "0"}, {"assistsL", "0"}}},
    };
    for (const Case& c : cases) {
        // Adds the case's description to each failure below, since all cases share the same lines.
        SCOPED_TRACE(c.what);
        MatchResultView* view = openFrom(c.report);
        ASSERT_TRUE(view);
        for (const auto& [member, text] : c.shows) EXPECT_EQ(textOf(view, member), text) << member;
        tap(findText("数据统计"));
        ui::Panel* detail = window(MatchResultView::kDetailPanel);
        ASSERT_TRUE(detail);
        // Hits without attempts, or a team with no percentage at all, divide by nothing.
        const engine::Dictionary* data = detail->getPage()->getRootDict();
        // The pattern allows a bare 0 or digits with one decimal, such as "45.5". A division by
        // zero printed as "nan" or "inf" would fail it.
        for (const char* totals : {"total1", "total2"})
            for (const char* key : {"p1", "p2", "p3"})
                EXPECT_TRUE(std::regex_match(data->array(totals)->dictAt(0)->text(key),
                                             std::regex(R"(0|\d+\.\d)")))
                    << totals << " " << key;
        // The case without statistics rows has nothing to look at here, so the check is skipped
        // for it.
        if (const engine::Array* rows = data->array("managerStats"); rows && rows->count() > 0)
            EXPECT_EQ(rows->dictAt(0)->text("p2"), "0") << "one hit of no attempts";
        // Both windows go before the next case opens its own; window() and findText() take the
        // first match and could otherwise answer from this case's pages.
        scene->removeAllChildren();
        frames();
    }
}

// A seeded mutation run: damaged reports that still play open both pages, and each side
// of the statistics shows, without a crash.
TEST_F(ResultPageTest, DamagedReportsOpenBothPages) {
    // The fixed seed gives the same sequence of random numbers on each run, so a failure can be
    // repeated.
    std::mt19937 random(20261229);
    int opened = 0;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        const std::string report = practice::generateReport(seed, 6);
        for (int round = 0; round < 25; ++round) {
            const std::string text = match_test::damaged(report, random);
            // A report too damaged to open gives null, which is an accepted result here. The
            // damage may stop the page from opening, but it must not crash.
            if (!openFrom(text)) continue;
            ++opened;
            tap(findText("数据统计"));
            // The message gives the seed and round, which tell which of the damaged reports
            // failed.
            ASSERT_TRUE(window(MatchResultView::kDetailPanel)) << seed << " " << round;
            tap(findText("看对手"));
            // Clears both pages so that the next round's searches cannot find a button left from
            // this one.
            scene->removeAllChildren();
            frames();
        }
    }
    // Four seeds of 25 rounds make 100 tries. Without this floor the test would pass even if every
    // report were refused and no page had been opened.
    EXPECT_GT(opened, 15);
}

}  // namespace
}  // namespace result_test
