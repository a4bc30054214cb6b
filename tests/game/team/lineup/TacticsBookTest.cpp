// The tactics page's data without a screen: the dialog's bounds, the quarters each tactic
// plays in, and what a save sends.
#include <gtest/gtest.h>

#include "game/team/lineup/TacticsBook.h"
#include "support/MessageJson.h"

namespace {

using engine::Dictionary;
using engine::Ref;

// Builds ids 1 to 12, each keyed by its id as text. The id also ends the name, so a test can tell
// from 战术3 which entry was chosen.
Ref<Dictionary> table() {
    auto made = Dictionary::create();
    for (int id = 1; id <= 12; ++id) {
        auto entry = Dictionary::create();
        entry->setInt("tacticID", id);
        entry->setText("nameCn", "战术" + std::to_string(id));
        made->set(std::to_string(id), entry);
    }
    return made;
}

// Ids 1 to 6 are the offence list and 7 to 12 the defence list, so list row r is tactic r + 1 or r
// + 7. Tactic 1 has quarters 1 and 2, tactic 2 has quarter 3; no form is given for a fourth
// quarter.
Ref<Dictionary> tacticsRoot() {
    auto lineup = support::messageJson(R"({"curSection": 2, "forms": [
        {"offTactic": 1, "defTactic": 7}, {"offTactic": 1, "defTactic": 8},
        {"offTactic": 2, "defTactic": 7}]})");
    auto root = game::buildTacticsRoot(table(), lineup);
    // The point list runs by id from position 0: 95 for tactic 1, 100 for tactic 2, 50 for tactic
    // 7, 12 for tactic 12. The 20 are still free to spend. The root must be built first, since the
    // points are written into it.
    auto reply = support::messageJson(
        R"({"tacticPoint": 20, "tacticPointList": [95, 100, 0, 0, 0, 0, 50, 0, 0, 0, 0, 12]})");
    game::applyPointList(*root, *reply);
    return root;
}

TEST(TacticsBook, TheRootHoldsBothListsWithTheirDescriptions) {
    auto root = tacticsRoot();
    ASSERT_EQ(root->array("tactics_off")->count(), 6u);
    ASSERT_EQ(root->array("tactics_def")->count(), 6u);
    EXPECT_EQ(root->array("tactics_def")->dictAt(4)->text("desc"), "不针对特定位置进行防守。");
    EXPECT_EQ(root->text("curSection"), "2");
    EXPECT_EQ(root->text("select"), "1");
    // The 50 belongs to tactic 7, the first defensive one, and not to tactic 1, which has 95.
    EXPECT_EQ(root->text("curPoint"), "50");
    EXPECT_EQ(root->array("tactics_def")->dictAt(5)->text("point"), "12");
}

TEST(TacticsBook, EachTacticMarksTheQuartersThatUseIt) {
    auto root = tacticsRoot();
    const Dictionary* second = root->array("tactics_off")->dictAt(1);
    // The pos keys count quarters from one: tactic 2 stands only in the third form, so pos1 is 0
    // and pos3 is 1.
    EXPECT_EQ(second->text("pos1"), "0");
    EXPECT_EQ(second->text("pos3"), "1");
    const Dictionary* first = root->array("tactics_off")->dictAt(0);
    EXPECT_EQ(first->text("pos1"), "1");
    EXPECT_EQ(first->text("pos2"), "1");
    EXPECT_EQ(root->array("tactics_def")->dictAt(0)->text("pos2"), "0");
}

TEST(TacticsBook, TheDialogAllowsWhatTheTacticAndTheFreePointsLeave) {
    auto root = tacticsRoot();
    struct Case {
        int row, max;
    };
    // The bound is the smaller of what is left up to 100 and the 20 free points: 100 - 95 gives 5,
    // 100 - 100 gives 0, and 100 - 0 is held to 20.
    for (const Case c : {Case{0, 5}, Case{1, 0}, Case{2, 20}}) {
        game::chooseForDialog(*root, *root->array("tactics_off")->dictAt(c.row));
        EXPECT_EQ(root->intValue("max_addPoint"), c.max) << c.row;
        EXPECT_EQ(root->intValue("addPointMax"), root->intValue("addPoint") + c.max) << c.row;
    }
    // Each choice overwrites the one before, so the root now describes row 2, the last case.
    EXPECT_EQ(root->text("addId"), "3");
    EXPECT_EQ(root->text("addName"), "战术3");
}

TEST(TacticsBook, TheDialogSendsThePointsSpentOnItsTacticOnly) {
    auto root = tacticsRoot();
    game::chooseForDialog(*root, *root->array("tactics_off")->dictAt(2));
    // 20 points before and 18 left make 2 spent, all on tactic 3 at index 2; the other eleven
    // entries still go out, with 0.
    root->setText("oldpoint", "20");
    root->setText("tacticPoint", "18");
    const Ref<engine::Array> infos = game::pointsSpent(*root);
    ASSERT_EQ(infos->count(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(infos->dictAt(i)->intValue("type"), static_cast<int>(i) + 1);
        EXPECT_EQ(infos->dictAt(i)->intValue("point"), i == 2 ? 2 : 0) << i;
    }
}

TEST(TacticsBook, ASaveSendsOnlyWhatIsAboveTheBaseline) {
    auto root = tacticsRoot();
    // The baseline is a vector of its own, taken before the edit, so changing the root below
    // leaves it alone. Index 6 is tactic 7.
    const std::vector<int> baseline = game::currentPoints(*root);
    EXPECT_EQ(baseline[6], 50);
    // 53 against a baseline of 50 sends 3. Tactics 1 and 2 send 0 despite their 95 and 100,
    // because those have not changed.
    root->array("tactics_def")->dictAt(0)->setInt("point", 53);
    const Ref<engine::Array> infos = game::pointsAbove(*root, baseline);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(infos->dictAt(i)->intValue("point"), i == 6 ? 3 : 0) << i;
}

}  // namespace
