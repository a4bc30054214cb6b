// The king challenge's map from the mode picker: the ladder drawn, a club's detail and its
// fight, a match still running on the server, and a training from its set-up to its end.
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "game/compete/king/KCTrainPanel.h"
#include "game/compete/king/KCTrainPanel_2.h"
#include "game/compete/king/KingFixture.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/king_match.h"
#include "support/TextDictionary.h"
#include "ui/page/WindowStack.h"
#include "ui/widgets/TextField.h"

namespace compete_test {
namespace {

using game::KingChallengeMainPanel;

// The practice account has beaten clubs 1 to 4 and reached 12 before a reset.
constexpr int kNext = 5, kHighest = 12;

// The tests start from the map and go on to the windows over it: a club's detail, the training's
// set-up, its progress and its quick finish. The server's state moves on within a test, so a fight
// or a training shows up in the map's next answer. Since the map asks again at several points,
// requests are often measured against a count taken just before the step.
class KingChallengeTest : public KingTest {
  protected:
    // Calls the map's handler directly in place of a tap. The result is null when the set-up did
    // not open.
    game::KCTrainPanel* openSetUp(KingChallengeMainPanel* map) {
        map->onTrain(nullptr);
        frames(2);
        return dynamic_cast<game::KCTrainPanel*>(page("kingchallenge_sd"));
    }
    // Setting the text alone tells the page nothing. The delegate's editBoxReturn() stands for the
    // player ending the input, and it is there that the page limits the number and works out the
    // time. As in any void helper, a failed ASSERT ends only the helper.
    void type(ui::PanelPage* into, const std::string& text) {
        auto* field = into->controlNamed<ui::TextField>("count");
        ASSERT_TRUE(field && field->getEditBox());
        field->getEditBox()->setText(text);
        field->getEditBox()->delegate()->editBoxReturn(field->getEditBox());
        frames();
    }
};

TEST_F(KingChallengeTest, TheMapGreysTheLadderButTheNextClubAndFlagsTheHighest) {
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(KingChallengeMainPanel::curKingChallengeMainPanel(), map);
    EXPECT_EQ(count(msg::KingMatchMain), 1u);
    EXPECT_TRUE(findText("烈风之师")) << "the next club by name";
    EXPECT_TRUE(findText("冰川之师")) << "the highest club reached";
    // All thirty clubs are checked on all three marks, so a mark on the wrong club fails as well
    // as a missing one: colour on 5 only, the win badge on 1 to 4, the flag on 12 only.
    for (int team = 1; team <= 30; ++team) {
        SCOPED_TRACE(team);
        EXPECT_EQ(inColour(map, team), team == kNext);
        EXPECT_EQ(mapNode(map, KingChallengeMainPanel::kWinBadgeBase + team) != nullptr,
                  team < kNext);
        EXPECT_EQ(mapNode(map, KingChallengeMainPanel::kFlagBase + team) != nullptr,
                  team == kHighest);
    }
    shot("kingchallenge");
}

// A next club whose id no node of the map has leaves the map and its marker where they are.
TEST_F(KingChallengeTest, ANextClubPastTheMapsNodesMovesNothing) {
    // The id is the largest int, so adding a tag base to it to find a node would overflow.
    server->reply(msg::KingMatchMain, R"({"status": 0, "kingMatchIdMax": 12,
        "kingMatchTeams": [{"kingMatchId": 2147483647, "isPass": 0}]})");
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    // The id itself comes back unchanged; it is the drawing that has to cope with having no node
    // for it. The frames that follow give the map the chance to draw.
    EXPECT_EQ(map->getCurFightId(map->getRootDict()->array("kingMatchTeams")), 2147483647);
    frames(3);
}

TEST_F(KingChallengeTest, AClubsFightIsSentItsReportPlayedAndTheMapAsksAgain) {
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    // The opponent buttons count from 0, so base + 6 is club 7, while the badges and flags are
    // tagged with the club's own number.
    tap(mapNode(map, KingChallengeMainPanel::kOpponentButtonBase + 6));  // club 7
    ASSERT_TRUE(window("kingchallenge_m_info"));
    // Club 7 comes after the next club, so its detail names the club to beat first, number 6, and
    // offers no fight.
    EXPECT_TRUE(findText("需先击败 苍狼之师"));
    EXPECT_FALSE(button("挑 战"));
    window("kingchallenge_m_info")->close(false);
    frames();

    // The button of club 5, the next one, written as kNext - 1 because the buttons count from 0.
    tap(mapNode(map, KingChallengeMainPanel::kOpponentButtonBase + kNext - 1));
    ASSERT_TRUE(window("kingchallenge_m_info"));
    EXPECT_TRUE(findText("Lv.48"));
    EXPECT_TRUE(findText("外线投射") && findText("区域联防"));
    // One gift to a line, with a line break after the last one too.
    EXPECT_EQ(window("kingchallenge_m_info")->getPage()->getRootDict()->text("giftlist"),
              "初级训练卡\n中级训练卡\nD级球星卡\n喇叭\n新手礼包\n");
    shot("kingchallenge_m_info");
    tap(button("挑 战"));
    ASSERT_TRUE(arrived(msg::KingMatchFight));
    EXPECT_EQ(lastBody(msg::KingMatchFight)->text("kingMatchId"), "5");
    ASSERT_TRUE(until([&] { return !reports.reports.empty(); }));
    // starts holds the point each report was played from, in the same order as reports.
    EXPECT_EQ(reports.starts.back(), 0) << "a fresh fight plays from its start";
    ASSERT_TRUE(arrived(msg::KingMatchMain, 2)) << "the map asks how the fight stands";
    EXPECT_FALSE(window("kingchallenge_m_info"));
    // The map's second answer has the fight won: club 6 takes the colour and club 5 gets its
    // badge.
    ASSERT_TRUE(until([&] { return inColour(map, kNext + 1); }));
    EXPECT_TRUE(mapNode(map, KingChallengeMainPanel::kWinBadgeBase + kNext));
}

// Asked once, the running match joins where the server's clock stands; the next report
// plays from its start.
TEST_F(KingChallengeTest, ARunningMatchIsJoinedWhereItStandsOnce) {
    // The running fight and the ladder disagree on purpose: kingMatchFightId is 5 while the first
    // club not passed is 2. The text about the running match has to name club 5, so it cannot have
    // been taken from the ladder.
    server->reply(msg::KingMatchMain, R"({"status": 1, "kingMatchFightId": 5, "kingMatchIdMax": 5,
        "kingMatchTeams": [{"kingMatchId": 1, "isPass": 1}, {"kingMatchId": 2, "isPass": 0}]})");
    server->reply(msg::AutoReportInfo,
                  R"({"reportInfo": [{"type": 1, "endTime": 0, "reportUrl": "king-5"}]})");
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    EXPECT_TRUE(findText("正与烈风之师比赛中"));
    // The first club's button. While a match runs, a tap brings the question and not the club's
    // detail.
    tap(mapNode(map, KingChallengeMainPanel::kOpponentButtonBase));
    EXPECT_FALSE(window("kingchallenge_m_info"));
    ASSERT_TRUE(findText("已有比赛进行中，您要继续观看吗？"));
    const std::size_t asked = count(msg::AutoReportInfo);  // the hub asks once at its start
    ASSERT_TRUE(accept());
    ASSERT_TRUE(arrived(msg::AutoReportInfo, asked + 1));
    ASSERT_TRUE(arrived(msg::BattleReport));
    EXPECT_EQ(lastBody(msg::BattleReport)->text("reportType"), "1");
    // The type and the name are handed on from the AutoReportInfo answer set above: type 1 and the
    // reportUrl, king-5.
    EXPECT_EQ(lastBody(msg::BattleReport)->text("reportName"), "king-5");
    ASSERT_TRUE(until([&] { return reports.reports.size() == 1; }));
    // With an endTime of 0 in the answer, the expected starting point is the server's clock
    // itself.
    EXPECT_EQ(reports.starts[0], host.serverTime());
    // Nothing is left over once the report has started; a remainder would make the next report
    // start in its middle, which the second half of the test rules out.
    EXPECT_EQ(map->getTimeLeft(), 0);

    // A later report, asked for by another screen, plays from its start.
    ConnectorProxy::Instance()->SendCommand(nullptr, msg::BattleReport,
                                            support::textDictionary({{"reportName", "x"}}),
                                            msg::BattleReport);
    ASSERT_TRUE(until([&] { return reports.reports.size() == 2; }));
    EXPECT_EQ(reports.starts[1], 0);
}

TEST_F(KingChallengeTest, AFailedAnswerClosesTheMapAndSaysWhy) {
    server->reply(msg::KingMatchMain, "{}", 10439);
    // The way to the map is walked by hand, from the hub to the mode picker to the king button,
    // because here no map is left open to be returned.
    hub->onArena(nullptr);
    auto* card = dynamic_cast<engine::Control*>(
        page("pickcard_common")->getChildByTag(game::PickcardView::kKingButton));
    card->sendActionsForControlEvents(engine::ControlEvent::touchUpInside);
    ASSERT_TRUE(arrived(msg::KingMatchMain));
    ASSERT_TRUE(until([&] { return findText("球券不足"); }));
    EXPECT_FALSE(window("kingchallenge"));
    // The pointer to the current map has to be cleared along with the window, or later callers
    // would reach a page that is gone.
    EXPECT_EQ(KingChallengeMainPanel::curKingChallengeMainPanel(), nullptr);
}

// A question about the running match outlives no map: it goes with it.
TEST_F(KingChallengeTest, TheRunningMatchQuestionGoesWithTheMap) {
    server->reply(msg::KingMatchMain, R"({"status": 1})");
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    tap(mapNode(map, KingChallengeMainPanel::kOpponentButtonBase + 3));
    ASSERT_TRUE(findText("已有比赛进行中，您要继续观看吗？"));
    // Counted while the question is still open, so any request made by the closing or by the
    // attempted answer would show.
    const std::size_t asked = count(msg::AutoReportInfo);
    window("kingchallenge")->close(false);
    frames(3);
    // accept() gives false when there is no question to agree to; that the question closed with
    // the map is read from this.
    EXPECT_FALSE(accept()) << "no question left to answer";
    frames(3);
    EXPECT_EQ(count(msg::AutoReportInfo), asked);
}

TEST_F(KingChallengeTest, TheSetUpKeepsToTheHighestClubAndTimesTheTraining) {
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    game::KCTrainPanel* setUp = openSetUp(map);
    ASSERT_TRUE(setUp);
    EXPECT_EQ(setUp->getRootDict()->text("needtime"), "600") << "one club to begin with";
    struct Case {
        const char* typed;
        const char* shown;
        const char* seconds;
    };
    // Each club takes 600 seconds. A typed 20 is cut to the highest club reached, 12, so 12 × 600
    // = 7200; 3 gives 1800, and 0 is allowed and takes no time.
    for (const Case& c : {Case{"20", "12", "7200"}, {"3", "3", "1800"}, {"0", "0", "0"}}) {
        type(setUp, c.typed);
        EXPECT_EQ(setUp->controlNamed<ui::TextField>("count")->getEditBox()->text(), c.shown);
        EXPECT_EQ(setUp->getRootDict()->text("needtime"), c.seconds) << c.typed;
    }
    tap(button("最大"));
    // The button counts the clubs from the next to the highest, both included: 12 - 5 + 1 = 8, and
    // 8 × 600 = 4800. That is less than the 12 that typing allows.
    EXPECT_EQ(setUp->controlNamed<ui::TextField>("count")->getEditBox()->text(), "8");
    EXPECT_EQ(setUp->getRootDict()->text("needtime"), "4800");
    shot("kingchallenge_sd");
}

// The most to train counts from the next club to the highest, whatever ids the ladder sends.
TEST_F(KingChallengeTest, TheMostToTrainIsACountWhateverIdsTheLadderSends) {
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    game::KCTrainPanel* setUp = openSetUp(map);
    ASSERT_TRUE(setUp);
    struct Case {
        const char* highest;
        const char* next;
        const char* shown;
    };
    // The count is highest - next + 1, kept between 0 and the largest int. 2147483647 from -5
    // would be 2147483653 and is held at 2147483647; from 0 it is just one too many and is held as
    // well; -2147483648 from 5 is far below zero and gives 0. The last case is the ordinary one,
    // 8.
    for (const Case& c : {Case{"2147483647", "-5", "2147483647"},
                          {"-2147483648", "5", "0"},
                          {"2147483647", "0", "2147483647"},
                          {"12", "5", "8"}}) {
        SCOPED_TRACE(std::string(c.highest) + " from " + c.next);
        // The %s places take the ids as text, so they reach the page exactly as written in the
        // cases.
        server->reply(msg::KingMatchMain, engine::format(R"({"status": 0, "kingMatchIdMax": %s,
                          "kingMatchTeams": [{"kingMatchId": %s, "isPass": 0}]})",
                                                         c.highest, c.next));
        map->loadPageData();
        // This wait tells the new answer from the old one only because neighbouring cases differ
        // in their highest club. Two in a row with the same value would let it pass before the new
        // answer is in.
        ASSERT_TRUE(until([&] { return map->getRootDict()->text("kingMatchIdMax") == c.highest; }));
        // The set-up opened before the loop stays open throughout, so the button has to work from
        // the map's present data and not from what was there at the opening.
        tap(button("最大"));
        EXPECT_EQ(setUp->controlNamed<ui::TextField>("count")->getEditBox()->text(), c.shown);
    }
}

TEST_F(KingChallengeTest, ATrainingRunsOnTheServerAndEndsWhenStopped) {
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    game::KCTrainPanel* setUp = openSetUp(map);
    ASSERT_TRUE(setUp);
    type(setUp, "3");
    tap(button("开始训练"));
    ASSERT_TRUE(arrived(msg::KingMatchTrain));
    EXPECT_EQ(lastBody(msg::KingMatchTrain)->text("num"), "3");
    ASSERT_TRUE(until([&] { return game::KCTrainPanel_2::curKCTrainPanel_2() != nullptr; }));
    // The set-up gives way to the progress window once the server has taken the training.
    EXPECT_FALSE(window("kingchallenge_sd"));
    ASSERT_TRUE(until([&] { return findText("剩余 3 场"); }));
    EXPECT_TRUE(findText("训练中"));
    // While the training runs the window has no visible close button; it is left by its own
    // buttons, to stop or to go back.
    EXPECT_FALSE(window("kingchallenge_sd2")->getChildByTag(ui::kCloseButtonTag)->isVisible());

    waitSeconds(600);  // one club trained; the window asks when its countdown ends
    // Asks for the progress directly, so the test does not hang on the moment the window's own
    // countdown ends.
    game::KCTrainPanel_2::curKCTrainPanel_2()->loadPageData();
    // Club 5 is done after 600 seconds, so two of three are left and club 6, 苍狼之师, is named.
    ASSERT_TRUE(until([&] { return findText("剩余 2 场") && findText("苍狼之师"); }));
    shot("kingchallenge_sd2");

    tap(button("立即完成"));
    ASSERT_TRUE(window("kingchallenge_quick"));
    {
        // Nothing of the progress window (its header rule, its rows) shows at the sides of
        // the quick finish over it.
        ui::Panel* quick = window("kingchallenge_quick");
        ui::Panel* progress = window("kingchallenge_sd2");
        const engine::Node& root = *quick->parent();
        // Both boxes are measured against the same parent node; only then can their edges be
        // compared. The half unit below allows for rounding.
        const engine::Rect over = ui::boxOnRoot(*quick->frameNode(), root);
        const engine::Rect under = ui::boxOnRoot(*progress->frameNode(), root);
        EXPECT_LE(over.minX(), under.minX() + 0.5f);
        EXPECT_GE(over.maxX(), under.maxX() - 0.5f);
    }
    EXPECT_TRUE(findText("5 球券"));
    // One club costs 5 tickets to finish. The most is the two clubs still left, so 10.
    tap(button("最大"));
    EXPECT_TRUE(findText("10 球券"));
    shot("kingchallenge_quick");
    // Taken just before the confirmation, because the map and the progress window have been
    // sending this message all along.
    const std::size_t asked = count(msg::KingMatchMain);
    tap(button("确 定"));
    ASSERT_TRUE(arrived(msg::KingMatchTrainQuick));
    EXPECT_EQ(lastBody(msg::KingMatchTrainQuick)->text("num"), "2");
    ASSERT_TRUE(arrived(msg::KingMatchMain, asked + 2)) << "the map and the progress ask again";
    ASSERT_TRUE(until([&] { return findText("剩余 0 场"); }));

    tap(button("停止训练"));
    ASSERT_TRUE(arrived(msg::KingMatchTrainEnd));
    ASSERT_TRUE(until([&] { return !window("kingchallenge_sd2"); }));
    // The training counts as wins on the ladder: with 5, 6 and 7 done, club 8 is the next and the
    // one in colour.
    ASSERT_TRUE(until([&] { return inColour(map, 8); })) << "clubs 5 to 7 were trained";
    EXPECT_TRUE(window("kingchallenge"));
}

TEST_F(KingChallengeTest, LeavingARunningTrainingClosesTheKingChallenge) {
    KingChallengeMainPanel* map = openMap();
    ASSERT_TRUE(map);
    game::KCTrainPanel* setUp = openSetUp(map);
    ASSERT_TRUE(setUp);
    // Nothing is typed, so the set-up's first value of one club is used, which takes 600 seconds.
    tap(button("开始训练"));
    ASSERT_TRUE(until([&] { return findText("剩余 1 场"); }));
    // Going back closes the map under the progress window as well, but sends no end: the same
    // button ends the training only when no club is left.
    tap(button("返 回"));
    frames(2);
    EXPECT_FALSE(window("kingchallenge_sd2"));
    EXPECT_FALSE(window("kingchallenge"));
    EXPECT_EQ(count(msg::KingMatchTrainEnd), 0u) << "it goes on on the server";

    // Opened again, the map brings the progress back; time up, leaving ends it.
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(until([&] { return window("kingchallenge_sd2") != nullptr; }));
    // One second more than the 600 the single club takes, so the training is over by the server's
    // clock.
    waitSeconds(601);
    game::KCTrainPanel_2::curKCTrainPanel_2()->loadPageData();
    ASSERT_TRUE(until([&] { return findText("剩余 0 场"); }));
    // With 0 left, the button that merely left before now sends the end of the training.
    tap(button("返 回"));
    ASSERT_TRUE(arrived(msg::KingMatchTrainEnd));
}

}  // namespace
}  // namespace compete_test
