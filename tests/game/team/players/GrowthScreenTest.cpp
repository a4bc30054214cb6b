// The club's players growing, against the practice server: the excitation tab asks for the
// day's counters, an excitation raises the chosen player's percentage and limit (free, then
// for tickets) and stays, refusals and an empty answer change nothing of the player, and the
// upper bounds show him at his limits; the star page from a roster row shows his levels,
// points, cards and skills, a star-up raises the level and enables a skill, and refusals say
// why.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "game/data/StaticGameData.h"
#include "protocol/ids/excite_ly.h"
#include "protocol/ids/players.h"
#include "support/TextDictionary.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/TabPanel.h"

namespace roster_test {
namespace {

// Reads the shared club list and not what a page shows, so tests can tell a change to a page's
// copy from a change to the cache. An empty string is returned when the list or the player is
// missing, and the tests expect the same for a field that was never set.
std::string cachedField(std::string_view playerId, const char* key) {
    const auto* list = game::StaticGameData::sharedInstance()->getTeamPlayersInfo();
    for (const auto& player : engine::dictionariesOf(list ? list->array("players") : nullptr))
        if (player.text("playerId") == playerId) return player.text(key);
    return {};
}

TEST_F(GrowthTest, TheTabAsksForTheDayAndShowsTheChosenPlayer) {
    ASSERT_TRUE(openExcitation());
    EXPECT_TRUE(containsText("已用 0 / 3 次"));
    EXPECT_TRUE(findText("下次激发：免费"));
    ASSERT_TRUE(excitation()->getCurrentPlayer()) << "the first player is chosen";
    // The list opens with 103 chosen although the test has tapped no row.
    EXPECT_EQ(excitation()->getCurrentPlayer()->text("playerId"), "103");
    EXPECT_TRUE(findText("88% / 95%"));
    ASSERT_TRUE(choose("100"));
    EXPECT_TRUE(findText("70% / 95%"));
    // 94 x 70% is 65.8, and the page cuts it to 65 instead of rounding up.
    EXPECT_TRUE(findText("65 / 94")) << "94 x 70%";
    EXPECT_EQ(excitation()->getCurrentPlayer()->text("playerId"), "100");
    EXPECT_EQ(excitation()->getCurrentPlayer()->text("before"), "65");
    EXPECT_EQ(cachedField("100", "before"), "") << "the cached list stays as it came";
}

TEST_F(GrowthTest, AnExcitationRaisesThePercentageAndTheLimitAndStays) {
    ASSERT_TRUE(openExcitation());
    ASSERT_TRUE(choose("101"));
    // Taken before the tap, since the list was already requested on the way here.
    const std::size_t lists = server->count(msg::PlayerList);
    tap(exciteButton());
    ASSERT_TRUE(arrived(msg::ExciteLyExcite));
    EXPECT_EQ(server->received(msg::ExciteLyExcite).back().fields->text("playerId"), "101");
    EXPECT_TRUE(until([&] { return findText("89% / 95%") != nullptr; }));
    // The percentage goes from 88 to 89, and 98 x 89% is 87.22, shown as 87; before the excitation
    // it was 86.
    EXPECT_TRUE(findText("87 / 98"));
    EXPECT_TRUE(containsText("已用 1 / 3 次"));
    EXPECT_TRUE(arrived(msg::PlayerList, lists + 1)) << "the club's list is asked for again";
    // The cache changes only when the new list has been answered, later than the page itself, so
    // it is waited for.
    EXPECT_TRUE(until([] { return cachedField("101", "exciting") == "89"; }));

    // Closing the window discards the page with its own copy of the player. What the next one
    // shows has to come from the list and the counters, not from leftovers of the first.
    team()->close(false);
    frames();
    ASSERT_TRUE(openExcitation());
    ASSERT_TRUE(choose("101"));
    EXPECT_TRUE(findText("89% / 95%")) << "still there when the tab opens again";
    EXPECT_TRUE(containsText("已用 1 / 3 次"));
}

// The player turns to the roster tab while the excitation is on its way: the roster shows
// the new figure once the answer is in, not only when the window opens again.
TEST_F(GrowthTest, AnExcitationAnsweredAfterTheTabWasLeftStillReachesTheRoster) {
    ASSERT_TRUE(openExcitation());
    ASSERT_TRUE(choose("101"));
    // The answer stays back until the flag is set, which leaves time to change tabs between the
    // request and its reply.
    const auto answer = holdAnswers(msg::ExciteLyExcite);
    const std::size_t lists = server->count(msg::PlayerList);
    tap(exciteButton());
    ASSERT_TRUE(arrived(msg::ExciteLyExcite));
    // A weak reference, because the page is expected to be destroyed; it turns empty then, where a
    // plain pointer would dangle.
    engine::WeakRef<game::ExcitingPanel> page(excitation());
    tap(team()->getChildByTag(ui::TabPanel::kFirstTabTag));
    frames(2);
    ASSERT_FALSE(page) << "the tab's page went with the tab";

    *answer = true;
    // The page that sent the excitation no longer exists, so the request for the new list must not
    // depend on it.
    EXPECT_TRUE(arrived(msg::PlayerList, lists + 1)) << "the club's list is asked for again";
    // Looks at the data of the open roster page and not at the cache. The lookup is repeated on
    // each try, as the page's contents may be replaced when the list arrives.
    EXPECT_TRUE(until([&] {
        const engine::Dictionary* shown = roster() ? roster()->getRootDict() : nullptr;
        for (const auto& player : engine::dictionariesOf(shown ? shown->array("players") : nullptr))
            if (player.text("playerId") == "101") return player.text("exciting") == "89";
        return false;
    })) << "the roster's figure";
    server->setResponder(nullptr);
}

TEST_F(GrowthTest, OnceTheFreeOnesAreUsedAnExcitationCostsTickets) {
    ASSERT_TRUE(openExcitation());
    ASSERT_TRUE(choose("100"));
    // The counter is awaited after each tap, so the next excitation starts only when the previous
    // answer is on the page. Three free ones take player 100 from 70% to 73%.
    for (int free = 1; free <= 3; ++free) {
        tap(exciteButton());
        ASSERT_TRUE(arrived(msg::ExciteLyExcite, free));
        ASSERT_TRUE(until([&] { return containsText("已用 " + std::to_string(free) + " / 3"); }));
    }
    EXPECT_TRUE(findText("下次激发：20 球券"));
    tap(exciteButton());
    // The count goes on from the three free excitations, so the first paid one is the fourth
    // request.
    ASSERT_TRUE(arrived(msg::ExciteLyExcite, 4));
    EXPECT_TRUE(until([&] { return findText("下次激发：30 球券") != nullptr; }));
    // A paid excitation raises the percentage by one like a free one: 73 becomes 74.
    EXPECT_TRUE(findText("74% / 95%"));
    // The next price is already 30, but this excitation cost the 20 that were shown before the
    // tap. The hub is behind the club window and must follow without being opened again.
    EXPECT_TRUE(until([&] { return hub->getRootDict()->text("_ticket") == "1260"; }))
        << "the hub shows the tickets left";
}

// Refused, or answered with no player, the chosen player keeps his figures.
TEST_F(GrowthTest, ARefusalOrAnAnswerWithoutThePlayerLeavesHim) {
    ASSERT_TRUE(openExcitation());
    ASSERT_TRUE(choose("101"));
    server->reply(msg::ExciteLyExcite, "{}", 11201);
    tap(exciteButton());
    EXPECT_TRUE(until([&] { return findText("您当前等级的激发次数已满") != nullptr; }));
    EXPECT_TRUE(findText("88% / 95%"));
    // After a refusal the button has to work again; the second half of the test taps it.
    EXPECT_TRUE(dynamic_cast<engine::Control*>(exciteButton())->isEnabled());

    // This replaces the refusal with a successful answer that has counters but no player. The
    // counters must be taken over, 2 of 3 used, while the player stays at 88% and 86.
    server->reply(msg::ExciteLyExcite,
                  R"({"playerInfo": [], "dayDoFreeNumsUse": 2, "dayDoFreeNumsAll": 3,
                      "nextExciteTicket": 0})");
    tap(exciteButton());
    EXPECT_TRUE(until([&] { return containsText("已用 2 / 3 次"); })) << "the day's counters";
    EXPECT_TRUE(findText("88% / 95%"));
    EXPECT_TRUE(findText("86 / 98"));
}

TEST_F(GrowthTest, TheUpperBoundsShowThePlayerAtHisLimitsWithEverySkill) {
    ASSERT_TRUE(openExcitation());
    ASSERT_TRUE(choose("101"));
    tap(findText("上限属性"));
    ASSERT_TRUE(until([&] { return window("team_detail") != nullptr; }));
    frames(2);
    EXPECT_TRUE(containsText("内线投篮   101 / 101"));
    EXPECT_TRUE(containsText("运　　球   114 / 114"));
    // The third skill is not enabled on the player himself, so the text saying that it is active
    // can only come from the copy made for the upper bounds.
    tap(window("team_detail")->getPage()->getControlByName("skill3"));
    ASSERT_TRUE(until([&] { return findText("已激活") != nullptr; })) << "his third is off";
    // The window shows 101 for the same attribute, so an unchanged 86 proves that the limits were
    // not written into the cached player.
    EXPECT_EQ(cachedField("101", "shotInside"), "86") << "the cached player keeps his values";
}

TEST_F(GrowthTest, WithoutAPlayerTheUpperBoundsOpenNothing) {
    // Set before the hub opens, so that the club's list is empty from the first request on.
    server->reply(msg::PlayerList, R"({"players": [], "managerPlayer": []})");
    ASSERT_TRUE(openHub());
    tap(findFirst([](engine::Node* node) {
        const auto* config = ui::configureOf(node);
        return config && config->getName() == "team";
    }));
    ASSERT_TRUE(until([&] { return team() != nullptr; }));
    // The same tab as in the fixture, two tags below the first.
    tap(team()->getChildByTag(ui::TabPanel::kFirstTabTag - 2));
    // The day's counters are asked for even when the club has no players.
    ASSERT_TRUE(arrived(msg::ExciteLyListPlayer));
    frames(5);
    ASSERT_TRUE(excitation());
    EXPECT_FALSE(excitation()->getCurrentPlayer());
    tap(findText("上限属性"));
    // Time for a window to open, so that its absence afterwards means something.
    frames(5);
    EXPECT_FALSE(window("team_detail"));
}

// Nothing on the tab asks for it; star information that reaches the tab still lands on the
// root and on its player, where the star page reads it too.
TEST_F(GrowthTest, StarInformationReachingTheTabIsKeptOnTheRootAndItsPlayer) {
    ASSERT_TRUE(openExcitation());
    auto info = support::textDictionary(
        {{"playerId", "101"}, {"nums", "4"}, {"starLevel", "5"}, {"starPoint", "580"}});
    // Handed straight to the page's reply handler, with 0 as the result code of a success, because
    // no tap on this tab leads to such an answer.
    excitation()->Callback(msg::PlayerStarInfo, info, 0);
    const engine::Dictionary* root = excitation()->getRootDict();
    ASSERT_TRUE(root->dict("cardinfo"));
    EXPECT_EQ(root->dict("cardinfo")->text("nums"), "4");
    const engine::Dictionary* player = nullptr;
    for (const auto& each : engine::dictionariesOf(root->array("players")))
        if (each.text("playerId") == "101") player = &each;
    ASSERT_TRUE(player && player->dict("cardinfo"));
    EXPECT_EQ(player->dict("cardinfo")->text("nums"), "4");
    // 580 points less 5 x 100 for the five levels leave 80.
    EXPECT_EQ(player->text("current"), "80");
    const auto* list = game::StaticGameData::sharedInstance()->getTeamPlayersInfo();
    EXPECT_FALSE(list->has("cardinfo")) << "the cached list stays as it came";
    // Each cached player is checked and not only 101, so information written to the wrong player
    // is found too.
    for (const auto& cached : engine::dictionariesOf(list->array("players")))
        EXPECT_FALSE(cached.has("cardinfo")) << cached.text("playerId");
}

TEST_F(GrowthTest, TheStarPageShowsLevelsPointsCardsAndSkills) {
    ASSERT_TRUE(openStars("101"));
    EXPECT_EQ(server->received(msg::PlayerStarInfo).back().fields->text("playerId"), "101");
    EXPECT_TRUE(findText("陈子航 · 升星"));
    EXPECT_TRUE(findText("★ 5"));
    // The next level stands beside the present one, so both stars are on the page at once.
    EXPECT_TRUE(findText("★ 6"));
    EXPECT_TRUE(findText("本级之上 80 点")) << "580 points, 500 of them the five levels'";
    EXPECT_TRUE(findText("4 张"));
    EXPECT_TRUE(stars()->getRootDict()->dict("cardinfo"));
    EXPECT_EQ(cachedField("101", "nums"), "") << "the page shows a copy of the cached player";
    tap(stars()->getControlByName("skill1"));
    EXPECT_TRUE(until([&] { return findText("急停跳投") != nullptr; })) << "his first skill";
}

TEST_F(GrowthTest, AStarUpRaisesTheLevelEnablesASkillAndStays) {
    ASSERT_TRUE(openStars("101"));
    // Makes sure the skill is off beforehand; otherwise finding it enabled after the star-up would
    // prove nothing.
    EXPECT_EQ(stars()->getRootDict()->dict("skill3")->text("enabled"), "0");
    const std::size_t lists = server->count(msg::PlayerList),
                      infos = server->count(msg::PlayerStarInfo);
    tap(findText("升 星"));
    ASSERT_TRUE(arrived(msg::PlayerStarUp));
    EXPECT_EQ(server->received(msg::PlayerStarUp).back().fields->text("playerId"), "101");
    // The wait is for level 7, the new next level. Level 6 was already on the page as the next one
    // before the tap, so finding it would not show that the answer had arrived.
    EXPECT_TRUE(until([&] { return findText("★ 7") != nullptr; }));
    EXPECT_TRUE(findText("★ 6"));
    EXPECT_TRUE(findText("3 张")) << "a card for a level above the first";
    // Six levels take up 600 points, so a total that does not exceed this shows 0 and no negative
    // figure.
    EXPECT_TRUE(findText("本级之上 0 点"));
    EXPECT_EQ(stars()->getRootDict()->dict("skill3")->text("enabled"), "1");
    EXPECT_TRUE(arrived(msg::PlayerStarInfo, infos + 1)) << "the page's data again";
    EXPECT_TRUE(arrived(msg::PlayerList, lists + 1)) << "and the club's list";
    // The cached list follows when its own answer is in, which may be after the page has changed.
    EXPECT_TRUE(until([] { return cachedField("101", "starLevel") == "6"; }));

    // The star page lies over the club window, so it is closed first; openStars() then begins from
    // the hub again and builds a new page.
    window("team_star")->close(false);
    team()->close(false);
    frames();
    ASSERT_TRUE(openStars("101"));
    EXPECT_TRUE(findText("★ 7")) << "still there when the page opens again";
    EXPECT_TRUE(findText("3 张"));
}

TEST_F(GrowthTest, ARefusedStarUpSaysWhyAndKeepsTheLevel) {
    struct Case {
        uint16_t code;
        const char* says;
    };
    // Each code has its own message. The page is opened anew for each, so the level and the cards
    // are checked on fresh data and not on what the previous refusal left behind.
    for (const Case& refusal :
         {Case{15001, "当前品质的球星卡不足"}, Case{15002, "球员星级已达上限"}}) {
        ASSERT_TRUE(openStars("103"));
        // Set once the page is open, so only the star-up is refused and the star information loads
        // as usual.
        server->reply(msg::PlayerStarUp, "{}", refusal.code);
        tap(findText("升 星"));
        EXPECT_TRUE(until([&] { return findText(refusal.says) != nullptr; })) << refusal.says;
        EXPECT_TRUE(findText("★ 5"));
        EXPECT_TRUE(findText("4 张"));
        server->forget(msg::PlayerStarUp);
        // Both windows are closed because openStars() goes through the club window again in the
        // next round.
        window("team_star")->close(false);
        team()->close(false);
        frames(5);
    }
}

}  // namespace
}  // namespace roster_test
