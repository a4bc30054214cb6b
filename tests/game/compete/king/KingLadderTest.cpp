// What the king challenge's windows work out from a reply and the tables, on plain
// dictionaries.
#include <gtest/gtest.h>

#include <string>

#include "game/compete/king/KCRewardPanel.h"
#include "game/compete/king/KingLadder.h"
#include "support/MessageJson.h"
#include "support/TextDictionary.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using game::king::Tables;

// A ladder of `passed` beaten clubs out of `count`, as the map's reply lists them.
Ref<Array> ladder(int count, int passed) {
    // Ids follow the array's order from 1, so club n sits at index n - 1. ladder(30, 4) gives
    // clubs 1 to 4 isPass "1" and clubs 5 to 30 "0", with ids and flags both held as text.
    auto teams = Array::create();
    for (int id = 1; id <= count; ++id)
        teams->add(support::textDictionary(
            {{"kingMatchId", std::to_string(id).c_str()}, {"isPass", id <= passed ? "1" : "0"}}));
    return teams;
}

// The three tables the sums look things up in, keyed by id as text. The rows refer to one another:
// a club's tactics 1 and 7 and its gift items 31 and 32 all have rows here, so a lookup finds
// nothing only when a test asks for an unknown id.
struct KingTables {
    Ref<Dictionary> kingMatch = Dictionary::create(), tactics = Dictionary::create(),
                    items = Dictionary::create();
    KingTables() {
        // The clubs differ only in id and name. The level limit is 50 for each, so a case varies
        // the player's level instead, and the gift names item 31 twice on purpose for the reward
        // test below.
        for (int id = 1; id <= game::king::kOpponents; ++id)
            kingMatch->set(
                std::to_string(id),
                support::textDictionary({{"teamId", std::to_string(id).c_str()},
                                         {"teamName", ("队" + std::to_string(id)).c_str()},
                                         {"levelLimit", "50"},
                                         {"offTactic", "1"},
                                         {"defTactic", "7"},
                                         {"rewardGift", "31:2,32:1,31:1"}}));
        tactics->set("1", support::textDictionary({{"nameCn", "快攻"}}));
        tactics->set("7", support::textDictionary({{"nameCn", "区域联防"}}));
        items->set("31", support::textDictionary({{"itemInfoName", "训练卡"}}));
        items->set("32", support::textDictionary({{"itemInfoName", "喇叭"}}));
    }
    Tables tables() const { return {kingMatch, tactics, items}; }
};

TEST(KingLadder, TheClubToBeatNextIsTheFirstNotBeaten) {
    struct Case {
        Ref<Array> teams;
        int expected;
    };
    // Dropping index 29 takes club 30 off and the insert brings the count back to 30, so the
    // length is right and only the entry at index 12, which is no dictionary, can lead to -1.
    auto brokenOff = ladder(30, 30);
    brokenOff->removeAt(29);
    brokenOff->insert(12, engine::String::create("?"));  // no club: the walk ends there
    // Four beaten clubs give 5, but with all thirty beaten the answer stays at 30 and doesn't move
    // on to 31. A list of 29 beaten clubs gives -1: nobody in it is left to beat and it doesn't
    // reach the last club.
    const Case cases[] = {
        {nullptr, -1},        {Array::create(), -1}, {ladder(30, 0), 1},   {ladder(30, 4), 5},
        {ladder(30, 29), 30}, {ladder(30, 30), 30},  {ladder(29, 29), -1}, {brokenOff, -1},
    };
    for (const Case& c : cases) {
        // The first case has no array, so the count for the message is read only behind a null
        // check.
        EXPECT_EQ(game::king::currentFight(c.teams), c.expected)
            << (c.teams ? c.teams->count() : 0);
    }
}

TEST(KingLadder, TheMapNamesTheNextTheHighestAndThePlayingClub) {
    const KingTables tables;
    auto reply = Dictionary::create();
    // With the whole ladder beaten and both ids "0", the highest club reads "无", the playing club
    // is empty, and the current fight still names club 30.
    reply->set("kingMatchTeams", ladder(30, 30));
    reply->setText("kingMatchIdMax", "0");
    reply->setText("kingMatchFightId", "0");
    game::king::decorateMain(*reply, tables.kingMatch);
    EXPECT_EQ(reply->text("kingMatchNameMax"), "无");
    EXPECT_EQ(reply->text("kingMatchNameIng"), "");
    EXPECT_EQ(reply->text("curFightId"), "30");
    EXPECT_EQ(reply->text("curFightName"), "队30");
    ASSERT_TRUE(reply->array("kingData"));
    EXPECT_EQ(reply->array("kingData")->dictAt(0)->text("kingData"), "1");

    reply->setText("kingMatchIdMax", "5");
    reply->setText("kingMatchFightId", "7");
    // The same reply is decorated a second time, so the names from the first pass have to be
    // replaced, not kept because their keys exist.
    game::king::decorateMain(*reply, tables.kingMatch);
    EXPECT_EQ(reply->text("kingMatchNameMax"), "队5");
    EXPECT_EQ(reply->text("kingMatchNameIng"), "队7");
}

TEST(KingLadder, AClubsDetailSaysWhetherItCanBeFought) {
    const KingTables tables;
    struct Case {
        int team, current, level;
        const char* fightType;
        const char* preName;  // null: none given
    };
    // The limit in the table is 50. Club 5 is the current one: level 45 falls short, giving "4"
    // with the limit in pre_name, while level 50 is just enough and gives "2". Club 3 lies behind
    // the current one and gives "3". Club 8 lies ahead and gives "1" with the name of club 7, the
    // one before it.
    const Case cases[] = {
        {5, 5, 45, "4", "50"},
        {5, 5, 50, "2", nullptr},
        {3, 5, 99, "3", ""},
        {8, 5, 99, "1", "队7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        const Dictionary* row = tables.kingMatch->dict(std::to_string(c.team));
        auto detail = game::king::opponentDetail(*row, c.current, c.level, tables.tables());
        EXPECT_EQ(detail->text("fightType"), c.fightType);
        // Presence is checked apart from the text: club 3 carries the key with an empty value,
        // while club 5 at level 50 must not carry it at all.
        EXPECT_EQ(detail->has("pre_name"), c.preName != nullptr);
        if (c.preName) EXPECT_EQ(detail->text("pre_name"), c.preName);
        EXPECT_EQ(detail->text("offnameCn"), "快攻");
        EXPECT_EQ(detail->text("defnameCn"), "区域联防");
        EXPECT_FALSE(row->has("fightType")) << "the table's row stays as it was";
    }
}

TEST(KingLadder, RewardsListTheirItemsEachOnItsOwnCard) {
    const KingTables tables;
    // The list holds names only, each ended by a line break, and leaves out the counts after the
    // colons. The unknown item 99 is skipped without leaving an empty line.
    EXPECT_EQ(game::king::giftList("31:2,32:1", tables.items), "训练卡\n喇叭\n");
    EXPECT_EQ(game::king::giftList("99:1,32:1", tables.items), "喇叭\n");
    EXPECT_EQ(game::king::giftList("", tables.items), "");

    EXPECT_EQ(game::king::rewardItems(31, tables.tables())->count(), 0u) << "no such club";
    // The gift "31:2,32:1,31:1" gives three entries, since equal ids are not merged. Were both
    // entries for item 31 the same dictionary, writing position 2 would also change the first
    // card, and index 0 would read "2".
    const Ref<Array> items = game::king::rewardItems(2, tables.tables());
    ASSERT_EQ(items->count(), 3u);
    for (std::size_t i = 0; i < items->count(); ++i) {
        EXPECT_EQ(items->dictAt(i)->text("itemPos"), std::to_string(i)) << "a card of its own";
        EXPECT_EQ(items->dictAt(i)->text("cost"), "0");
        EXPECT_EQ(items->dictAt(i)->text("showType"), "1");
    }
    EXPECT_FALSE(tables.items->dict("31")->has("itemPos")) << "the table's row stays as it was";
}

TEST(KingLadder, TheProgressListsTheClubsTrainedAndTheOneInTraining) {
    const KingTables tables;
    // Two of the four ids count as trained, so clubs 3 and 4 get result "1", club 5 is in training
    // with "0", and club 6 gets no row. The nums column counts the rows from 1 and is not the
    // club's id.
    auto reply = support::messageJson(R"({"kingMatchTrainIds": [3, 4, 5, 6], "trainNums": 2})");
    game::king::addTrainingProgress(*reply, tables.kingMatch);
    EXPECT_EQ(reply->text("trainLeft"), "2");
    const Array* rows = reply->array("trainTeams");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->count(), 3u) << "club 6 is still to come";
    const char* expected[][3] = {{"1", "队3", "1"}, {"2", "队4", "1"}, {"3", "队5", "0"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows->dictAt(i)->text("nums"), expected[i][0]);
        EXPECT_EQ(rows->dictAt(i)->text("teamName"), expected[i][1]);
        EXPECT_EQ(rows->dictAt(i)->text("result"), expected[i][2]);
    }
}

TEST(KingLadder, EachPickCostsTwiceThePickBefore) {
    // The argument is the number of picks already made, so the price is 10 doubled that many
    // times: three picks give 10 * 8 = 80. The reward window takes its first pick without asking,
    // so the first price a player sees there is 20.
    for (const auto& [picks, price] : {std::pair{0, 10}, {1, 20}, {2, 40}, {3, 80}})
        EXPECT_EQ(game::pickPrice(picks), price) << picks;
}

}  // namespace
