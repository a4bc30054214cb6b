// The draft against the practice server: the pool by grade, a refresh and the question it
// asks first, a signing that puts the player in the club and one that gives a star card,
// the refusals, the tutorial's sign, the skills of the chosen player, the player database
// by level area and the scout exchange.
#include <gtest/gtest.h>

#include <algorithm>

#include "DraftFixture.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "game/team/players/DraftRules.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/players.h"
#include "ui/config/ControlConfigure.h"

namespace roster_test {
namespace {

// The order is the one on the screen, highest grade first, so a comparison with this list checks
// order as well as content. After a refresh the test waits until the shown ids differ from it;
// after a refusal they must equal it again.
const std::vector<std::string> kFirstPool{"22", "9", "13", "21", "24", "32"};

// Reads the player bound to a button's configuration rather than the list's selection, so a test
// sees whom that button carries. The result is null when the page, or the button's configuration,
// is missing, which is why callers assert it before they read a field.
const engine::Dictionary* chosen(ui::PanelPage* page, std::string_view button) {
    const auto* config = ui::configureOf(page ? page->getControlByName(button) : nullptr);
    return config ? config->getDictValue() : nullptr;
}

// Needs a page with a root dictionary. An empty pool counts as sorted, so the caller checks the
// number of players separately.
bool byGrade(const ui::PanelPage* page) {
    std::vector<int> grades;
    for (const engine::Dictionary& p :
         engine::dictionariesOf(page->getRootDict()->array("players")))
        grades.push_back(p.intValue("appraise"));
    // Read from the back, the grades must never fall: 6, 5, 5, 4 becomes 4, 5, 5, 6 and passes.
    // Equal grades may therefore stand in either order.
    return std::is_sorted(grades.rbegin(), grades.rend());
}

TEST_F(DraftTest, OpensFromTheHubWithThePoolByGradeAndTheScoutPoints) {
    ASSERT_TRUE(openDraft());
    EXPECT_TRUE(arrived(msg::PlayerDraftCache));
    EXPECT_TRUE(arrived(msg::PlayerScout));
    EXPECT_EQ(shownIds(draft(), "players"), kFirstPool) << "the highest grade first";
    EXPECT_TRUE(findText("沈星河"));
    EXPECT_TRUE(findText("何天宇"));
    // A request seen by the server does not mean that its answer is on the screen yet, so the
    // figure is waited for.
    EXPECT_TRUE(until([&] { return findText("150") != nullptr; })) << "the scout points";
    ASSERT_TRUE(chosen(draft(), "hire"));
    EXPECT_EQ(chosen(draft(), "hire")->text("npcId"), "22") << "the first is chosen";
    EXPECT_TRUE(findText("90万")) << "his price";
}

TEST_F(DraftTest, ARefreshAsksFirstWhenThePoolHoldsAnSSOrXPlayer) {
    ASSERT_TRUE(openDraft());
    // Counted before the tap, so that the later wait for one more proves a new request and is not
    // satisfied by those sent while the hub opened.
    const std::size_t hubInfo = server->count(msg::AutoManagerInfo);
    tap(control(draft(), "refresh"));
    EXPECT_TRUE(containsText("本次选秀结果中含有SS或X级球员")) << "grade 6 in the pool";
    // A few frames give a request sent too early the time to reach the server; a check straight
    // after the tap could pass only because nothing had run yet.
    frames(5);
    EXPECT_EQ(server->count(msg::PlayerDraftList), 0u);
    tap(accept());
    ASSERT_TRUE(arrived(msg::PlayerDraftList));
    EXPECT_EQ(server->received(msg::PlayerDraftList).back().fields->text("type"), "1");
    // The refresh has no fixed result here: the test waits for any list other than the first, then
    // checks its size and its order by grade.
    ASSERT_TRUE(until([&] { return shownIds(draft(), "players") != kFirstPool; }));
    EXPECT_EQ(shownIds(draft(), "players").size(), 6u);
    EXPECT_TRUE(byGrade(draft()));
    EXPECT_TRUE(arrived(msg::AutoManagerInfo, hubInfo + 1)) << "the money in the top bar";
    // The 150 points shown on opening become 160, so a refresh adds points rather than spending
    // them.
    EXPECT_TRUE(until([&] { return findText("160") != nullptr; })) << "ten scout points more";
}

TEST_F(DraftTest, APoolOfGradeFiveAndBelowRefreshesWithoutAQuestion) {
    // Set before the draft opens, because opening it sends this request. The answer lists 32, 24,
    // 8 while the screen must show 8, 24, 32, so the order comes from the client's own sorting and
    // not from the server.
    server->reply(msg::PlayerDraftCache, R"({"players": [32, 24, 8]})");
    ASSERT_TRUE(openDraft());
    EXPECT_EQ(shownIds(draft(), "players"), (std::vector<std::string>{"8", "24", "32"}));
    tap(control(draft(), "refresh"));
    ASSERT_TRUE(arrived(msg::PlayerDraftList));
    // The request has already arrived without accept() being tapped; the missing confirm caption
    // shows that no question was left open beside it.
    EXPECT_FALSE(findText("确 定"));
}

// Signed, the player is in the club: the hub's list comes again and the club window shows him.
TEST_F(DraftTest, ASignedPlayerJoinsTheClub) {
    ASSERT_TRUE(openDraft());
    // The hub has asked for the list before, so only a count above this one shows that the signing
    // caused a new request.
    const std::size_t lists = server->count(msg::PlayerList);
    ASSERT_TRUE(choose(draft(), "players", "24"));
    tap(control(draft(), "hire"));
    EXPECT_TRUE(containsText("是否花费10w签约该球员?"));
    tap(accept());
    ASSERT_TRUE(arrived(msg::PlayerMakeContract));
    EXPECT_EQ(server->received(msg::PlayerMakeContract).back().fields->text("playerNpcId"), "24");
    ASSERT_TRUE(arrived(msg::PlayerList, lists + 1));
    EXPECT_TRUE(until([&] { return containsText("签约成功"); }));
    // Six players were in the pool and one was signed, which leaves five. Waiting for that also
    // makes sure the new pool is in before the window is closed.
    ASSERT_TRUE(until([&] { return shownIds(draft(), "players").size() == 5; }))
        << "the pool comes again without him";

    // The draft must be gone before the club is opened from the hub, whose button is then found by
    // its configured name.
    tap(window("show_main")->getCloseButton());
    frames(5);
    EXPECT_FALSE(draft());
    tap(findFirst([](engine::Node* node) {
        const auto* config = ui::configureOf(node);
        return config && config->getName() == "team";
    }));
    // In the club the new player goes by the id 1000 and no longer by the 24 he had in the pool.
    // His row is brought into view before his name is looked for.
    ASSERT_TRUE(until([&] { return listed("1000"); }));
    showRow("1000");
    EXPECT_TRUE(findText("方明远"));
}

// Player 9 is already owned, so the same button asks another question, with the price of turning
// him into a card. He still leaves the pool, which shrinks from six to five.
TEST_F(DraftTest, APlayerTheClubHasTurnsIntoAStarCard) {
    ASSERT_TRUE(openDraft());
    ASSERT_TRUE(choose(draft(), "players", "9"));
    tap(control(draft(), "hire"));
    EXPECT_TRUE(containsText("您已经拥有该球员，是否花费40w转为球星卡?"));
    tap(accept());
    ASSERT_TRUE(arrived(msg::PlayerMakeContract));
    ASSERT_TRUE(until([&] { return shownIds(draft(), "players").size() == 5; }));
    // The cached club list is read instead of the screen, and only after the pool has shrunk, when
    // the answer to the signing has been dealt with.
    const auto* cached = game::StaticGameData::sharedInstance()->getTeamPlayersInfo();
    EXPECT_EQ(cached->array("players")->count(), 15u) << "nobody joined";
}

TEST_F(DraftTest, RefusalsLeaveThePoolAsItWas) {
    ASSERT_TRUE(openDraft());
    // Both refusals are set after the draft has opened, so the first pool loads normally. The code
    // 12001 is the one whose message says that the funds are too low.
    server->reply(msg::PlayerMakeContract, "{}", 12001);
    server->reply(msg::PlayerDraftList, "{}", 12001);
    ASSERT_TRUE(choose(draft(), "players", "24"));
    tap(control(draft(), "hire"));
    tap(accept());
    ASSERT_TRUE(arrived(msg::PlayerMakeContract));
    EXPECT_TRUE(until([&] { return containsText("您的资金不足"); }));
    tap(control(draft(), "refresh"));
    // The pool is unchanged after the refused signing and still holds the grade 6 player, so the
    // refresh asks its question again and has to be accepted.
    tap(accept());
    ASSERT_TRUE(arrived(msg::PlayerDraftList));
    // Nothing new is expected on the screen, so there is nothing to wait for; ten frames let a
    // wrong change appear before the pool is compared.
    frames(10);
    EXPECT_EQ(shownIds(draft(), "players"), kFirstPool);
    // The refusal must leave the button usable, or the player could not try again without opening
    // the draft anew.
    EXPECT_TRUE(dynamic_cast<engine::Control*>(control(draft(), "hire"))->isEnabled());
}

TEST_F(DraftTest, DuringTheTutorialTheSignGoesAtTheTap) {
    ASSERT_TRUE(openDraft());
    // Turned on only after the draft is open, so the tutorial state affects the signing and not
    // the way from the hub. No player is chosen by hand: the button acts on 22, the first of the
    // pool.
    host.guide = 1;
    tap(control(draft(), "hire"));
    ASSERT_TRUE(arrived(msg::PlayerMakeContract));
    EXPECT_FALSE(findText("确 定")) << "the layout's sign asks nothing";
    EXPECT_EQ(server->received(msg::PlayerMakeContract).back().fields->text("playerNpcId"), "22");
    // The host must also be told which control was operated. That may come after the request is
    // sent, so it is waited for; one entry or more is enough.
    EXPECT_TRUE(until([&] {
        return std::count(host.operated.begin(), host.operated.end(), control(draft(), "hire"));
    }));
    host.guide = 0;
}

TEST_F(DraftTest, TheSkillButtonsShowTheChosenPlayersSkills) {
    ASSERT_TRUE(openDraft());
    ASSERT_TRUE(choose(draft(), "players", "22"));
    tap(control(draft(), "skill1"));
    ASSERT_TRUE(until([&] { return findText("急停跳投") != nullptr; }));
    // The skill window is closed first, so that the later check for no skill window cannot find
    // this one.
    tap(findText("确定"));
    frames(5);
    ASSERT_TRUE(choose(draft(), "players", "24"));
    tap(control(draft(), "skill3"));
    frames(5);
    EXPECT_FALSE(window("common_lv3_skill")) << "he has one skill only";
}

// The templates stay as the table has them: the roster's rebirth preview merges them.
TEST_F(DraftTest, TheDatabaseShowsEveryPlayerByLevelArea) {
    ASSERT_TRUE(openDraft());
    tap(control(draft(), "database"));
    ASSERT_TRUE(until([&] { return database() && database()->getPage(); }));
    EXPECT_TRUE(findText("1-30") && findText("70+"));
    // Counts the rows over all five tabs. Compared with the size of the table at the end, it falls
    // short if a level area is given to no tab.
    std::size_t total = 0;
    for (int tab = 0; tab < 5; ++tab) {
        ASSERT_TRUE(database()->selectTab(tab));
        frames(3);
        const engine::Dictionary* root = database()->getPage()->getRootDict();
        ASSERT_TRUE(root) << tab;
        // Starts again at 0 for each tab, because the order by level area holds within a tab.
        int last = 0;
        for (const engine::Dictionary& p : engine::dictionariesOf(root->array("players"))) {
            EXPECT_EQ(game::databaseTab(p.intValue("levelArea")), tab) << p.text("name");
            EXPECT_LE(last, p.intValue("levelArea")) << "the lowest first";
            last = p.intValue("levelArea");
            ++total;
        }
    }
    // The loop ends with tab 4 selected, so this looks at the last tab without selecting it again.
    EXPECT_TRUE(findText("胡思远")) << "a player of level 71, on the last tab";
    const auto* table = game::JsonData::curDataJson()->dictionary("player_npc_info");
    EXPECT_EQ(total, table->count());
    // Names and skills are joined to the templates for display. If that were written into the
    // table instead of copies, template 38 would now have these fields.
    EXPECT_FALSE(table->dict("38")->has("name") || table->dict("38")->has("skill1"));
}

TEST_F(DraftTest, TheScoutExchangeBuysAnUnlockedPlayer) {
    ASSERT_TRUE(openDraft());
    tap(control(draft(), "exchange"));
    ASSERT_TRUE(until(
        [&] { return exchange() && shownIds(exchange(), "scoutPlayerNpcInfo").size() == 7; }));
    // The expected order is not by id: 19 stands fourth, behind 59. The comparison therefore fixes
    // the order of the rows as well as the players offered.
    EXPECT_EQ(shownIds(exchange(), "scoutPlayerNpcInfo"),
              (std::vector<std::string>{"43", "46", "59", "19", "35", "51", "27"}));
    ASSERT_TRUE(choose(exchange(), "scoutPlayerNpcInfo", "19"));
    EXPECT_TRUE(until([&] { return findText("经理达到Lv.65后解锁") != nullptr; }));
    // Checked after the unlock text has appeared, when the page has taken up the choice. Choosing
    // 43 further down has to bring the button back, since it is tapped there.
    EXPECT_FALSE(control(exchange(), "buy")->isVisible()) << "locked below level 65";

    const std::size_t lists = server->count(msg::PlayerList);
    ASSERT_TRUE(choose(exchange(), "scoutPlayerNpcInfo", "43"));
    tap(control(exchange(), "buy"));
    EXPECT_TRUE(containsText("是否花费60球探点兑换该球员？"));
    tap(accept());
    ASSERT_TRUE(arrived(msg::PlayerMakeContractScout));
    EXPECT_EQ(server->received(msg::PlayerMakeContractScout).back().fields->text("playerNpcId"),
              "43");
    ASSERT_TRUE(arrived(msg::PlayerList, lists + 1)) << "the owned players are asked again";
    // 150 points less the price of 60 leave 90.
    EXPECT_TRUE(until([&] { return findText("90") != nullptr; })) << "the points left";
    EXPECT_TRUE(until([&] { return findText("已拥有") != nullptr; }));
}

TEST_F(DraftTest, TheScoutExchangeRefusesWithoutEnoughPoints) {
    ASSERT_TRUE(openDraft());
    server->reply(msg::PlayerMakeContractScout, "{}", 12027);
    tap(control(draft(), "exchange"));
    ASSERT_TRUE(
        until([&] { return exchange() && !shownIds(exchange(), "scoutPlayerNpcInfo").empty(); }));
    ASSERT_TRUE(choose(exchange(), "scoutPlayerNpcInfo", "46"));
    tap(control(exchange(), "buy"));
    tap(accept());
    ASSERT_TRUE(arrived(msg::PlayerMakeContractScout));
    EXPECT_TRUE(until([&] { return containsText("球探点不足"); }));
    // Looked for only after the refusal's message is up, so the answer has been handled and the
    // mark of an owned player would have had its chance to appear.
    EXPECT_FALSE(findText("已拥有"));
}

}  // namespace
}  // namespace roster_test
