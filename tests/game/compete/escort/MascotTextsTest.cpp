// What the escort's pages write on their entries without a screen: the rob history's lines
// from either side, and a mascot's feeding and experience figures.
#include <gtest/gtest.h>

#include "game/compete/escort/MascotExperience.h"
#include "game/compete/escort/RobHistoryTexts.h"
#include "support/MessageJson.h"

namespace {

using engine::Dictionary;

// One history line and the texts expected for it. own tells whether the player was the robber;
// state 1 means the rob succeeded and 0 that it failed, seen from either side. managerName is the
// robber and opponentName the one robbed.
struct RobLine {
    bool own;
    int state;
    const char *managerName, *opponentName, *result;
};

class RobHistoryTextTest : public testing::TestWithParam<RobLine> {};

TEST_P(RobHistoryTextTest, ALineIsToldFromThePlayersSideWithNamesEscaped) {
    const RobLine c = GetParam();
    // The names hold what markup would trip over: &, <, > and a space. losBlueGem differs from
    // blueGem, so a line built from the wrong field would show X9 where X30 is expected.
    auto entry = support::messageJson(R"({"managerName": "A&<b>", "opponentName": "雪 狼",
        "blueGem": 30, "purpleGem": 25, "redGem": 8, "diamond": 0, "losBlueGem": 9})");
    entry->setInt("state", c.state);
    // The entry is changed in place: both names are overwritten with their marked-up form and the
    // result is added.
    game::decorateRobEvent(*entry, c.own);
    EXPECT_EQ(entry->text("managerName"), c.managerName);
    EXPECT_EQ(entry->text("opponentName"), c.opponentName);
    EXPECT_EQ(entry->text("result"), c.result);
}

// Both sides with both outcomes. The player's own name gives way to 您, in managerName when own is
// true and in opponentName when it is false; the other name is escaped and gets 经理 after it.
INSTANTIATE_TEST_SUITE_P(
    Sides, RobHistoryTextTest,
    testing::Values(
        RobLine{true, 1, "<font color='#27408B'>您</font>",
                "<font color='#27408B'>雪&nbsp;狼经理</font>",
                "获取了蓝宝石X30,紫宝石X25,红宝石X8,钻石X0"},
        RobLine{true, 0, "<font color='#27408B'>您</font>",
                "<font color='#27408B'>雪&nbsp;狼经理</font>",
                "无奈技不如人,被<font color='#27408B'><font color='#27408B'>雪&nbsp;狼经理</font>"
                "</font>狠揍了一顿。"},
        RobLine{false, 1, "<font color='#27408B'>A&amp;&lt;b&gt;经理</font>",
                "<font color='#27408B'>您</font>", "您失去了蓝宝石X30,紫宝石X25,红宝石X8,钻石X0"},
        RobLine{false, 0, "<font color='#27408B'>A&amp;&lt;b&gt;经理</font>",
                "<font color='#27408B'>您</font>", "可耻的失败了，球场上只有两个 字实力"}));

// The caller's Ref owns the parsed table, and the plain pointer returned is good only as long as
// that Ref is. It lets a test declare its table in one line.
Dictionary* table(engine::Ref<Dictionary>& keep, std::string_view json) {
    keep = support::messageJson(json);
    return keep.get();
}

TEST(MascotExperienceTest, TheBarCountsTheWayToTheNextLevelAndTheTopLevelShowsItsOwnFigures) {
    engine::Ref<Dictionary> exp;
    // Rows are keyed by the level to be reached: an entry at level 3 is measured against row 4,
    // which needs 400.
    const Dictionary* levels = table(exp, R"({"4": {"exp": 400}, "5": {"exp": 0}})");
    // The scale is a whole-number division plus 1, so 399 gives 399 × 34 / 400 = 33, plus 1, which
    // is 34, and no experience still leaves a bar of 1. Without a usable next level the fixed
    // figures stand in for the entry's own.
    struct Case {
        int level, exp;
        const char *shown, *most, *scale;
    } cases[] = {
        {3, 120, "120", "400", "11"},  // 120 × 34 / 400 = 10, plus 1
        {3, 399, "399", "400", "34"},      {3, 0, "0", "400", "1"},
        {9, 50, "99999", "99999", "41.8"},  // no next level
        {4, 10, "99999", "99999", "41.8"},  // a next level that needs nothing does not divide
    };
    for (const Case& c : cases) {
        // Level and experience in one number, so a failure names its case: level 3 with 120 reads
        // 3120.
        SCOPED_TRACE(c.level * 1000 + c.exp);
        auto entry = Dictionary::create();
        entry->setInt("level", c.level);
        entry->setInt("exp", c.exp);
        game::writeExperience(*entry, levels);
        EXPECT_EQ(entry->text("_exp"), c.shown);
        EXPECT_EQ(entry->text("maxExp"), c.most);
        EXPECT_EQ(entry->text("scale"), c.scale);
    }
}

TEST(MascotExperienceTest, EachEscortMascotFeedsOnItsGemAndOthersOnNone) {
    auto stock =
        support::messageJson(R"({"blueGem": 12, "purpleGem": 5, "redGem": 1, "diamond": 30})");
    const std::pair<int, const char*> fed[] = {{1, "12"}, {2, "5"}, {3, "1"}, {4, "30"}};
    // In the order of the mascot ids, which start at 1; hence the index id - 1 below.
    const char* needs[] = {"100", "100", "50", "20"};
    for (const auto& [id, have] : fed) {
        auto entry = Dictionary::create();
        entry->setInt("mascotId", id);
        game::writeFeedingCost(*entry, *stock);
        EXPECT_EQ(entry->text("moneyHave"), have) << id;
        EXPECT_EQ(entry->text("moneyNeed"), needs[id - 1]) << id;
    }
    // The entry arrives with a moneyHave of its own. For a mascot that feeds on no gem it has to
    // be removed, not just left unwritten, or the old 7 would show.
    auto other = support::messageJson(R"({"mascotId": 5, "moneyHave": "7"})");
    game::writeFeedingCost(*other, *stock);
    EXPECT_FALSE(other->has("moneyHave"));
    EXPECT_FALSE(other->has("moneyNeed"));
}

TEST(MascotExperienceTest, TheOpeningComesFromTheTableAndIsEmptyWithoutARow) {
    engine::Ref<Dictionary> cons;
    // Rows are keyed by mascot id, so 5 finds its row and 9 finds none.
    const Dictionary* rows =
        table(cons, R"({"5": {"getRes": "ticket", "miniLevel": "40", "quantity": "200"}})");
    auto entry = support::messageJson(R"({"mascotId": 5})");
    game::writeOpening(*entry, rows);
    EXPECT_EQ(entry->text("getRes"), "ticket");
    EXPECT_EQ(entry->text("quantity"), "200");
    auto unknown = support::messageJson(R"({"mascotId": 9})");
    game::writeOpening(*unknown, rows);
    EXPECT_EQ(unknown->text("getRes"), "");
}

}  // namespace
