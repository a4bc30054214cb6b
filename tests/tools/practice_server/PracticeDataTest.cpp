/*
 * Checks how the practice server's answers are loaded from a folder of JSON files. The tests of
 * the shipped folder load it afresh and hold its content to what the game needs: goods that match
 * their descriptions, and a club whose level, players and line-ups agree with each other. The
 * tests of bad input write a temporary folder or name one that does not exist, then look at both
 * the list of problems and what is still usable. Message entries are stored as JSON text by
 * message id, so a helper parses them into dictionaries before the tests compare fields.
 */
#include "PracticeData.h"

#include <gtest/gtest.h>

#include <set>

#include "MessageCodec.h"
#include "PracticeServer.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/login.h"
#include "protocol/ids/mall.h"
#include "protocol/ids/players.h"
#include "protocol/ids/system.h"
#include "support/TempDir.h"

namespace {

using practice::PracticeData;
using practice::PracticeServer;

// Gives null when the data holds no entry for the id, so a test that expects one should assert on
// the result before it reads fields.
engine::Ref<engine::Dictionary> entry(const PracticeData& data, uint16_t id) {
    const std::string* json = data.fields(id);
    return json ? engine::JsonReader::parseDictionary(*json) : nullptr;
}

TEST(PracticeData, TheShippedFilesHoldOnlyRealClassesAndFields) {
    const auto data = PracticeData::load(PracticeServer::defaultDataDirectory());
    // Comparing with an empty list, not checking a count, makes a failure print the problems
    // themselves.
    EXPECT_EQ(data.problems(), std::vector<std::string>{});
    EXPECT_TRUE(data.http("/ws/gslist.php"));
    EXPECT_TRUE(data.http("/ajax.php"));
}

// A good's description says what the purchase puts in the bag: a training card it names is
// the card sold.
TEST(PracticeData, TheMarketsGoodsNameTheCardTheySell) {
    const auto data = PracticeData::load(PracticeServer::defaultDataDirectory());
    const struct {
        const char* name;
        int64_t itemInfoId;
    } cards[] = {{"初级训练卡", 30000006}, {"中级训练卡", 30000007}, {"高级训练卡", 30000008}};
    for (const uint16_t list : {msg::MallcList, msg::MallTLCList}) {
        const auto reply = entry(data, list);
        ASSERT_TRUE(reply && reply->array("data"));
        // Cards are found by name inside the description; a good that names none of the three is
        // passed over.
        for (const engine::Dictionary& good : engine::dictionariesOf(reply->array("data")))
            for (const auto& card : cards)
                if (good.text("desc").find(card.name) != std::string::npos)
                    EXPECT_EQ(good.int64Value("itemInfoId"), card.itemInfoId)
                        << good.text("name") << ": " << good.text("desc");
    }
}

// The level gates of the modes and rooms go up to 60; the tutorial must not start.
TEST(PracticeData, ThePracticeClubIsMidGame) {
    const auto data = PracticeData::load(PracticeServer::defaultDataDirectory());
    const auto role = entry(data, msg::PlayerGameData);
    ASSERT_TRUE(role);
    EXPECT_EQ(role->intValue("isNewHand"), 0);
    EXPECT_GT(role->intValue("level"), 60);
    // The level stands in two entries of the files, so a change to one must be made in the other.
    EXPECT_EQ(entry(data, msg::AutoManagerInfo)->intValue("level"), role->intValue("level"));

    const auto list = entry(data, msg::PlayerList);
    ASSERT_TRUE(list);
    std::set<int> npcIds;
    std::set<int> registered;
    for (const auto& item : *list->array("players")) {
        const auto* player = dynamic_cast<engine::Dictionary*>(item.get());
        EXPECT_FALSE(player->text("npcLastName").empty());
        npcIds.insert(player->intValue("npcId"));
        // Only players marked present hold a registration slot; the others are listed but may not
        // appear in a form.
        if (player->intValue("present") == 1) registered.insert(player->intValue("playerId"));
    }
    // The set is ordered, so its ends are the smallest and largest id. Ids {1, 2, 4} would fail
    // here: the last is 4 but the size is 3.
    EXPECT_EQ(*npcIds.begin(), 1);
    EXPECT_EQ(*npcIds.rbegin(), static_cast<int>(npcIds.size()));  // 1 up, none twice
    // The manager's own player takes a registration slot too: the twelve fill the slots.
    for (const auto& item : *list->array("managerPlayer"))
        registered.insert(dynamic_cast<engine::Dictionary*>(item.get())->intValue("playerId"));
    // The set counts a player once even if both lists hold him, so the twelve are distinct ids.
    EXPECT_EQ(registered.size(), static_cast<std::size_t>(role->intValue("presentNums")));
    EXPECT_EQ(registered.size(), 12u);
    for (const auto& item : *list->array("forms")) {
        const auto* form = dynamic_cast<engine::Dictionary*>(item.get());
        for (const char* position : {"pg", "sg", "sf", "pf", "c"})
            EXPECT_TRUE(registered.contains(form->intValue(position))) << position;
    }
}

TEST(PracticeData, WhatCannotBeUsedIsNamedAndSkipped) {
    support::TempDir folder;
    folder.write("a.json", R"({"SysTimeNotify": {"time": 5}, "PlayerLoginRqueset": {},
                               "NoSuchResult": {}, "/ws/gslist.php": [],
                               "AutoMatchInfoResult": {"matchNum": 1}})");
    folder.write("b.json", R"({"SysTimeNotify": {"time": 6}})");
    folder.write("c.json", "not json");
    folder.write("notes.txt", "ignored");
    const auto data = PracticeData::load(folder.path());
    // The whole list is compared, so order counts too: file by file, and within a file as the
    // entries are written. notes.txt adds no line, since it is not a .json file.
    EXPECT_EQ(data.problems(), (std::vector<std::string>{
                                   "a.json: PlayerLoginRqueset is no reply or push",
                                   "a.json: NoSuchResult is no reply or push",
                                   "a.json: /ws/gslist.php is not a JSON object",
                                   "a.json: AutoMatchInfoResult has no field \"matchNum\"",
                                   "b.json: SysTimeNotify given twice",
                                   "c.json is not a JSON object",
                               }));
    // The first file to give an entry wins: 5 from a.json stays, and the 6 in b.json is only
    // reported.
    EXPECT_EQ(entry(data, msg::SysTimeNotify)->intValue("time"), 5);
    EXPECT_FALSE(data.http("/ws/gslist.php"));
}

TEST(PracticeData, AMissingFolderLeavesEveryReplyAtItsDefaults) {
    const auto data = PracticeData::load("/nonexistent/practice");
    ASSERT_EQ(data.problems().size(), 1u);
    EXPECT_FALSE(data.fields(msg::PlayerGameData));
    // The server starts on the same missing folder: unusable data is a problem to report, not a
    // reason to refuse the start.
    const auto server = PracticeServer::start({"/nonexistent/practice", 0, 0});
    EXPECT_TRUE(server);
}

}  // namespace
