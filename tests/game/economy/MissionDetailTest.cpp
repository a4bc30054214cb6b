// Mission records completed from the mission table, and the hub's choice of current tasks.
#include <gtest/gtest.h>

#include "game/economy/missions/MissionDetail.h"
#include "game/economy/missions/RightTaskPanel.h"
#include "support/TextDictionary.h"

namespace {

using support::textDictionary;

// Holds a single entry, so id 7 has details and 8 stands for a mission without any. Its reward
// text has four pieces; "broken" has no colon and so no amount.
engine::Ref<engine::Dictionary> table() {
    auto rows = engine::Dictionary::create();
    rows->set("7", textDictionary({{"missionName", "首次训练"},
                                   {"missionDesc", "完成一次球员训练。"},
                                   {"navigation", "2"},
                                   {"missionItem", "money:20000,exp:300,broken,ticket:5"}}));
    return rows;
}

TEST(MissionDetail, CopiesTheEntryAndNamesTheRewardsInOrder) {
    // isComplete is not in the table's entry, so finding it unchanged afterwards shows that the
    // entry is merged into the mission and does not replace it.
    auto mission = textDictionary({{"missionId", "7"}, {"isComplete", "1"}});
    game::loadDetailForMission(mission, table());
    EXPECT_EQ(mission->text("missionName"), "首次训练");
    EXPECT_EQ(mission->text("navigation"), "2");
    EXPECT_EQ(mission->text("isComplete"), "1");
    // The number in itemN counts accepted pieces, not positions in the text: ticket is the fourth
    // piece but becomes item2, because "broken" uses up no number.
    EXPECT_EQ(mission->text("item0"), "money");
    EXPECT_EQ(mission->text("item0Num"), "20000");
    EXPECT_EQ(mission->text("item1"), "exp");
    EXPECT_EQ(mission->text("item2"), "ticket");  // a piece without its amount is skipped
    EXPECT_FALSE(mission->has("item3"));
}

TEST(MissionDetail, LeavesAMissionWithoutEntryOrWithItsTextAlone) {
    auto unknown = textDictionary({{"missionId", "8"}, {"isComplete", "0"}});
    game::loadDetailForMission(unknown, table());
    // Still just the two fields it came with: without an entry, not even empty fields are added.
    EXPECT_EQ(unknown->count(), 2u);

    // A mission that already has its description counts as completed, so the rewards are not
    // filled in either.
    auto done = textDictionary({{"missionId", "7"}, {"missionDesc", "已有"}});
    game::loadDetailForMission(done, table());
    EXPECT_EQ(done->text("missionDesc"), "已有");
    EXPECT_FALSE(done->has("item0"));

    game::loadDetailForMission(nullptr, table());  // nothing to complete
    auto again = textDictionary({{"missionId", "7"}, {"missionDesc", "已有"}});
    game::addMissionDetail(*again, *table());  // the list completion has no such test
    EXPECT_EQ(again->text("missionDesc"), "完成一次球员训练。");
}

engine::Ref<engine::Array> missions(std::initializer_list<const char*> ids) {
    auto list = engine::Array::create();
    for (const char* id : ids) list->add(textDictionary({{"missionId", id}}));
    return list;
}

// The cast is unchecked: it relies on each element being a Dictionary, as missions() makes them.
std::vector<std::string> idsOf(const engine::Array& tasks) {
    std::vector<std::string> ids;
    for (const auto& task : tasks)
        ids.push_back(static_cast<engine::Dictionary*>(task.get())->text("missionId"));
    return ids;
}

TEST(CurrentTasks, TheFirstMainMissionThenTheSideOnesUpToThree) {
    auto lists = engine::Dictionary::create();
    // An empty main list leaves all three places to the side missions, and the fourth, 34, is
    // dropped.
    lists->set("m1", missions({}));
    lists->set("m3", missions({"31", "32", "33", "34"}));
    EXPECT_EQ(idsOf(*game::currentTasks(*lists)), (std::vector<std::string>{"31", "32", "33"}));

    // Only the first main mission is taken: 12 stays out although the result has just two tasks
    // and room for a third.
    lists->set("m1", missions({"11", "12"}));
    lists->set("m3", missions({"31"}));
    EXPECT_EQ(idsOf(*game::currentTasks(*lists)), (std::vector<std::string>{"11", "31"}));

    EXPECT_TRUE(game::currentTasks(*engine::Dictionary::create())->empty());
}

}  // namespace
