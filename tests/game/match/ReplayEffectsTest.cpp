/*
 * Checks what single events do to the cards, the score and the listener's lines. Played builds a
 * report with one period, runs it without waits until it closes, and keeps the recorder and the
 * replay for the checks that follow. The tests compare a watched run with one joined late, then
 * look at stamina and at the start of periods. Expected names and texts come from the shared
 * tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MatchFixtures.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "game/match/ReplayEngine.h"

namespace {

using game::match::AbilityTint;
using game::match::ReplayEngine;
using match_test::eventJson;
using match_test::Recorder;

// Plays the events in one period, with the players 11 to 15 (cards 0 to 4) against 21 to 25
// (cards 5 to 9), straight through to the end.
struct Played {
    // Members are destroyed in reverse order, so the replay, which holds a pointer to this
    // recorder, goes before it.
    Recorder shown;
    engine::Ref<ReplayEngine> replay;

    explicit Played(const std::vector<std::string>& events, bool quietly = false) {
        // A fixed seed makes whatever the engine draws at random the same in every run.
        engine::seedRandom(1);
        replay =
            ReplayEngine::create(match_test::reportJson({events}), match_test::tables(), &shown);
        // Joining makes play() run the whole match through at once, without effects, so it must
        // come before play().
        if (quietly) replay->joinAt(-1);
        replay->setStepSpeed(0);
        replay->play();
        // A step of zero still takes one tick for each attack. The limit of 100 is far above what
        // these short lists need and stops a replay that doesn't close.
        for (int i = 0; i < 100 && !replay->isClosed(); ++i)
            engine::Director::instance().scheduler().tick(engine::Director::kFrameInterval);
    }
    // The id must be one of the report's ten players, since the record is used without a check.
    // The reference is good only as long as the replay lives.
    const game::match::MatchPlayerInfo& player(int id) const {
        return *replay->records().player(id);
    }
};

// Card numbers follow the player ids: 11 to 15 are 0 to 4, and 21 to 25 are 5 to 9. Types 3, 5 and
// 6 show on the card of player O, type 4 on that of P. Wave 40 is shown as 32, and the unknown
// player 99 changes nothing.
TEST(ReplayEffects, EachEventShowsItsTextsAndCounts) {
    // The numbers are what the named player's record must hold afterwards. Events that credit
    // nobody name player 11 or 21, whose counts must then stay at zero.
    struct Case {
        std::string event;
        std::vector<std::string> lines;
        int player, score, rebound, block;
    } cases[] = {
        {eventJson({{"Y", 0}, {"H", 0}, {"P", 11}, {"SA", 1}}),
         {"fly 0 罚球得1分", "score 1:0"},
         11,
         1,
         0,
         0},
        {eventJson({{"Y", 0}, {"H", 1}, {"P", 22}, {"SB", 2}}), {"fly 6 罚球得2分"}, 22, 2, 0, 0},
        {eventJson(
             {{"Y", 1}, {"H", 0}, {"P", 11}, {"O", 21}, {"R", 3}, {"SA", 3}, {"CA", 3}, {"CB", 4}}),
         {"vs 球员11 招式3 电脑5021 招式4", "fly 0 1罚1中，得3分"},
         11,
         3,
         0,
         0},
        {eventJson({{"Y", 1}, {"H", 1}, {"P", 25}, {"O", 15}, {"R", 1}, {"D", 14}, {"SB", 2}}),
         {"fly 9 得2分", "animation 2 wave 0", "comment 电脑5025突破上篮得手球员15防守不及"},
         25,
         2,
         0,
         0},
        {eventJson({{"Y", 1}, {"H", 0}, {"P", 12}, {"O", 22}, {"R", 0}, {"D", 5}}),
         {"fly 1 未命中", "comment 球员12突破出手不中电脑5022封住了投篮"},
         12,
         0,
         0,
         0},
        {eventJson({{"Y", 1}, {"H", 0}, {"P", 12}, {"R", 2}}),
         {"fly 1 被犯规，未命中"},
         12,
         0,
         0,
         0},
        {eventJson({{"Y", 2}, {"H", 0}, {"P", 13}, {"R", 3}, {"SA", 4}}),
         {"fly 2 1罚1中，得4分", "animation 1 wave 0"},
         13,
         4,
         0,
         0},
        {eventJson({{"Y", 3}, {"H", 0}, {"O", 21}}), {"fly 5 抢断 + 1"}, 21, 0, 0, 0},
        {eventJson({{"Y", 4}, {"H", 1}, {"P", 24}}), {"fly 8 篮板 + 1"}, 24, 0, 1, 0},
        {eventJson({{"Y", 5}, {"H", 1}, {"O", 14}}), {"fly 3 犯规 + 1"}, 14, 0, 0, 0},
        {eventJson({{"Y", 6}, {"H", 0}, {"O", 23}}),
         {"fly 7 封盖 + 1", "animation 3 wave 0"},
         23,
         0,
         0,
         1},
        {eventJson({{"Y", 13}, {"S", 40}}), {"animation 4 wave 32"}, 11, 0, 0, 0},
        {eventJson({{"Y", 14}, {"P", 21}, {"C", 6}, {"S", 3}}),
         {"banner 电脑5021 3投3中"},
         21,
         0,
         0,
         0},
        {eventJson({{"Y", 4}, {"H", 0}, {"P", 99}}), {}, 11, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A new replay for each case, so that scores and counts start from zero. The one before
        // has closed by then; while it was playing, no other could be created.
        Played played({c.event});
        for (const auto& line : c.lines)
            EXPECT_TRUE(played.shown.saw(line)) << c.event << " " << line;
        // Comparing the number of flying texts also catches one too many, which looking for the
        // expected lines alone would miss.
        const auto flies = std::count_if(c.lines.begin(), c.lines.end(),
                                         [](const auto& l) { return l.rfind("fly", 0) == 0; });
        EXPECT_EQ(played.shown.count("fly"), flies) << c.event;
        EXPECT_EQ(played.player(c.player).getScore(), c.score) << c.event;
        EXPECT_EQ(played.player(c.player).getRebound(), c.rebound) << c.event;
        EXPECT_EQ(played.player(c.player).getBlock(), c.block) << c.event;
    }
}

TEST(ReplayEffects, RunningThroughKeepsCountsAndScoresButShowsNoEffects) {
    Played played(
        {eventJson(
             {{"Y", 1}, {"H", 0}, {"P", 11}, {"O", 21}, {"R", 1}, {"D", 14}, {"S", 5}, {"SA", 2}}),
         eventJson({{"Y", 14}, {"P", 21}, {"C", 1}, {"S", 2}, {"T", 300}}),
         eventJson({{"Y", 13}, {"S", 9}})},
        true);
    for (const char* effect : {"fly", "vs", "animation", "banner"})
        EXPECT_EQ(played.shown.count(effect), 0) << effect;
    EXPECT_TRUE(played.shown.saw("score 2:0"));
    // The commentary is not an effect: it is still written when the match runs through, here once
    // for the single event with a D.
    EXPECT_EQ(played.shown.count("comment"), 1);
    EXPECT_EQ(played.player(11).getScore(), 2);
    EXPECT_EQ(played.replay->getCountTime(), 1);
}

// Card 0 starts with ability 80. Stamina 0 cuts it to 80 x 30 / 100 = 24, the second 0 doesn't cut
// it again to about 7, and the later 50 leaves it at 24 but turns it yellow.
TEST(ReplayEffects, StaminaCutsTheAbilityOnceAndColoursIt) {
    // Written by hand because eventJson takes only whole numbers as values, and here the value is
    // a list.
    const auto stamina = [](const char* values) {
        return std::string(R"({"Y":12,"st":)") + values + "}";
    };
    Played played({stamina("[0,50,80,{}]"), stamina("[0,20,{}]"), stamina("[50,{}]")});
    const auto& cards = played.replay->cards();
    EXPECT_EQ(cards[0].ability, 24) << "80 at 30 %, cut only once";
    EXPECT_EQ(cards[0].tint, AbilityTint::Yellow);
    EXPECT_FALSE(cards[0].exhausted);
    EXPECT_EQ(cards[1].ability, 80);
    // Later lists are shorter, and a card they don't reach keeps its last value: card 1 stays at
    // 20 and card 2 at 80. Card 9 was in no list.
    EXPECT_EQ(cards[1].band(), game::match::StaminaBand::Red);
    EXPECT_EQ(cards[2].band(), game::match::StaminaBand::Green);
    EXPECT_FALSE(cards[9].staminaKnown);
}

TEST(ReplayEffects, PeriodsShowTheirLabelTacticsAndCards) {
    std::vector<game::match::PeriodStart> starts;
    // Copies the start data out, because the recorder's own version would keep only the label as a
    // line.
    struct Starts : Recorder {
        std::vector<game::match::PeriodStart>* out;
        void periodStarted(const game::match::PeriodStart& s) override { out->push_back(s); }
    } listener;
    listener.out = &starts;
    auto replay = ReplayEngine::create(match_test::reportJson({{}, {}, {}, {}, {}}),
                                       match_test::tables(), &listener);
    // Periods without attacks need no wait, so all five start inside this call without a single
    // tick.
    replay->play();
    ASSERT_EQ(starts.size(), 5u);
    EXPECT_EQ(starts[4].label, "第5节");
    EXPECT_EQ(starts[0].sides[0].teamName, "主队");
    // The icon is the prefix followed by the teamIcon of club 10002, the managerId that the report
    // gives for the opponent.
    EXPECT_EQ(starts[0].sides[1].teamIcon, "wc_10002");
    EXPECT_EQ(starts[0].sides[0].offTactic, "战术1");
    EXPECT_EQ(starts[0].sides[1].defAbility, 70);
    const auto& cards = replay->cards();
    EXPECT_TRUE(cards[0].tacticOn) << "the point guard's share of tactic 1";
    EXPECT_FALSE(cards[2].tacticOn);
    EXPECT_EQ(cards[4].player->getTacticAtk(), 2);
    EXPECT_EQ(cards[4].player->getTacticName(), "战术1");
    EXPECT_EQ(cards[1].player->getTacticAtk(), 0);
}

}  // namespace
