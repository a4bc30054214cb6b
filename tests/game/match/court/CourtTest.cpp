/*
 * Plays match reports on the real court views and checks what a watcher would see and hear:
 * scores, cards, pop-ups, banners, sounds and the layout on a normal and a wide screen. A test
 * shows a report, steps frames to let attacks pass, and then reads the court or the player, which
 * are looked up anew because both vanish when a replay ends. Hand-written events are used where
 * exact numbers matter, and generated matches where any full report will do. One replay can run at
 * a time, so a test that shows a second report first stops or closes the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "CourtFixture.h"
#include "MatchFixtures.h"
#include "ReportGenerator.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "game/data/DataDmc.h"
#include "ui/page/Panel.h"
#include "ui/page/WindowStack.h"

namespace court_test {
namespace {

using game::match::Animation;
using game::match::MatchScene;
using match_test::eventJson;
using match_test::reportJson;

// One shot by player 11 of the left side against player 21. left and right are the score after the
// shot, not the points it brings, so events in a row must carry running totals such as 3, 5, 5, 8.
// The clock value 600 is shown as 10:00.
std::string shotAt(int type, int result, int left, int right, int comment = 3) {
    return eventJson({{"Y", type},
                      {"H", 0},
                      {"P", 11},
                      {"O", 21},
                      {"SA", left},
                      {"SB", right},
                      {"R", result},
                      {"D", comment},
                      {"CA", 3},
                      {"CB", 4},
                      {"T", 600}});
}

// Compares textures, not names: the cache hands back the same texture for the same file, so equal
// pointers mean the sprite shows that picture. Asking for a texture first keeps two nulls from
// passing as a match.
bool shows(engine::Sprite* sprite, const std::string& file) {
    auto& cache = engine::Director::instance().textureCache();
    return sprite && sprite->texture() && sprite->texture() == cache.addImage(file);
}

TEST_F(CourtTest, AGeneratedMatchShowsItsClubsScoreClockCardsAndCommentary) {
    // A fixed seed, so that the chance in the replay falls the same way on every run.
    engine::seedRandom(5);
    ASSERT_TRUE(show(practice::generateReport(7)));
    ASSERT_NE(court(), nullptr);
    auto* bar = court()->getScoreBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->getTeamName(true)->string().empty());
    EXPECT_FALSE(bar->getTeamName(false)->string().empty());
    EXPECT_EQ(bar->getQuarter()->string(), "第1节");
    play(6.3);
    shot("court_early");
    EXPECT_FALSE(court()->getComment()->string().empty());
    EXPECT_NE(bar->getTime()->string(), "12:00");
    for (std::size_t i = 0; i < 10; ++i) {
        ASSERT_NE(card(i), nullptr);
        EXPECT_FALSE(card(i)->getNengli()->string().empty()) << i;
    }
    play(12);
    shot("court_later");
}

// Wherever the formation puts them, the ten players stand on the court apart enough to be
// seen, each marker beside his man, and the ball rides on an attacker.
TEST_F(CourtTest, EveryFormationKeepsAllTenPlayersAndTheBallInSight) {
    engine::seedRandom(11);
    // The loop below runs 60 x 0.6 = 36 seconds at about one attack a second, so 80 events keep
    // the replay from ending under it.
    const std::vector<std::string> misses(80, shotAt(2, 0, 0, 0));
    ASSERT_TRUE(show(reportJson({misses})));
    const engine::Rect floor{150, 196, 660, 352};  // the court picture
    for (int formation = 0; formation < 60; ++formation) {
        // Sides take turns, which gives each of them 30 formations with the ball.
        const int side = formation % 2;
        ASSERT_TRUE(court());
        // Puts up a new formation for that side; the frames after it give the players time to
        // reach their places before they are measured.
        court()->addDotImage(side);
        play(0.6);
        std::vector<engine::Vec2> at;
        for (int team : {0, 1})
            for (const auto& card : court()->getTeam(team)) at.push_back(card->position());
        ASSERT_EQ(at.size(), 10u);
        for (std::size_t i = 0; i < at.size(); ++i) {
            EXPECT_TRUE(floor.contains(at[i])) << formation << " card " << i;
            // Starting at i + 1 measures each of the 45 pairs once and no player against himself.
            for (std::size_t k = i + 1; k < at.size(); ++k) {
                const engine::Vec2 d = at[i] - at[k];
                EXPECT_GE(std::hypot(d.x, d.y), 30.0f) << formation << " cards " << i << " " << k;
            }
        }
        // The ball is a child of the man who carries it, so its parent tells who has it, and that
        // must be one of the attacking side.
        const auto& attackers = court()->getTeam(side);
        EXPECT_TRUE(std::any_of(attackers.begin(), attackers.end(), [&](const auto& card) {
            return court()->getBall()->parent() == card.get();
        })) << formation;
    }
}

TEST_F(CourtTest, ScoresShowThreeDigitsOnTheirOwnSide) {
    ASSERT_TRUE(show(reportJson({{shotAt(2, 1, 7, 105)}})));
    auto* bar = court()->getScoreBar();
    // Place 0 is the hundreds: 7 is padded to 0, 0, 7 and 105 fills all three. The left side's
    // digits are red pictures and the right side's green.
    const char* left[] = {"0", "0", "7"};
    const char* right[] = {"1", "0", "5"};
    for (int place = 0; place < 3; ++place) {
        EXPECT_TRUE(shows(bar->getDigit(true, place),
                          std::string("game_pic/zhandou/zd_num_red") + left[place] + ".png"));
        EXPECT_TRUE(shows(bar->getDigit(false, place),
                          std::string("game_pic/zhandou/zd_num_green") + right[place] + ".png"));
    }
    EXPECT_EQ(bar->getTime()->string(), "10:00");
}

TEST_F(CourtTest, ReportsThatCannotBeReadShowNoCourt) {
    for (const char* text : {"", "not json", "[1,2]", R"({"info":{},"Statistic":{}})",
                             R"({"Report":[{}],"Statistic":{}})", R"({"Report":[{}],"info":{}})"}) {
        // Emptied for each text, or lines from the set-up or from an earlier text would pass for
        // this refusal.
        log.clear();
        EXPECT_FALSE(show(text)) << text;
        EXPECT_EQ(court(), nullptr) << text;
        EXPECT_EQ(player(), nullptr) << text;
        EXPECT_FALSE(log.empty()) << "a refused report is logged: " << text;
    }
    // A refused report must not leave a half-built view on the scene either.
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(CourtTest, AReportMissingSmallerThingsShowsBlanksAndZeros) {
    // One event with nothing but its type, and no clubs, players, forms or statistics, so every
    // view has to cope with absent data.
    ASSERT_TRUE(show(R"({"Report":[{"data":[{"Y":1},{}]},{}],"info":{},"Statistic":{}})"));
    auto* bar = court()->getScoreBar();
    EXPECT_EQ(bar->getTeamName(true)->string(), "");
    EXPECT_EQ(bar->getAtkTact(false)->string(), "");
    // Place 2 is the units digit: a missing score shows as 0, not as an empty place.
    EXPECT_TRUE(shows(bar->getDigit(true, 2), "game_pic/zhandou/zd_num_red0.png"));
    EXPECT_FALSE(card(0)->isVisible()) << "no player stands at an empty place";
}

TEST_F(CourtTest, ASecondReportWhileOnePlaysIsIgnored) {
    const auto text = practice::generateReport(3);
    ASSERT_TRUE(show(text));
    MatchScene* first = court();
    EXPECT_FALSE(show(text));
    EXPECT_TRUE(logged("ignored"));
    EXPECT_EQ(court(), first);
    int courts = 0;
    // Adds 1 for each child that is a court, so a second one lying hidden behind the first would
    // be found too.
    for (const auto& child : scene->children())
        courts += dynamic_cast<MatchScene*>(child.get()) != nullptr;
    EXPECT_EQ(courts, 1);

    // Stopping twice in a row must do no harm. The second call still finds the player, because it
    // goes away in the frames that follow and not inside stopPlay().
    player()->stopPlay();
    player()->stopPlay();
    play(0.1);
    EXPECT_EQ(player(), nullptr) << "the player's pointer goes with it";
    EXPECT_EQ(court(), nullptr);
    EXPECT_TRUE(show(text)) << "once it has gone, the next report plays";
}

// Just one of the two buttons is visible at a time, the one for the speed that can be chosen next.
// The step is the wait between attacks, so double speed halves it from 1 to 0.5.
TEST_F(CourtTest, TheSpeedButtonsSwapAndSetTheStep) {
    ASSERT_TRUE(show(practice::generateReport(4)));
    auto* fast = dynamic_cast<engine::Control*>(court()->getChildByTag(MatchScene::kDoubleSpeed));
    auto* normal = dynamic_cast<engine::Control*>(court()->getChildByTag(MatchScene::kNormalSpeed));
    ASSERT_TRUE(fast && normal);
    EXPECT_TRUE(fast->isVisible());
    EXPECT_FALSE(normal->isVisible());
    court()->onSpeedX2(fast);
    EXPECT_FALSE(fast->isVisible());
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FLOAT_EQ(player()->getStepSpeed(), 0.5f);
    court()->onSpeedX1(normal);
    EXPECT_TRUE(fast->isVisible());
    EXPECT_FLOAT_EQ(player()->getStepSpeed(), 1.0f);
}

TEST_F(CourtTest, ClosingEndsAtOnceOutsideTheTutorialAndAfterTheMatchWithinIt) {
    const auto text = practice::generateReport(11);
    ASSERT_TRUE(show(text));
    play(2);
    // Outside the tutorial the sender does not matter, so null will do. In the second half the
    // real button is passed, because the host is told which control was used.
    court()->onClose(nullptr);
    play(0.1);
    EXPECT_EQ(court(), nullptr);
    EXPECT_TRUE(game::DataDmc::curDataDmc()->object(game::DataDmc::kResult));
    EXPECT_TRUE(game::DataDmc::curDataDmc()->dict(game::DataDmc::kResultDetail));
    // Also clears the page away before the same report is shown again below.
    EXPECT_TRUE(closeResultPage()) << "the result page opens at once";

    // A guide status other than 0 puts the host in the tutorial. It is set before the report is
    // shown.
    host.guide = 1;
    ASSERT_TRUE(show(text));
    auto* close = dynamic_cast<engine::Control*>(court()->getChildByTag(20003));
    court()->onClose(close);
    EXPECT_NE(court(), nullptr) << "the rest of the match runs through first";
    play(1.1);
    EXPECT_EQ(court(), nullptr);
    // Guards back(), which must not be called on an empty vector.
    ASSERT_FALSE(host.operated.empty());
    EXPECT_EQ(host.operated.back(), close) << "the tutorial hears of the close button at the end";
}

TEST_F(CourtTest, FreeThrowsShowThePointsTheScoreMoved) {
    // The event does not say how many throws went in, just that the score is now 2. The card's 2
    // points come from the difference to the 0 before it.
    const auto freeThrow = eventJson({{"Y", 0}, {"H", 0}, {"P", 11}, {"SA", 2}, {"T", 700}});
    ASSERT_TRUE(show(reportJson({{freeThrow, shotAt(1, 0, 2, 0)}})));
    ASSERT_NE(card(0)->getLabel(), nullptr);
    EXPECT_EQ(card(0)->getLabel()->string(), "罚球得2分");
    EXPECT_EQ(card(0)->getDict()->text("score"), "2");
}

TEST_F(CourtTest, EveryAnimationKindPlaysWithItsSoundEachTime) {
    std::vector<std::string> played;
    installRecordingAudio(played);
    const auto block = eventJson({{"Y", 6}, {"H", 1}, {"P", 21}, {"O", 12}, {"T", 500}});
    const auto wave = eventJson({{"Y", 13}, {"S", 40}});
    const auto closeUp = eventJson({{"Y", 14}, {"P", 11}, {"C", 1}, {"S", 5}, {"T", 550}});
    // The totals run 3, 5, 5, 8 and 8. The close-up, block and wave stand between the shots, so
    // each kind has to start while others have just played.
    ASSERT_TRUE(
        show(reportJson({{shotAt(2, 1, 3, 0), closeUp, shotAt(1, 1, 5, 0, 14), block,
                          shotAt(2, 0, 5, 0), wave, shotAt(2, 1, 8, 0), shotAt(1, 0, 8, 0)}})));
    // A little over the one-second step: 63 frames, so each such call carries the replay past one
    // more attack.
    play(1.05);
    EXPECT_TRUE(showsText("得5分")) << "the close-up's banner";
    shot("court_dunk_and_banner");
    play(1.05), play(1.05);
    const auto& animations = player()->animations();
    for (Animation kind :
         {Animation::Shot, Animation::Dunk, Animation::Block, Animation::ShockWave})
        EXPECT_NE(animations.cached(kind), nullptr) << static_cast<int>(kind);
    ASSERT_NE(animations.wavePicture(), nullptr) << "a late shock wave still shows its wave";
    EXPECT_TRUE(shows(animations.wavePicture(), "game_pic/frames/wave_32.png"));
    play(1.5);
    // Counts exact file names. The shot's 2 is the telling one: an animation that is kept and used
    // again must sound again, not just the first time.
    const auto count = [&](const char* sound) {
        return std::count(played.begin(), played.end(), sound);
    };
    EXPECT_EQ(count("game_pic/sound/match_shoot.mp3"), 2);
    EXPECT_EQ(count("game_pic/sound/match_dunk.mp3"), 1);
    EXPECT_EQ(count("game_pic/sound/match_block.mp3"), 1);
    EXPECT_EQ(count("game_pic/sound/match_boom.mp3"), 1);
}

TEST_F(CourtTest, ACardOpensItsPlayersPopUpBesideItOneAtATime) {
    ASSERT_TRUE(show(reportJson({{shotAt(1, 1, 2, 0), shotAt(1, 0, 2, 0)}})));
    // Cards 0 to 4 belong to the left side and are tapped through the control tagged 101, cards 5
    // to 9 to the right side through 102.
    auto* left = dynamic_cast<engine::Control*>(card(0)->getChildByTag(101));
    auto* right = dynamic_cast<engine::Control*>(card(5)->getChildByTag(102));
    ASSERT_TRUE(left && right);
    card(0)->onSelect(left);
    auto* popup = dynamic_cast<ui::Panel*>(court()->getChildByTag(MatchScene::kPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->layoutName(), "match_info_left");
    EXPECT_TRUE(showsText("得分 2"));
    // The lower edge is the position less the part of the height below the anchor point; under 0
    // it would be off the screen.
    EXPECT_GE(popup->position().y - popup->anchorPoint().y * popup->contentSize().height, 0)
        << "the lowest card's pop-up stays on the screen";
    shot("court_popup");
    // Tapped while the first pop-up is still open, which it has to replace. The frames after it
    // let the old one go before the count.
    card(5)->onSelect(right);
    play(0.1);
    int popups = 0;
    for (const auto& child : court()->children()) popups += child->tag() == MatchScene::kPopup;
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(dynamic_cast<ui::Panel*>(court()->getChildByTag(MatchScene::kPopup))->layoutName(),
              "match_info_right");
    // A touch on the court itself closes the pop-up.
    court()->onDownInside(nullptr);
    play(0.1);
    EXPECT_EQ(court()->getChildByTag(MatchScene::kPopup), nullptr);
}

// A card's counts add up whatever amounts a damaged report brings.
TEST_F(CourtTest, ACardsCountsAddUpPastAnyInt) {
    ASSERT_TRUE(show(reportJson({{shotAt(1, 1, 2, 0)}})));
    game::match::PlayerCardView* view = card(0);
    ASSERT_TRUE(view && view->getDict());
    view->getDict()->setText("score", "2147483647");
    // 2147483647 + 2147483647 = 4294967294 is more than an int holds, so the sum has to be made in
    // a wider type.
    view->updateDict(3, std::numeric_limits<int>::max());
    EXPECT_EQ(view->getDict()->text("score"), "4294967294");
    view->getDict()->setText("rebound", "2147483647");
    // Kind 4 adds 1 and ignores the amount, so even the smallest int moves 2147483647 up to
    // 2147483648.
    view->updateDict(4, std::numeric_limits<int>::min());
    EXPECT_EQ(view->getDict()->text("rebound"), "2147483648") << "a rebound counts once";
}

// A flying text takes its card's name row: the name steps aside while it flies and comes
// back after; the text stays in the column beside the portrait, short of the ability number.
TEST_F(CourtTest, AFlyingTextNeverCoversItsCardsNameNumberOrPortrait) {
    ASSERT_TRUE(show(reportJson({{shotAt(1, 1, 2, 0), shotAt(1, 0, 2, 0)}})));
    const std::size_t cards[] = {0, 5};
    for (std::size_t index : cards) {
        ASSERT_TRUE(card(index) && card(index)->getNameLabel() && card(index)->getNengli());
        // Puts the text back at its start before it flies, so the steps below watch a whole flight
        // on both cards.
        card(index)->resetReportPos();
        card(index)->flyPlayerInfo(index == 0 ? "得2分" : "1罚1中，得3分", index == 0 ? 0 : 1);
    }
    // Five looks, 11 frames apart, because an overlap could come and go in the middle of the
    // flight.
    for (int step = 0; step < 5; ++step) {
        for (std::size_t index : cards) {
            game::match::PlayerCardView* view = card(index);
            ASSERT_TRUE(view && view->getLabel());
            const engine::Rect text = view->getLabel()->boundingBox();
            // Crossing the name's place is allowed as long as the name is hidden; the number and
            // the portrait stay visible and may not be touched at any step.
            const bool overName = !text.intersection(view->getNameLabel()->boundingBox()).empty();
            EXPECT_FALSE(overName && view->getNameLabel()->isVisible())
                << "card " << index << ", step " << step;
            EXPECT_TRUE(text.intersection(view->getNengli()->boundingBox()).empty()) << index;
            EXPECT_TRUE(text.intersection(view->getPortrait()->boundingBox()).empty()) << index;
            EXPECT_GE(text.minX(), 0) << index;
            EXPECT_LE(text.maxX(), view->contentSize().width) << index;
        }
        if (step == 1) shot("court_flying");
        play(0.18);
    }
    // The replay flies its own texts on the scorer's card; the defender's is left alone.
    play(0.3);
    // The lock lasts as long as the flight, so its release shows that the card is ready for the
    // next text.
    EXPECT_FALSE(card(5)->getActionLock());
    EXPECT_TRUE(card(5)->getNameLabel()->isVisible()) << "the name is back";
}

// A long name shrinks into the column beside the portrait, on either side's cards.
TEST_F(CourtTest, ALongNameStaysInsideItsCardBesideThePortrait) {
    ASSERT_TRUE(show(reportJson({{shotAt(1, 1, 2, 0)}})));
    // Index 0 is a left card and 5 a right one; the two sides are laid out differently, so both
    // are measured.
    for (std::size_t index : {std::size_t{0}, std::size_t{5}}) {
        game::match::PlayerCardView* view = card(index);
        ASSERT_TRUE(view && view->getNameLabel() && view->getPortrait());
        const auto player = game::match::MatchPlayerInfo::create();
        player->setName("索科洛夫斯基");
        // Giving the card its player is what writes and fits the name, so the measuring comes
        // after it.
        view->setMyDict(player.get());
        const engine::Rect name = view->getNameLabel()->boundingBox();
        EXPECT_GE(name.minX(), 0) << index;
        EXPECT_LE(name.maxX(), view->contentSize().width) << index;
        EXPECT_TRUE(name.intersection(view->getPortrait()->boundingBox()).empty()) << index;
    }
}

TEST_F(CourtTest, JoiningARunningMatchPlaysOneAttackASecondAtOnce) {
    const auto text = practice::generateReport(9);
    ASSERT_TRUE(show(text, 0));
    // The start time is taken from the replay itself, so the join below does not depend on what
    // the generator wrote.
    const auto start = player()->replay().getStartTime();
    // The first replay has to be gone, frames included, or the second report would be ignored.
    player()->stopPlay();
    play(0.1);
    ASSERT_TRUE(show(text, start + 10));
    // Ten seconds after the start, at one attack a second and with the attack of the start itself,
    // make 11. All of them run inside show(), without a frame in between.
    EXPECT_EQ(player()->replay().getCountTime(), 11);
    // The lock is on just during the catching up; left on, the match would not go on at its normal
    // pace.
    EXPECT_FALSE(player()->replay().getPlayLock());
    EXPECT_EQ(court()->getVsBarLayer()->children().size(), 0u)
        << "no effects while running through";
    shot("court_joined");
}

TEST_F(CourtTest, TwentyReplaysInARowLeaveNoObjectsBehind) {
    const auto text = practice::generateReport(8);
    // The same chance every time, so that the texture and text caches hold the same pictures.
    const auto watchOnce = [&] {
        engine::seedRandom(8);
        ASSERT_TRUE(show(text));
        court()->onSpeedX2(nullptr);
        player()->stopPlay();
        play(0.1);
        closeResultPage();
        // As the director does every second: the caches keep their budgets of the rest.
        engine::Director::instance().textureCache().trim();
        engine::Director::instance().textCache().trim();
    };
    // The first run fills the caches and whatever is made once, so the live objects are counted
    // after it. The 19 runs that follow must come back to the same number.
    watchOnce();
    const auto live = engine::Object::liveObjects();
    for (int i = 0; i < 19; ++i) watchOnce();
    EXPECT_EQ(engine::Object::liveObjects(), live);
}

class WideCourt : public CourtTest {
  protected:
    void SetUp() override { start(1386, 640); }
};

class CardPopUps : public CourtTest {
  protected:
    // What of the court each card's pop-up covers, by card: its exit, its speed, the
    // commentary, the highlight banner in its middle.
    std::vector<std::string> coveredByPopUps();
};

class WideCardPopUps : public CardPopUps {
  protected:
    void SetUp() override { start(1386, 640); }
};

std::vector<std::string> CardPopUps::coveredByPopUps() {
    CardPopUps& test = *this;
    std::vector<std::string> covered;
    // Added before the list below is made, because the banner is found there as the last child of
    // its layer.
    test.court()->addShowBar("周远航", "", 1, 1);
    const std::pair<const engine::Node*, const char*> kept[] = {
        {test.court()->getChildByTag(20003), "退出"},
        {test.court()->getChildByTag(MatchScene::kDoubleSpeed), "×2"},
        {test.court()->getChildByTag(20005), "the commentary"},
        {test.court()->getShowBarLayer()->children().back().get(), "the banner"}};
    for (std::size_t i = 0; i < 10; ++i) {
        const int tag = i < 5 ? 101 : 102;
        auto* tapped = dynamic_cast<engine::Control*>(test.card(i)->getChildByTag(tag));
        if (!tapped) continue;
        test.card(i)->onSelect(tapped);
        const engine::Node* popup = test.court()->getChildByTag(MatchScene::kPopup);
        if (!popup) continue;
        // The nodes have different parents, so both boxes are brought into the court's coordinates
        // before they are compared.
        const engine::Rect box = ui::boxOnRoot(*popup, *test.court());
        for (const auto& [node, name] : kept) {
            const engine::Rect both = box.intersection(ui::boxOnRoot(*node, *test.court()));
            // Boxes that merely touch share an edge without area; both sides above 0 mean a real
            // overlap.
            if (both.width > 0 && both.height > 0)
                covered.push_back("card " + std::to_string(i) + " over " + name);
        }
    }
    return covered;
}

TEST_F(CardPopUps, NoneCoversTheCourtsButtonsCommentaryOrBanner) {
    ASSERT_TRUE(show(practice::generateReport(7)));
    // Comparing with an empty list, not a flag, makes a failure name each card and what it covers.
    EXPECT_EQ(coveredByPopUps(), std::vector<std::string>{});
}

// On the wide screen cards and buttons stand elsewhere, so a pop-up that fits at 960 proves
// nothing here.
TEST_F(WideCardPopUps, NoneCoversTheCourtsButtonsCommentaryOrBanner) {
    ASSERT_TRUE(show(practice::generateReport(7)));
    EXPECT_EQ(coveredByPopUps(), std::vector<std::string>{});
}

TEST_F(WideCourt, TheSpeedButtonsKeepToTheBottomRightAndTheScoreBarToTheTop) {
    ASSERT_TRUE(show(practice::generateReport(7)));
    play(4.2);
    const auto at = [&](int tag) {
        return court()->convertToWorldSpace(court()->getChildByTag(tag)->position());
    };
    // The 960 wide layout sits in the middle of 1386, leaving 426 / 2 = 213 on each side, so the
    // visible right edge is at 1173 in world coordinates. The button must then lie beyond 953.
    const float shownRight = 960 + (1386.0f - 960.0f) / 2;
    EXPECT_GT(at(MatchScene::kDoubleSpeed).x, shownRight - 220);
    EXPECT_LT(at(MatchScene::kDoubleSpeed).y, 200);
    EXPECT_GT(at(20007).y, 560);
    shot("court_wide");
}

// The court's halves grow into the room the card columns leave, and the players spread over
// the longer floor, none of them off it.
TEST_F(WideCourt, TheCourtFillsTheRoomBetweenTheCardColumns) {
    ASSERT_TRUE(show(practice::generateReport(7)));
    play(1.5);
    const auto onScreen = [](const engine::Node* node) {
        // Two opposite corners are converted, not the content size alone, so that any scaling of
        // the node or its parents is part of the box.
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high =
            node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
        return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    const engine::Rect leftCards = onScreen(card(0)), rightCards = onScreen(card(5));
    const engine::Node* leftHalf = court()->getChildByTag(MatchScene::kLeftHalf);
    const engine::Node* rightHalf = court()->getChildByTag(MatchScene::kRightHalf);
    ASSERT_TRUE(leftHalf && rightHalf);
    const engine::Rect left = onScreen(leftHalf), right = onScreen(rightHalf);
    // The two halves together form the floor, from the left edge of one to the right edge of the
    // other.
    const engine::Rect floor{left.minX(), left.minY(), right.maxX() - left.minX(), left.height};
    // Bounded from both sides: the floor must not run under the cards, yet it may leave less than
    // 30 free beside them.
    EXPECT_GT(floor.minX(), leftCards.maxX());
    EXPECT_LT(floor.minX() - leftCards.maxX(), 30) << "no dark field beside the left cards";
    EXPECT_LT(floor.maxX(), rightCards.minX());
    EXPECT_LT(rightCards.minX() - floor.maxX(), 30) << "nor beside the right ones";
    for (const auto& token : court()->getDotLayer()->children()) {
        // The middle of the token is tested, since its origin is a corner and could be off the
        // floor while the player stands on it.
        const engine::Vec2 at = token->convertToWorldSpace(
            {token->contentSize().width / 2, token->contentSize().height / 2});
        EXPECT_TRUE(floor.contains(at)) << at.x << ", " << at.y;
    }
}

}  // namespace
}  // namespace court_test
