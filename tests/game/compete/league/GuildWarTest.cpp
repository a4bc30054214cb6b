// The guild war's pages from the schedule's join button: the sign-up page with the war's
// times and the last war's best leagues, signing up and its refusal, then the war page with
// its zig-zag path, side list, fights on the score bar, cards, pushes and its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/scene/Director.h"
#include "game/compete/league/GuildWarFixture.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/guild_craft.h"

namespace league_test {
namespace {

using game::LeagueMatchPanel;

// Walks the guild war through taps, server pushes and canned replies, and checks three things
// against each other: the request bodies the server received, the page's root dictionary and the
// words on screen. The tests start from openTheSignUp or openTheWar, except the countdown test,
// which builds a bare page on a frozen clock. Requests and answers take frames to travel, so a
// test waits with arrived for a request and with until for its effect. Where something is asked
// for again, the count is taken before the tap, so that the earlier request cannot pass for the
// new one.
TEST_F(GuildWarTest, TheSchedulesJoinOpensTheSignUpPageAndSigningUpTakesTheLeagueIn) {
    ASSERT_TRUE(inALeague());
    ASSERT_TRUE(openTheSignUp());
    EXPECT_TRUE(arrived(msg::GuildCraftCheck));
    ASSERT_TRUE(arrived(msg::GuildCraftHistory));
    EXPECT_TRUE(arrived(msg::GuildCraftJoin)) << "the sign-up page asks for the section too";
    const engine::Dictionary* shown = signUpPage()->getRootDict();
    EXPECT_EQ(shown->array("topRanking")->dictAt(0)->text("rank"), "1");
    EXPECT_EQ(shown->array("topRanking")->dictAt(2)->text("rank"), "3");
    // 19:00 on the device's clock, an hour before the war; the server's clock runs a few
    // seconds from it at most.
    EXPECT_NEAR(std::atoi(shown->text("timeleft").c_str()), 3600, 5);
    EXPECT_TRUE(findText("报名参战"));
    EXPECT_FALSE(page(game::SchedulePanel::kLayout)) << "the schedule gave way";
    shot("activity_lg_apply_1");

    // Opening the page has already loaded the history once. Counting before the tap lets the check
    // below tell the reload after signing up from that first load.
    const std::size_t histories = server->count(msg::GuildCraftHistory);
    ASSERT_TRUE(tapText("报名参战"));
    ASSERT_TRUE(arrived(msg::GuildCraftReg));
    ASSERT_TRUE(until([&] { return findText("联盟已报名，开战后从活动日程进入战场"); }));
    // State 5 is what the page holds once the league is signed up; the refused sign-up in the next
    // test must not reach it.
    EXPECT_EQ(signUpPage()->getRootDict()->text("state"), "5");
    EXPECT_GT(server->count(msg::GuildCraftHistory), histories) << "loaded again";
    EXPECT_FALSE(findText("报名参战"));
    shot("activity_lg_apply_1_signed");
}

// Nothing puts the player in a league here, and the page does not stop the tap: the request
// reaches the server, and the refusal comes back as a message. The button stays and the state is
// not 5, so the player could try again.
TEST_F(GuildWarTest, SigningUpOutsideAnyLeagueIsRefusedAndChangesNothing) {
    ASSERT_TRUE(openTheSignUp());
    ASSERT_TRUE(tapText("报名参战"));
    ASSERT_TRUE(arrived(msg::GuildCraftReg));
    ASSERT_TRUE(until([&] { return findText("抱歉，您还没有加入任何一个联盟"); }));
    EXPECT_TRUE(findText("报名参战"));
    EXPECT_FALSE(findText("联盟已报名，开战后从活动日程进入战场"));
    EXPECT_NE(signUpPage()->getRootDict()->text("state"), "5");
}

TEST_F(GuildWarTest, TheWarPageLaysTheGroupOutOnAZigZagPath) {
    ASSERT_TRUE(openTheWar());
    EXPECT_TRUE(arrived(msg::GuildCraftCheck, 2));
    // The path is two rows of five. Ranks 1 to 5 fill places 0 to 4, while places 5 to 9 hold
    // ranks 10 down to 6, so rank r of the second row sits at 15 - r: the player's 8 is at place
    // 7, and the missing 10th and 9th leave places 5 and 6 empty.
    ASSERT_EQ(root()->array("roleList")->count(), 10u) << "eight fighters pad to ten";
    // The second row runs right to left: the player (8th) and the 7th and 6th come last.
    EXPECT_EQ(place(5, "managerId"), "");
    EXPECT_EQ(place(6, "managerId"), "");
    EXPECT_EQ(place(7, "rank"), "8");
    EXPECT_EQ(place(8, "managerName"), "烈焰星火");
    EXPECT_EQ(place(9, "managerName"), "北岸渔火");
    EXPECT_EQ(place(0, "rank"), "1");
    EXPECT_EQ(place(0, "cardName"), "冰冻") << "the card joins every fighter";
    const engine::Dictionary* league = root()->array("roleList")->dictAt(0)->dict("groupDetail");
    ASSERT_TRUE(league);
    EXPECT_EQ(league->text("groupName"), "烈焰王朝");
    EXPECT_EQ(root()->text("selfstamina"), "10");
    EXPECT_TRUE(until([&] { return root()->text("managerName") == "江城飞龙"; }))
        << "the player's club from the war's state";
    EXPECT_TRUE(findText("体力 10"));
    EXPECT_TRUE(findText("第8名"));

    // Cells step down along the first row from its top and up along the second from its
    // bottom; the empty places show nothing.
    ui::GridCell* first = fighterCell("烈焰铁卫");
    ui::GridCell* fifth = fighterCell("熔岩巨石");
    ui::GridCell* last = fighterCell("北岸渔火");
    ASSERT_TRUE(first && fifth && last);
    const float height = first->contentSize().height;
    // Each column steps by 8. From the first to the fifth fighter are four steps down, 32 in all.
    // The second row climbs from 0 at place 5, so place 8 is at 24 and place 9 at 32.
    EXPECT_EQ(first->position().y, static_cast<int>(200 - height));
    EXPECT_EQ(fifth->position().y, static_cast<int>(200 - height) - 32);
    EXPECT_EQ(last->position().y, 32);
    EXPECT_EQ(fighterCell("烈焰星火")->position().y, 24);
    int shownCells = 0;
    // The search is used as a walk: its test answers false for each node, so it never stops early,
    // and the counting happens on the side. Only cells whose data has a managerId count, which
    // leaves out the two padded places.
    findFirst([&](engine::Node* node) {
        auto* cell = dynamic_cast<ui::GridCell*>(node);
        shownCells += cell && cell->getDictValue() && cell->getDictValue()->has("managerId");
        return false;
    });
    EXPECT_EQ(shownCells, 8);
    shot("activity_lg_Competition");

    // The side list: slid out to its edge, in on a touch of its toggle, out again.
    ui::SubPage* side = warPage()->getSiderList();
    ASSERT_TRUE(side);
    EXPECT_EQ(side->position().x, LeagueMatchPanel::kSideEdge);
    ASSERT_TRUE(until([&] { return findText("北岸篮球会") != nullptr; })) << "the flags came";
    auto* toggle = side->getChildByTag(LeagueMatchPanel::kSideToggleTag);
    tap(toggle);
    // The slide takes several frames, so the position is polled until it rests. Slid in, the
    // list's x equals its own width; slid out, it is kSideEdge.
    ASSERT_TRUE(until([&] { return side->position().x == side->contentSize().width; }));
    EXPECT_FALSE(warPage()->getSiderListHidden());
    EXPECT_TRUE(findText("星河联盟"));
    shot("activity_lg_Competition_ranking");
    tap(toggle);
    ASSERT_TRUE(until([&] { return side->position().x == LeagueMatchPanel::kSideEdge; }));
    EXPECT_TRUE(warPage()->getSiderListHidden());
}

TEST_F(GuildWarTest, TappingAFighterChallengesHimAndTheFightPlaysOnTheScoreBar) {
    ASSERT_TRUE(openTheWar());
    tap(fighterCell("熔岩巨石"));
    ASSERT_TRUE(arrived(msg::GuildCraftFight));
    // A challenge names its target by rank, not by manager id or place: the fifth fighter goes out
    // as 5.
    EXPECT_EQ(lastBody(msg::GuildCraftFight)->text("ranking"), "5");
    ASSERT_TRUE(until([&] { return logLines() == 1; }));
    EXPECT_EQ(lastLog(), "您挑战了 熔岩巨石，挑战胜利，成功的抢夺了 熔岩巨石 的排名！");
    ASSERT_TRUE(until([&] { return warPage()->matchView()->getIsPlay(); }));
    EXPECT_EQ(root()->text("opponetName"), "熔岩巨石");
    EXPECT_EQ(root()->text("iconright"), "1");
    // Thirty steps of 0.2 move the fight on by 6 in all: far enough for the first section to show,
    // yet short of its end, which the second challenge below depends on.
    for (int i = 0; i < 30; ++i) engine::Director::instance().stepFrame(0.2f);
    EXPECT_TRUE(findText("第1节"));
    shot("activity_lg_Competition_fight");

    // A second challenge while the first still plays leaves its face on the bar (the name
    // comes with the answer).
    ASSERT_TRUE(warPage()->matchView()->getIsPlay());
    tap(fighterCell("烈焰铁卫"));
    ASSERT_TRUE(arrived(msg::GuildCraftFight, 2));
    ASSERT_TRUE(until([&] { return logLines() == 2; }));
    EXPECT_EQ(lastLog(), "您挑战了 烈焰铁卫，结果失败了,您的排名不变！");
    EXPECT_EQ(root()->text("iconright"), "1");
}

// The page sends the challenge even for the player's own cell, with his rank 8, and it is the
// answer that refuses it. The name is read from place 7 because the second row runs backwards.
// Neither a log line nor a fight on the bar may follow.
TEST_F(GuildWarTest, ChallengingOneselfIsRefusedAndLogsNothing) {
    ASSERT_TRUE(openTheWar());
    const std::string me = place(7, "managerName");
    tap(fighterCell(me));
    ASSERT_TRUE(arrived(msg::GuildCraftFight));
    EXPECT_EQ(lastBody(msg::GuildCraftFight)->text("ranking"), "8");
    ASSERT_TRUE(until([&] { return findText("您不能挑战您自己"); }));
    EXPECT_EQ(logLines(), 0u);
    EXPECT_FALSE(warPage()->matchView()->getIsPlay());
}

TEST_F(GuildWarTest, ACardOnTheChosenFighterIsLoggedAndTheWarAskedForAgain) {
    ASSERT_TRUE(openTheWar());
    const std::string me = place(7, "managerName");
    tap(fighterCell("烈焰铁卫"));  // a lost fight: the places stay as shown
    ASSERT_TRUE(until([&] { return logLines() == 1; }));
    // Opening the war has asked for its state already, so only a check beyond this count shows
    // that the card led to a new one.
    const std::size_t checks = server->count(msg::GuildCraftCheck);
    ASSERT_TRUE(tapText("使用卡片"));
    ASSERT_TRUE(arrived(msg::GuildCraftUseCard));
    // No fighter is tapped between the fight and the card, so the card goes to the one challenged
    // last, by his rank 1. Tapping a cell thus both fights and chooses the target.
    EXPECT_EQ(lastBody(msg::GuildCraftUseCard)->text("ranking"), "1");
    ASSERT_TRUE(until([&] { return logLines() == 2; }));
    EXPECT_EQ(lastLog(), me + " 对 烈焰铁卫 使用了 冰冻 卡片 ，烈焰铁卫冰冻");
    EXPECT_TRUE(arrived(msg::GuildCraftCheck, checks + 1)) << "the war is asked for again";
    EXPECT_TRUE(until([&] { return findText("卡片 夺旗"); })) << "a fresh card";
}

TEST_F(GuildWarTest, TheWarsPushesLogChallengesTolerateUnknownCardsAndTheEndClosesIt) {
    ASSERT_TRUE(openTheWar());
    struct Push {
        int id;
        const char* fields;
        const char* logged;
    };
    // The first two pushes differ in result: 1 means the challenger won and the player's rank
    // fell, 0 that he lost and it stays. The third names a card id the game has no name for, and
    // the log puts 未知 in both spots where the card's name belongs.
    for (const Push& push :
         {Push{msg::GuildCraftFightNotify, R"({"result": 1, "challengerName": "烈焰铁卫"})",
               "烈焰铁卫 挑战了您，您的排名下降了，此仇不报非君子！"},
          {msg::GuildCraftFightNotify, R"({"result": 0, "challengerName": "北岸听风"})",
           "北岸听风 不自量力的挑战了您，结果失败了,您的排名不变！"},
          {msg::GuildCraftCardEffectNotify,
           R"({"hostName": "北岸听风", "targetName": "赤焰飞翼", "cardId": 99})",
           "北岸听风 对 赤焰飞翼 使用了 未知 卡片 ，赤焰飞翼未知"}}) {
        // The log keeps its earlier lines, so each push is measured against the count before it;
        // the last line alone would not show that exactly one was added.
        const std::size_t before = logLines();
        ASSERT_GT(server->push(static_cast<uint16_t>(push.id), push.fields), 0);
        ASSERT_TRUE(until([&] { return logLines() == before + 1; })) << push.logged;
        EXPECT_EQ(lastLog(), push.logged);
    }
    // A card refresh without a waiting time changes nothing.
    ASSERT_GT(server->push(msg::GuildCraftCardFreshNotify, R"({"cardId": 3, "freshCD": 0})"), 0);
    // There is no event to wait for when a push is ignored, so the test runs some frames and then
    // looks for the old card.
    frames(20);
    EXPECT_EQ(root()->text("cardName"), "冰冻");
    EXPECT_EQ(place(0, "cardName"), "冰冻");
    // The same card id goes out again with only freshCD changed, from 0 to 60. That it now takes
    // effect shows the first was dropped for its waiting time and not for its card.
    ASSERT_GT(server->push(msg::GuildCraftCardFreshNotify, R"({"cardId": 3, "freshCD": 60})"), 0);
    ASSERT_TRUE(until([&] { return root()->text("cardName") == "疲惫"; }));
    // The card's name is copied into the fighters' entries as well, so a refresh has to reach both
    // the page's own data and the list.
    EXPECT_EQ(place(0, "cardName"), "疲惫");

    ASSERT_GT(server->push(msg::GuildCraftActivityNotify, R"({"state": 2})"), 0);
    ASSERT_TRUE(until([&] { return warPage() == nullptr; }));
}

TEST_F(GuildWarTest, AFailedWarStateClosesThePage) {
    ASSERT_TRUE(openTheWar());
    // The failing reply does nothing by itself; it is met when the page next asks for the war's
    // state. The card push below brings that request about, and the error closes the page.
    server->reply(msg::GuildCraftCheck, "{}", 1);
    ASSERT_GT(server->push(msg::GuildCraftCardEffectNotify, R"({"cardId": 1})"), 0);
    ASSERT_TRUE(until([&] { return warPage() == nullptr; }));
}

TEST_F(GuildWarTest, TheWarsCountdownRunsToAQuarterPastNineOnTheDevicesClock) {
    // At 21:14:59 one second is left, and at second 60, which is 21:15:00, both values are 0. The
    // 76499 equals 21 * 3600 + 14 * 60 + 59, one short of the 76500 seconds from midnight to the
    // quarter past.
    for (const auto& [second, left, reward] : {std::tuple{59, "1", "76499"}, {60, "0", "0"}}) {
        engine::testclock::freeze(decemberTime(28, 21, 14, second));
        auto war = LeagueMatchPanel::create();
        war->updateTimers();
        EXPECT_EQ(war->getRootDict()->text("timeleft"), left);
        EXPECT_EQ(war->getRootDict()->text("rewardtime"), reward);
        // The clock is frozen, so a fresh calculation would write 1 or 0 over the 42. Its survival
        // shows that the device's clock only fills in a countdown that is not there yet.
        war->getRootDict()->setText("timeleft", "42");
        war->updateTimers();
        EXPECT_EQ(war->getRootDict()->text("timeleft"), "42") << "a countdown given stays";
    }
}

}  // namespace
}  // namespace league_test
