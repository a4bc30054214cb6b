/*
 * Checks the course of a replay over time: when attacks come, what holding, joining, speeding up
 * and stopping do, and when the match ends. Tests move the scheduler on frame by frame and read
 * off the recorder in which frame something was shown. Settings such as the speed, the joining
 * time or an early hold are made between create and play(). Only one replay can play at a time, so
 * a test lets one close before it starts the next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "MatchFixtures.h"
#include "ReportGenerator.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "game/match/MatchStatistics.h"
#include "game/match/ReplayEngine.h"
#include "support/LogCapture.h"

namespace {

using game::match::ReplayEngine;
using match_test::eventJson;
using match_test::Recorder;
using match_test::reportJson;

// Shares one recorder and the way of counting frames. The recorder outlives the replays that a
// test body creates, since it belongs to the fixture and they are local.
class Replays : public ::testing::Test {
  protected:
    void SetUp() override { engine::seedRandom(3); }
    // The scheduler belongs to the whole program, so what a test leaves in it would otherwise run
    // in the next test's frames.
    void TearDown() override { engine::Director::instance().scheduler().clear(); }

    // Uses EXPECT because the ASSERT macros work only in functions that return nothing.
    engine::Ref<ReplayEngine> start(const std::string& text) {
        auto replay = ReplayEngine::create(text, match_test::tables(), &shown);
        EXPECT_TRUE(replay);
        return replay;
    }
    // Frames of 1/60 s until the replay ends, at most `limit`.
    void runToEnd(ReplayEngine& replay, int limit = 100000) {
        while (!replay.isClosed() && shown.frame < limit) frame();
    }
    // The number goes up before the tick, so what the first tick shows is recorded as frame 1 and
    // what play() shows directly as frame 0.
    void frame() {
        ++shown.frame;
        engine::Director::instance().scheduler().tick(engine::Director::kFrameInterval);
    }

    Recorder shown;
};

// left and right are the running totals after the attack, not the points it brings: totals of 2
// and then 5 mean three points for the second attack. The commentary and move ids lie inside the
// shared tables.
std::string attack(int type, int player, int opponent, int left, int right, int result = 1) {
    return eventJson({{"Y", type},
                      {"H", 0},
                      {"P", player},
                      {"O", opponent},
                      {"SA", left},
                      {"SB", right},
                      {"R", result},
                      {"D", 3},
                      {"CA", 3},
                      {"CB", 4}});
}

// Attacks one step apart; what follows an attack shows with the next one.
TEST_F(Replays, AttacksComeOneStepApartAtEitherSpeed) {
    // The empty second period checks that a period without attacks adds no wait: at normal speed
    // the attacks come at about frames 0, 60 and 120, and the end at 180.
    const std::string text =
        reportJson({{attack(1, 11, 21, 2, 0), eventJson({{"Y", 4}, {"P", 12}}),
                     attack(2, 12, 22, 5, 0), eventJson({{"Y", 0}, {"P", 13}, {"SA", 6}})},
                    {},
                    {attack(1, 11, 21, 8, 0)}});
    for (float speed : {ReplayEngine::kNormalStep, ReplayEngine::kDoubleSpeedStep}) {
        // Clears the lines, the end counter and the frame number together, so the second speed is
        // measured from frame 0 again.
        shown = Recorder{};
        auto replay = start(text);
        replay->setStepSpeed(speed);
        replay->play();
        runToEnd(*replay);
        const int step = speed == ReplayEngine::kNormalStep ? 60 : 30;
        const auto frames = shown.attackFrames();
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[0], 0) << "the first attack shows at once";
        // One frame of tolerance, because the wait is summed up from fractions of a second.
        for (std::size_t i = 1; i < frames.size(); ++i)
            EXPECT_NEAR(frames[i] - frames[i - 1], step, 1);
        // Entry 1 is the rebound that follows the first attack in the list.
        EXPECT_EQ(shown.played[1].first, frames[1]) << "the rebound waits for the next attack";
        EXPECT_EQ(shown.count("period"), 3);
        EXPECT_TRUE(shown.saw("period 第3节"));
        EXPECT_EQ(shown.ended, 1);
        EXPECT_NEAR(shown.frame, frames[2] + step, 1) << "the last attack's wait, then the end";
    }
}

// Held from its start, the match shows its teams and waits; let go, it plays its attacks
// one step apart from the first, and a hold between two attacks keeps the next one back.
TEST_F(Replays, AHeldReplayStandsWhereItIsUntilItIsLetGo) {
    const std::string text =
        reportJson({{attack(1, 11, 21, 2, 0), attack(2, 12, 22, 5, 0), attack(1, 13, 23, 7, 0)}});
    auto replay = start(text);
    replay->hold(true);
    replay->play();
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_TRUE(shown.saw("period 第1节")) << "the court shows the first quarter's teams";
    EXPECT_TRUE(shown.attackFrames().empty()) << "ten seconds held: no attack";

    // Letting go plays the first attack inside this call, before another tick, which is why its
    // frame below is exactly 600.
    replay->hold(false);
    // Thirty frames are half a step, so the second attack can't have come before the next hold
    // begins at frame 630.
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_EQ(shown.attackFrames().size(), 1u) << "the first attack comes when let go";
    replay->hold(true);
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_EQ(shown.attackFrames().size(), 1u) << "held again: the second attack waits";
    // The frame number is now 600 + 30 + 600 = 1230. The wait ran out during the hold, so the
    // attack comes within this call.
    replay->hold(false);
    runToEnd(*replay);
    const auto frames = shown.attackFrames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], 600) << "the first attack came as soon as the first hold ended";
    EXPECT_EQ(frames[1], 1230) << "the kept step comes as soon as the second hold ends";
    EXPECT_NEAR(frames[2] - frames[1], 60, 1);
    EXPECT_EQ(shown.ended, 1);
}

TEST_F(Replays, JoiningRunsThePlayedAttacksAtOnceWithoutEffects) {
    const auto text = practice::generateReport(11);
    shown = Recorder{};
    auto replay = start(text);
    // Attacks are a second apart, starting with one at second 0, so ten seconds into the match
    // eleven of them have been played.
    replay->joinAt(replay->getStartTime() + 10);
    replay->play();
    EXPECT_EQ(shown.attackFrames().size(), 11u) << "attacks 1 to 11 run through at once";
    EXPECT_EQ(shown.count("fly"), 0);
    EXPECT_EQ(shown.count("vs"), 0);
    EXPECT_EQ(shown.count("animation"), 0);
    EXPECT_EQ(shown.count("banner"), 0);
    EXPECT_GT(shown.count("score"), 0) << "the score bar still follows";
    while (shown.attackFrames().size() < 12) frame();
    // The run-through took no tick, so the frame number is the pure wait between attacks 11 and
    // 12.
    EXPECT_NEAR(shown.frame, 60, 1) << "the first wait comes after attack 11";
    EXPECT_FALSE(replay->getPlayLock());
}

TEST_F(Replays, JoiningBeforeTheStartOrAfterTheEndRunsTheWholeMatch) {
    const auto text = practice::generateReport(12);
    // Five seconds too early, long after the end, and the lowest value the type has.
    for (long long behind : {-5LL, 100000LL, std::numeric_limits<long long>::min()}) {
        shown = Recorder{};
        auto replay = start(text);
        // The lowest value is passed as it stands, without the start time added, so that the
        // engine gets the extreme itself.
        replay->joinAt(behind == std::numeric_limits<long long>::min()
                           ? behind
                           : replay->getStartTime() + behind);
        replay->play();
        EXPECT_TRUE(replay->hasEnded()) << behind;
        // No tick was needed: the whole match ran inside play().
        EXPECT_EQ(shown.frame, 0);
        EXPECT_EQ(shown.count("fly"), 0);
    }
}

// What the result page and the detail page would show, as one text.
std::string resultText(const game::match::ReplayOutcome& outcome) {
    std::string text;
    for (auto side : {game::match::kLeft, game::match::kRight}) {
        const auto& team = outcome.result->team(side);
        text += team.teamName + team.teamIcon + std::to_string(team.total()) + team.pts.name +
                std::to_string(team.pts.value) + team.reb.name + team.ast.name + team.stl.name;
        for (std::size_t q = 0; q < 5; ++q)
            text += "|" + std::to_string(team.quarter(q)) + team.attackTactic(q);
    }
    if (auto* mvp = outcome.result->getMvpDict())
        text += mvp->text("playerId") + mvp->text("score");
    const auto page = game::match::MatchStatistics::detailPage(outcome.resultDetail);
    // Every key and value of every row goes in, so a difference in a single statistic makes the
    // texts differ. The rows can be used as dictionaries without a check because the page leaves
    // out entries that aren't.
    for (const char* key : {"managerStats", "opponentStats"})
        for (const auto& row : *page->array(key))
            for (const auto& [k, v] : *dynamic_cast<engine::Dictionary*>(row.get()))
                text +=
                    k.text + "=" + dynamic_cast<engine::Dictionary*>(row.get())->text(k.text) + ",";
    return text;
}

// The points, rebounds and blocks the cards counted.
std::string countedText(const ReplayEngine& replay) {
    std::string text;
    // Gives a piece such as "11:4/1/0 " for each player. Entries that are not player records are
    // passed over.
    for (const auto& [key, value] : *replay.records().playerDictionary)
        if (auto* p = dynamic_cast<game::match::MatchPlayerInfo*>(value.get()))
            text += key.text + ":" + std::to_string(p->getScore()) + "/" +
                    std::to_string(p->getRebound()) + "/" + std::to_string(p->getBlock()) + " ";
    return text;
}

TEST_F(Replays, EveryWayOfWatchingGivesTheSameResult) {
    const auto text = practice::generateReport(21);
    std::vector<std::string> results, counts;
    // setUp acts before play() and midway after 300 frames, which is five seconds. Whatever is
    // left then runs to the end, and the result and the cards' counts are stored under the same
    // index.
    const auto watch = [&](auto setUp, auto midway) {
        shown = Recorder{};
        auto replay = start(text);
        setUp(*replay);
        replay->play();
        for (int i = 0; i < 300; ++i) frame();
        midway(*replay);
        runToEnd(*replay);
        EXPECT_EQ(shown.ended, 1);
        results.push_back(resultText(shown.outcome));
        counts.push_back(countedText(*replay));
    };
    const auto nothing = [](ReplayEngine&) {};
    watch(nothing, nothing);
    watch([](ReplayEngine& r) { r.setStepSpeed(ReplayEngine::kDoubleSpeedStep); }, nothing);
    watch([](ReplayEngine& r) { r.joinAt(r.getStartTime() + 40); }, nothing);
    watch(nothing, [](ReplayEngine& r) { r.runToEnd(); });  // closed during the tutorial
    watch(nothing, [](ReplayEngine& r) { r.stopPlay(); });  // closed at once
    // The result is the same even for the run that was stopped early, so it can't come from what
    // the cards had counted by then.
    for (std::size_t i = 1; i < results.size(); ++i) EXPECT_EQ(results[i], results[0]) << i;
    // Stops before index 4, the run closed with stopPlay(), which leaves the remaining events
    // unplayed. runToEnd() at index 3 does play them, so its counts must match.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(counts[i], counts[0]) << i;
    EXPECT_NE(counts[4], counts[0]) << "closed early, the cards had counted less";
}

TEST_F(Replays, ASecondReportWhilePlayingIsIgnoredAndTheEndComesOnce) {
    const auto text = practice::generateReport(5);
    auto first = start(text);
    first->play();
    {
        support::LogCapture log;
        // The refusal gives an empty reference and a log line, and the replay that is playing
        // stays the current one.
        EXPECT_FALSE(ReplayEngine::create(text, match_test::tables(), nullptr));
        EXPECT_TRUE(log.contains("a replay is playing"));
    }
    EXPECT_EQ(ReplayEngine::current(), first.get());
    // Three ways of ending one after another: the first ends and closes the replay, and the other
    // two must find nothing left to do.
    first->stopPlay();
    first->stopPlay();
    first->close();
    EXPECT_EQ(shown.ended, 1);
    EXPECT_EQ(shown.count("closed"), 1);
    EXPECT_EQ(shown.lines.back(), "closed") << "the result first, then the court goes";
    EXPECT_EQ(shown.outcome.jsonReport, text) << "kept for watching again";
    const auto eventsSeen = shown.played.size();
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_EQ(shown.played.size(), eventsSeen) << "nothing plays after the end";

    // The first replay is closed but still referenced here, so it is the closing, not the
    // destruction, that makes room for the next one.
    auto second = ReplayEngine::create(text, match_test::tables(), nullptr);
    ASSERT_TRUE(second) << "a closed replay no longer blocks";
    EXPECT_EQ(ReplayEngine::current(), second.get());
    // The current replay is let go first and the old one after it; neither may leave a pointer to
    // a destroyed object behind.
    second = nullptr;
    first = nullptr;
    EXPECT_EQ(ReplayEngine::current(), nullptr) << "cleared with its object";
}

TEST_F(Replays, UnknownEventsAreSkippedAndTheListsEndTheMatch) {
    // Types 9, -3 and 77 are unknown, so two events are left, with running totals of 2 and 5. The
    // empty info also means that no players are known.
    const std::string endless =
        R"({"Report":[{"data":[{"Y":9},{"Y":1,"SA":2},{"Y":-3},{}]},{"data":[{}]},
        {"data":[{"Y":77},{"Y":2,"SA":5},{}]}],"info":{},"Statistic":{}})";
    auto replay = start(endless);
    replay->play();
    runToEnd(*replay, 1000);
    EXPECT_TRUE(replay->hasEnded()) << "no closing period: the list's end ends the match";
    EXPECT_EQ(shown.count("event"), 2);
    EXPECT_TRUE(shown.saw("score 5:0"));

    // A report without periods has nothing to wait for, so it must end inside play(), without a
    // tick.
    for (const char* empty : {R"({"Report":[],"info":{},"Statistic":{}})",
                              R"({"Report":[{}],"info":{},"Statistic":{}})"}) {
        shown = Recorder{};
        auto nothing = start(empty);
        nothing->play();
        EXPECT_TRUE(nothing->hasEnded()) << empty;
    }
}

TEST_F(Replays, LongChainsOfEventsAndPeriodsNeedNoDeepStack) {
    std::string events, periods;
    // Rebounds call for no wait, so all 200000 events and the 50000 empty periods after them run
    // within one call. Going on to the next one by a nested call would use up the stack.
    for (int i = 0; i < 200000; ++i) events += R"({"Y":4},)";
    for (int i = 0; i < 50000; ++i) periods += R"({"data":[{}]},)";
    const std::string text =
        R"({"Report":[{"data":[)" + events + "{}]}," + periods + R"({}],"info":{},"Statistic":{}})";
    auto replay = start(text);
    replay->play();
    EXPECT_TRUE(replay->hasEnded());
    EXPECT_EQ(shown.count("event"), 200000);
}

TEST_F(Replays, TwentyReplaysInARowLeaveNoObjectsBehind) {
    const auto text = practice::generateReport(8);
    const auto watchOnce = [&] {
        shown = Recorder{};
        auto replay = start(text);
        replay->setStepSpeed(0);
        replay->play();
        runToEnd(*replay);
    };
    // The first run isn't measured, because it may create objects that stay for good, such as the
    // shared tables, which are built on first use.
    watchOnce();
    // The recorder's outcome holds on to the last result, so it is emptied before both counts.
    // Otherwise those objects would be counted as live.
    shown = Recorder{};
    const auto live = engine::Object::liveObjects();
    // Nineteen more make twenty in all. A single object left behind by each run would raise the
    // count by 19.
    for (int i = 0; i < 19; ++i) watchOnce();
    shown = Recorder{};
    EXPECT_EQ(engine::Object::liveObjects(), live);
}

}  // namespace
