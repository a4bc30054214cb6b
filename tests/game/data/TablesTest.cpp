/*
 * Loads property-list tables by name into the registry and checks what is kept after good, missing
 * and broken input. Each test starts with a new registry and with the shared resource locator
 * pointing at an empty temporary folder; tests of the shipped tables move the root to the resource
 * directory first. Tables are looked up either untyped or as a dictionary or array. The report is
 * different: it is loaded from JSON text under its own key and follows its own rule for bad input.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/ResourceLocator.h"
#include "game/data/GameTables.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using game::JsonData;

constexpr const char* kPlistHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";

// The closing tag is added whatever the body holds, so a body with unclosed elements makes a
// malformed document.
std::string plist(const std::string& body) {
    return kPlistHead + body + "</plist>\n";
}

class Tables : public ::testing::Test {
  protected:
    void SetUp() override {
        JsonData::create();
        game::StaticGameData::killInstance();
        useRoot(folder.path());
    }
    // The locator is shared by the whole process, so a path left here would reach the tests that
    // follow.
    void TearDown() override { engine::ResourceLocator::shared().clearSearchPaths(); }
    // Clears the paths first, so a second call, as in the shipped-table tests, replaces the
    // temporary folder's path instead of adding to it.
    static void useRoot(const std::string& root) {
        auto& files = engine::ResourceLocator::shared();
        files.clearSearchPaths();
        files.setRoot(root);
        files.addSearchPath("JSON");
    }
    JsonData& registry() { return *JsonData::curDataJson(); }

    support::TempDir folder;
};

TEST_F(Tables, TheShippedTablesAllLoadWithoutAComplaint) {
    useRoot(TIPOFF_RESOURCE_DIR);
    // Set up before the load, so that every complaint made during it is caught.
    support::LogCapture log;
    game::loadJsonData();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    for (const auto name : game::registryTableNames())
        EXPECT_NE(registry().table(name), nullptr) << name;
    auto* store = game::StaticGameData::sharedInstance();
    EXPECT_NE(store->getErrors(), nullptr);
    EXPECT_NE(store->getMissionDetail(), nullptr);
    // Compared by address: the two getters must not hand out the same object.
    EXPECT_NE(store->getWorldChallengeTeamData(), store->getMissionDetail()) << "a second copy";
    EXPECT_NE(store->getChallengeData(), nullptr);
    // An exact count, which must be changed together with the set of tables loaded.
    EXPECT_EQ(registry().count(), 32u);
    EXPECT_NE(registry().array("equip_strengthen"), nullptr) << "read by level";
}

TEST_F(Tables, NpcIdsRunFromOneUpAndEveryRowHasAName) {
    useRoot(TIPOFF_RESOURCE_DIR);
    ASSERT_TRUE(registry().load("player_npc_info"));
    const auto* npcs = registry().dictionary("player_npc_info");
    ASSERT_NE(npcs, nullptr);
    ASSERT_GE(npcs->count(), 15u) << "the practice club's roster and more";
    // Looking up each id from 1 to the row count proves there are no gaps: with rows 1, 2 and 4
    // the count is 3 and the look-up of 3 fails. The row's own "npcId" must agree with its key as
    // well.
    for (std::size_t id = 1; id <= npcs->count(); ++id) {
        const auto* row = npcs->dict(std::to_string(id));
        ASSERT_NE(row, nullptr) << id;
        EXPECT_FALSE(row->text("npcLastName").empty()) << id;
        EXPECT_EQ(row->intValue("npcId"), static_cast<int>(id));
    }
}

TEST_F(Tables, MissingTablesAreLoggedAndLeftOutAndTheGameGoesOn) {
    support::LogCapture log;
    // The temporary folder is empty, so every file is missing; the call still returns, with a log
    // line naming the file.
    game::loadJsonData();
    EXPECT_EQ(registry().count(), 0u);
    EXPECT_EQ(game::StaticGameData::sharedInstance()->getMissionDetail(), nullptr);
    EXPECT_TRUE(log.contains("player_npc_info.plist is missing"));
    EXPECT_TRUE(log.contains("error_code_as.plist is missing"));
}

TEST_F(Tables, ABrokenTableIsLoggedAndKeepsWhatWasLoadedBefore) {
    folder.write("JSON/skill.plist", plist("<dict><key>1</key><string>传球</string></dict>"));
    ASSERT_TRUE(registry().load("skill"));
    // The string and the dictionary are left open. The good load above has to come first, because
    // the test is about what survives the failed one.
    folder.write("JSON/skill.plist", plist("<dict><key>1</key><string>传球"));
    folder.write("JSON/schedule.plist", "not a property list at all");
    support::LogCapture log;
    EXPECT_FALSE(registry().load("skill"));
    EXPECT_FALSE(registry().load("schedule"));
    EXPECT_TRUE(log.contains("skill.plist cannot be read"));
    EXPECT_TRUE(log.contains("schedule.plist cannot be read"));
    ASSERT_NE(registry().dictionary("skill"), nullptr);
    EXPECT_EQ(registry().dictionary("skill")->text("1"), "传球");
    // This name had no earlier good load to fall back on, so it stays absent.
    EXPECT_EQ(registry().table("schedule"), nullptr);
}

TEST_F(Tables, ArraysStayArraysAndAReloadKeepsOnlyTheSecondResult) {
    folder.write("JSON/schedule.plist", plist("<array><string>早场</string></array>"));
    ASSERT_TRUE(registry().load("schedule"));
    EXPECT_EQ(registry().dictionary("schedule"), nullptr) << "typed look-ups refuse the other kind";
    ASSERT_NE(registry().array("schedule"), nullptr);
    // The same name now holds the other kind. The reload must remove the array as well as add the
    // dictionary, or both look-ups would answer.
    folder.write("JSON/schedule.plist", plist("<dict><key>1</key><string>晚场</string></dict>"));
    ASSERT_TRUE(registry().load("schedule"));
    EXPECT_EQ(registry().array("schedule"), nullptr);
    EXPECT_EQ(registry().dictionary("schedule")->text("1"), "晚场");
}

TEST_F(Tables, TheReportIsReplacedByEachReplayAndClearedByABrokenOne) {
    registry().load(engine::String::create(R"({"reportType": 1})"), JsonData::kReport);
    registry().load(engine::String::create(R"({"reportType": 2})"), JsonData::kReport);
    ASSERT_NE(registry().dictionary(JsonData::kReport), nullptr);
    EXPECT_EQ(registry().dictionary(JsonData::kReport)->intValue("reportType"), 2);
    support::LogCapture log;
    // Unlike a broken table, which leaves the earlier one in place, a broken report removes it:
    // report 2 must not be shown for a replay that failed to load.
    registry().load(engine::String::create("{\"reportType\": "), JsonData::kReport);
    EXPECT_EQ(registry().table(JsonData::kReport), nullptr) << "no stale report stands in";
    registry().load(nullptr, JsonData::kReport);
    EXPECT_EQ(registry().table(JsonData::kReport), nullptr);
}

}  // namespace
