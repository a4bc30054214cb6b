// What the elite instance pages show, worked out from a reply and the tables: the team to
// fight next and those open to a fight, the sweep's size, a team's rewards and the sweep's
// progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/compete/elite/EliteInstanceRules.h"
#include "support/MessageJson.h"

namespace {

using engine::Dictionary;
using engine::Ref;
using support::messageJson;

// Checks the elite instance rules as plain functions, without a window or a server. A test builds
// a reply from JSON, passes it with these small tables to a decorate function, and reads the
// fields written into that reply. The tables are made afresh for a test, and some tests also check
// that the rules leave them unchanged. Item 99 and teams from 10024 on have no row here, which
// gives the cases for unknown ids.
struct Tables {
    Ref<Dictionary> instances = messageJson(R"({"2": {"eliteName": "城市联赛"}})");
    Ref<Dictionary> teams = messageJson(R"({
        "10021": {"teamName": "东港怒涛", "rewardGift": "30000006:2"},
        "10022": {"teamName": "南岭猛虎", "rewardGift": "30000007:1,99:1"},
        "10023": {"teamName": "西川骏马", "rewardGift": "30000006:3,60000001:1", "teamIcon": "x"}})");
    Ref<Dictionary> items = messageJson(R"({
        "30000006": {"itemInfoName": "初级训练卡", "itemIcon": "bb_train_1"},
        "30000007": {"itemInfoName": "中级训练卡", "itemIcon": "bb_train_2"},
        "60000001": {"itemInfoName": "D级球星卡", "itemIcon": "60000001"}})");
    game::EliteTables all() const { return {instances, teams, items}; }
};

// Team ids count up from 10021 in the order of the states, so {2, 0} gives 10021 with state 2 and
// 10022 with state 0. A fourth state makes 10024, a team without a table row. No states give an
// empty list, which is still valid JSON.
Ref<Dictionary> instanceOf(const std::vector<int>& states) {
    std::string teams;
    for (std::size_t i = 0; i < states.size(); ++i)
        teams += (i ? "," : "") + std::string(R"({"teamId": )") + std::to_string(10021 + i) +
                 R"(, "state": )" + std::to_string(states[i]) + "}";
    return messageJson(R"({"eliteId": 2, "teams": [)" + teams + "]}");
}

// Joins one field of all teams in order without a separator. A team that lacks the field adds
// nothing, so a missing value shortens the result.
std::string column(const Dictionary& reply, const char* key) {
    std::string values;
    for (const Dictionary& team : engine::dictionariesOf(reply.array("teams")))
        values += team.text(key);
    return values;
}

TEST(EliteInstanceRules, MarksTheNextTeamAndCountsTheBeatenOnesForTheSweep) {
    // The two strings have one character per team, 1 for yes and 0 for no, in the order of the
    // states.
    struct Case {
        std::vector<int> states;
        const char *marks, *canAttack;
        int trainCount;
    };
    // In {2, 2, 0, 0, 1} the first team with state 0 is the third, giving marks 00100. Teams with
    // state 2 and the marked one can be attacked, giving 11100, while the later 0 and the 1
    // cannot. The two teams with state 2 are the sweep, which takes 2 * 600 = 1200 seconds. With
    // no 0 in the list, as in {2, 2, 2}, no team is marked.
    const Case cases[] = {
        {{2, 2, 0, 0, 1}, "00100", "11100", 2},
        {{2, 2, 2}, "000", "111", 3},
        {{0, 0}, "10", "10", 0},
        {{1, 2, 0}, "001", "011", 1},
        {{}, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        Ref<Dictionary> reply = instanceOf(c.states);
        // The temporary tables live until this whole call has ended.
        game::decorateEliteInstance(*reply, Tables().all());
        EXPECT_EQ(column(*reply, "mark"), c.marks);
        EXPECT_EQ(column(*reply, "can_attack"), c.canAttack);
        // The instance's id is written into each of its teams, so a team's own record is enough to
        // name both.
        EXPECT_EQ(column(*reply, "eliteId"), std::string(c.states.size(), '2'));
        EXPECT_EQ(reply->intValue("trainCount"), c.trainCount);
        EXPECT_EQ(reply->intValue("timeCost"), c.trainCount * 600);
    }
}

TEST(EliteInstanceRules, TeamsTakeTheirRowsAndPicturesAndTheInstanceItsName) {
    Tables tables;
    Ref<Dictionary> reply = instanceOf({2, 0, 0, 0});
    // The third team now comes with a picture of its own, which must survive and which also keeps
    // its table row from being applied.
    reply->array("teams")->dictAt(2)->setText("teamIcon", "given");
    const Ref<engine::Array> gifts = game::decorateEliteInstance(*reply, tables.all());
    EXPECT_EQ(reply->text("eliteName"), "城市联赛");
    // Without a given picture the id supplies it: 10021 becomes 21, and 10024 becomes 24 although
    // it has no row.
    EXPECT_EQ(column(*reply, "teamIcon"), "2122given24");
    EXPECT_EQ(column(*reply, "teamName"), "东港怒涛南岭猛虎");  // none for the team with a picture
    ASSERT_EQ(gifts->count(), 2u);                              // the team without a row gives none
    EXPECT_EQ(gifts->textAt(1), "30000007:1,99:1");
    EXPECT_EQ(tables.teams->dict("10021")->text("teamIcon"), "") << "the table stays as it was";
}

TEST(EliteInstanceRules, ARewardNamesItsKnownItemsEachOnALine) {
    const Tables tables;
    // The number after the colon is left out and a line break follows the last name too. In the
    // next case the unknown item 99 is dropped without leaving an empty line.
    EXPECT_EQ(game::eliteRewardNames("30000006:3,60000001:1", tables.items),
              "初级训练卡\nD级球星卡\n");
    EXPECT_EQ(game::eliteRewardNames("99:1,30000007:1", tables.items), "中级训练卡\n");
    EXPECT_EQ(game::eliteRewardNames("", tables.items), "");
    // Without an item table the result is empty text, not a failure.
    EXPECT_EQ(game::eliteRewardNames("30000006:1", nullptr), "");
}

TEST(EliteInstanceRules, TheSweepsRewardsAreCopiesOfTheItemRowsInOrder) {
    const Tables tables;
    auto gifts = engine::Array::create();
    gifts->addText("30000007:1,99:1");
    gifts->addText("30000006:3,60000001:1");
    const Ref<engine::Array> rows = game::eliteRewardRows(gifts, tables.items);
    // Four entries give three rows, as 99 has none: 30000007, then 30000006 and 60000001. An
    // amount such as :3 does not repeat a row.
    ASSERT_EQ(rows->count(), 3u);
    EXPECT_EQ(rows->dictAt(0)->text("itemInfoName"), "中级训练卡");
    EXPECT_EQ(rows->dictAt(2)->text("itemIcon"), "60000001");
    // Changing the returned row must not reach the shared item table.
    rows->dictAt(0)->setText("itemInfoName", "changed");
    EXPECT_EQ(tables.items->dict("30000007")->text("itemInfoName"), "中级训练卡");
    // A null list gives an empty array, so the result can be counted without a null check.
    EXPECT_EQ(game::eliteRewardRows(nullptr, tables.items)->count(), 0u);
}

TEST(EliteInstanceRules, TheSweepShowsItsLogTimeLeftAndThePriceOfTheRest) {
    struct Case {
        const char* reply;
        long long now;
        const char *timeLeft, *cost, *log, *canGet;
    };
    // First case: 2800 - 1700 leaves 1100 seconds, and with one team finished the second is the
    // one running, so its line has no end mark. Second: the end has passed, and the time left
    // stays at 0 instead of going to -800. Third: a zero everyNeedTime gives cost 0 although 1200
    // seconds remain, and the unknown team 10029 runs with an empty name. The reward can be
    // claimed in the first case alone, where rewardGift has an entry.
    const Case cases[] = {
        {R"({"eliteTrainIds": [10021, 10022, 10023], "startTime": 1000, "endTime": 2800,
             "everyNeedTime": 600, "finishNums": 1, "rewardGift": [{"itemInfoName": "a"}]})",
         1700, "1100", "4", "正在扫荡 东港怒涛...\n已完成\n正在扫荡 南岭猛虎...", "1"},
        {R"({"eliteTrainIds": [10021, 10022], "startTime": 1000, "endTime": 2200,
             "everyNeedTime": 600, "finishNums": 2, "rewardGift": []})",
         3000, "0", "0", "正在扫荡 东港怒涛...\n已完成\n正在扫荡 南岭猛虎...\n已完成\n", "0"},
        {R"({"eliteTrainIds": [10021, 10029], "startTime": 1000, "endTime": 2200,
             "everyNeedTime": 0, "finishNums": 1})",
         1000, "1200", "0", "正在扫荡 东港怒涛...\n已完成\n正在扫荡 ...", "0"},
        {R"({"eliteTrainIds": [], "startTime": 0, "endTime": 0, "everyNeedTime": 600,
             "finishNums": 0})",
         1000, "0", "0", "", "0"},
    };
    const Tables tables;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Ref<Dictionary> reply = messageJson(c.reply);
        ASSERT_TRUE(reply);
        game::decorateEliteSweep(*reply, tables.teams, c.now);
        EXPECT_EQ(reply->text("timeLeft"), c.timeLeft);
        EXPECT_EQ(reply->text("cost"), c.cost);
        EXPECT_EQ(reply->text("log"), c.log);
        EXPECT_EQ(reply->text("canGet"), c.canGet);
    }
}

TEST(EliteInstanceRules, TheClaimsToastNamesTheItemsAsText) {
    Ref<Dictionary> reply = messageJson(
        R"({"rewardGift": [{"itemInfoName": "初级训练卡"}, {"itemInfoName": "<b>卡</b> & 币"}]})");
    // The names go into marked-up text, so angle brackets and ampersands are escaped and spaces
    // become &nbsp;. Unescaped, the <b> in the second name would be read as a tag.
    EXPECT_EQ(game::eliteGainsText(reply->array("rewardGift")),
              "您获得了初级训练卡,&nbsp;&lt;b&gt;卡&lt;/b&gt;&nbsp;&amp;&nbsp;币");
    // With no rewards the opening words remain, without a name or a comma.
    EXPECT_EQ(game::eliteGainsText(nullptr), "您获得了");
}

}  // namespace
