/*
 * Hands team replies to the shared game data store and checks the roster it makes of them: the
 * manager's player joined to the others, the order, the marks on each player and the list of ids.
 * The store writes into the reply it receives, so results can be read from the store or from the
 * reply itself. The fixture discards the store's instance before each test, so no roster carries
 * over. The last test calls the sorted insertion directly, without the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "game/data/TeamRoster.h"
#include "support/TextDictionary.h"

namespace {

using engine::Ref;
using support::textDictionary;

// Values are texts, as the sorting has to read them. The default "present" of "1" is an ordinary
// player; the tests pass "3" for one who is lent out.
Ref<engine::Dictionary> player(const char* npcId, const char* grade, const char* comprehensive,
                               const char* present = "1") {
    return textDictionary({{"npcId", npcId},
                           {"appraise", grade},
                           {"comprehensive", comprehensive},
                           {"present", present}});
}

// Keeps the given order, which matters where two players tie.
Ref<engine::Array> listOf(std::vector<Ref<engine::Dictionary>> players) {
    auto list = engine::Array::create();
    for (auto& p : players) list->add(p);
    return list;
}

std::vector<std::string> npcIdsOf(const engine::Array& list) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < list.count(); ++i) ids.push_back(list.dictAt(i)->text("npcId"));
    return ids;
}

class Roster : public ::testing::Test {
  protected:
    void SetUp() override {
        game::JsonData::create();
        game::StaticGameData::killInstance();
    }
    // Asks for the instance on each call instead of keeping a pointer, since SetUp has discarded
    // the previous one.
    game::StaticGameData& store() { return *game::StaticGameData::sharedInstance(); }
};

TEST_F(Roster, PlayersAreSortedByGradeThenComprehensiveAndTheLentOnesGoLast) {
    // Among the players at home, grade decides first and comprehensive next: 3 (6/90), then 4 and
    // 6 (both 5/85, in order of arrival), then 1 (5/80). The lent ones follow, sorted by the same
    // rule: 5 with grade 7 before 2 with grade 6, although 5 would otherwise come second overall.
    auto reply = engine::Dictionary::create();
    reply->set("managerPlayer", listOf({player("15", "8", "70")}));
    reply->set("players", listOf({player("1", "5", "80"), player("2", "6", "70", "3"),
                                  player("3", "6", "90"), player("4", "5", "85"),
                                  player("5", "7", "60", "3"), player("6", "5", "85")}));
    store().setTeamPlayersInfoDict(reply);

    const auto* players = store().getTeamPlayersInfo()->array("players");
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(npcIdsOf(*players), (std::vector<std::string>{"15", "3", "4", "6", "1", "5", "2"}))
        << "equal players keep their order of arrival";
    // Two players have "present" 3, and the seat count matches them.
    EXPECT_EQ(store().getTeamPlayersInfo()->text("taken_seat"), "2");
    EXPECT_EQ(store().getTeamNpcIds(), (std::vector<int32_t>{15, 3, 4, 6, 1, 5, 2}));
}

// Every listener of one player list hands it over, in whatever order they hear it.
TEST_F(Roster, TheSameListHandedTwiceIsArrangedOnce) {
    auto reply = engine::Dictionary::create();
    reply->set("managerPlayer", listOf({player("15", "8", "70")}));
    reply->set("players", listOf({player("1", "5", "80"), player("2", "6", "70", "3")}));
    store().setTeamPlayersInfoDict(reply);
    // The reply already holds the merged "players" from the first call while "managerPlayer" is
    // still given to it. Merging again would list 15 twice.
    store().setTeamPlayersInfoDict(reply);
    EXPECT_EQ(npcIdsOf(*reply->array("players")), (std::vector<std::string>{"15", "1", "2"}));
    EXPECT_EQ(store().getTeamNpcIds(), (std::vector<int32_t>{15, 1, 2}));
}

TEST_F(Roster, RebirthMarksDependOnGradeAndOnWhetherThePlayerIsTheManagers) {
    // The manager's player is marked "1" at grades 3 and 7 and "0" at 8. Another player is marked
    // "2" at grade 7 and "0" at 6 and 8.
    struct Case {
        const char* grade;
        bool manager;
        const char* canRebirth;
    } cases[] = {{"7", false, "2"}, {"6", false, "0"}, {"8", false, "0"},
                 {"7", true, "1"},  {"3", true, "1"},  {"8", true, "0"}};
    for (const auto& c : cases) {
        auto reply = engine::Dictionary::create();
        // In the manager's cases the reply has no "players" at all; the store has to create the
        // list, and the player is read from it below.
        reply->set(c.manager ? "managerPlayer" : "players", listOf({player("1", c.grade, "50")}));
        store().setTeamPlayersInfoDict(reply);
        const auto* only = store().getTeamPlayersInfo()->array("players")->dictAt(0);
        ASSERT_NE(only, nullptr);
        EXPECT_EQ(only->text("canrebirth"), c.canRebirth)
            << c.grade << (c.manager ? " manager" : "");
        EXPECT_EQ(only->text("ismanager"), c.manager ? "1" : "0");
    }
}

TEST_F(Roster, ARepliedListWithoutPlayersStillGetsAnEmptyListAndNullClearsTheRoster) {
    auto reply = engine::Dictionary::create();
    store().setTeamPlayersInfoDict(reply);
    ASSERT_NE(reply->array("players"), nullptr);
    EXPECT_TRUE(reply->array("players")->empty());
    EXPECT_EQ(reply->text("taken_seat"), "0");

    reply->set("players", listOf({player("9", "4", "40")}));
    // The same dictionary comes back with a new list in it, so it must be arranged although it was
    // handed over before. It also gives the null that follows a roster to clear.
    store().setTeamPlayersInfoDict(reply);
    store().setTeamPlayersInfoDict(nullptr);
    EXPECT_EQ(store().getTeamPlayersInfo(), nullptr);
    EXPECT_TRUE(store().getTeamNpcIds().empty());
}

TEST_F(Roster, SortedInsertionRefusesNullsAndPlayersAlreadyListed) {
    auto list = listOf({player("1", "5", "80")});
    // The very object the list already holds, not an equal copy.
    auto again = Ref<engine::Dictionary>(list->dictAt(0));
    game::insertPlayerIntoSortedArray(again, list);
    game::insertPlayerIntoSortedArray(nullptr, list);
    game::insertPlayerIntoSortedArray(player("2", "5", "80"), nullptr);
    // Grades are equal, so 81 against 80 puts the new player in front. The three refused calls
    // before it leave the list unchanged.
    game::insertPlayerIntoSortedArray(player("2", "5", "81"), list);
    EXPECT_EQ(npcIdsOf(*list), (std::vector<std::string>{"2", "1"}));
}

}  // namespace
