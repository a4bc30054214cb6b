/*
 * Runs hand-made player dictionaries through the detail loader and checks the fields it writes
 * back into the same dictionary. The rows come from a small NPC table, matched by the player's
 * "npcId" and rebuilt for each use, so a test can edit a row without touching another test. Most
 * cases go through one helper; the cases on attribute limits keep their own table and call the
 * loader themselves. Results are mostly compared as text, since derived numbers are stored in a
 * form that reads back as text. The star information has a second entry point, which runs on a
 * player already loaded.
 */
#include "game/data/PlayerDetail.h"

#include <gtest/gtest.h>

#include "engine/core/Number.h"
#include "support/TextDictionary.h"

namespace {

using engine::Ref;
using support::textDictionary;

// Three rows with different jobs: "7" is complete, "8" carries the last name "系统错误" (system error)
// and stands for a broken row, and "9" has no first name and holds real numbers. Id "99", used
// below, is left out on purpose of the lookup: it has no row.
Ref<engine::Dictionary> npcTable() {
    auto table = engine::Dictionary::create();
    table->set("7", textDictionary({{"npcFirstName", "安德烈"},
                                    {"npcLastName", "霍克"},
                                    {"playerDesc", "强力大前锋"},
                                    {"maxComprehensive", "90"},
                                    {"npcPrice", "1250000"}}));
    table->set("8", textDictionary({{"npcFirstName", "某"}, {"npcLastName", "系统错误"}}));
    // A row written with numbers reads the same as one written with texts.
    auto numbers = textDictionary({{"npcLastName", "沈星河"}});
    numbers->set("maxComprehensive", engine::Number::createInteger(80));
    numbers->set("npcPrice", engine::Number::createInteger(30000));
    table->set("9", numbers);
    return table;
}

// The loader writes into the dictionary it is given, so the returned handle and the caller's own
// handle show the same fields. The table is a temporary that ends with the call; a row read later
// through "limit" must therefore be kept alive by the player.
Ref<engine::Dictionary> detailOf(Ref<engine::Dictionary> player) {
    game::loadDetailForPlayer(*player, npcTable());
    return player;
}

TEST(PlayerDetail, TheNpcRowGivesNamesLimitsAndPrice) {
    // Traced for row 7: the limit is 90 x 50 / 100 = 45, the price 1250000 / 10000 = 125, and
    // level 64 gives 35 + 5 x 12 = 95.
    auto p = detailOf(textDictionary({{"npcId", "7"}, {"exciting", "50"}, {"level", "64"}}));
    EXPECT_EQ(p->text("name"), "安德烈•霍克");
    EXPECT_EQ(p->text("playerDesc"), "强力大前锋");
    EXPECT_EQ(p->text("limit_comprehensive"), "45");
    EXPECT_NE(p->dict("max"), nullptr);
    EXPECT_NE(p->dict("current_max"), nullptr);
    ASSERT_NE(p->dict("limit"), nullptr);
    EXPECT_EQ(p->dict("limit")->text("npcPrice"), "1250000") << "the row itself";
    EXPECT_EQ(p->text("npcPriceW"), "125");
    EXPECT_EQ(p->text("maxExciting"), "95");

    // Row 9 has only a last name, so the name is that part alone. With excitation 100 the limit is
    // the full 80, and 30000 / 10000 gives 3.
    auto numbers = detailOf(textDictionary({{"npcId", "9"}, {"exciting", "100"}}));
    EXPECT_EQ(numbers->text("name"), "沈星河") << "no dot with one part";
    EXPECT_EQ(numbers->text("maxComprehensive"), "80");
    EXPECT_EQ(numbers->text("limit_comprehensive"), "80");
    EXPECT_EQ(numbers->text("npcPriceW"), "3");
}

TEST(PlayerDetail, ManagersAndBrokenRowsKeepTheirOwnNames) {
    // The manager's id matches the complete row 7, yet the name must stay the player's own and not
    // become "安德烈•霍克".
    auto manager =
        detailOf(textDictionary({{"npcId", "7"}, {"ismanager", "1"}, {"npcLastName", "江城教头"}}));
    EXPECT_EQ(manager->text("name"), "江城教头");
    auto broken = detailOf(textDictionary({{"npcId", "8"}, {"npcLastName", "赵一鸣"}}));
    EXPECT_EQ(broken->text("name"), "赵一鸣");
    // No row has this id, so nothing is stored under "limit" and the price falls back to "0"
    // instead of staying empty.
    auto unknown = detailOf(textDictionary({{"npcId", "99"}, {"npcLastName", "陈子航"}}));
    EXPECT_EQ(unknown->text("name"), "陈子航");
    EXPECT_EQ(unknown->dict("limit"), nullptr);
    EXPECT_EQ(unknown->text("npcPriceW"), "0");
}

// Every screen reads "max" and "current_max" as the cache derives them: the row's value of
// each trained attribute, and the share of it that the excitation opens, "%.0f"-rounded.
TEST(PlayerDetail, TheRowGivesEachAttributeItsLimitAndItsLimitNow) {
    // The table is held here because its row is edited before the load; detailOf would build a
    // fresh one without the edits.
    auto table = npcTable();
    table->dict("7")->setText("shotInside", "91");
    table->dict("7")->setText("vertical", "120");
    auto p = textDictionary({{"npcId", "7"}, {"exciting", "55"}});
    game::loadDetailForPlayer(*p, table);
    ASSERT_TRUE(p->dict("max") && p->dict("current_max"));
    // The count is that of the trained attributes, not of the row's fields: an attribute the row
    // lacks still gets an entry, "0".
    EXPECT_EQ(p->dict("max")->count(), game::kTrainedAttributes.size());
    EXPECT_EQ(p->dict("max")->text("shotInside"), "91");
    EXPECT_EQ(p->dict("current_max")->text("shotInside"), "50") << "91 x 55 / 100 = 50.05";
    EXPECT_EQ(p->dict("current_max")->text("vertical"), "66") << "120 x 55 / 100 = 66";
    EXPECT_EQ(p->dict("max")->text("pass"), "0") << "a row without the attribute";

    auto full = textDictionary({{"npcId", "7"}, {"exciting", "100"}});
    game::loadDetailForPlayer(*full, table);
    EXPECT_EQ(full->dict("current_max")->text("vertical"), "120");
    // Multiplied first, then divided, in single precision; a half goes to the even side, as
    // "%.0f" writes it.
    struct Case {
        const char *limit, *exciting, *now;
    };
    // Products are 2.5, 29.5, 28.5 and 3.5, so halves go to 2, 30, 28 and 4. The second and third
    // also fix the order of steps: 59 / 100 first, in single precision, times 50 falls just under
    // 29.5 and would show 29. In the last, a float product of 0 and -5 is negative zero, which
    // "%.0f" alone would write as "-0".
    for (const Case& c : {Case{"5", "50", "2"},
                          {"50", "59", "30"},
                          {"95", "30", "28"},
                          {"7", "50", "4"},
                          {"0", "-5", "0"}}) {
        table->dict("7")->setText("shotInside", c.limit);
        auto shown = textDictionary({{"npcId", "7"}, {"exciting", c.exciting}});
        game::loadDetailForPlayer(*shown, table);
        EXPECT_EQ(shown->dict("current_max")->text("shotInside"), c.now)
            << c.limit << " x " << c.exciting << " / 100";
    }
}

TEST(PlayerDetail, AnExistingLimitPairKeepsItsComprehensiveLimit) {
    // Both dictionaries are present, though empty, before the load. Without them the same row and
    // excitation would give 45, as in the first test.
    auto p = textDictionary({{"npcId", "7"}, {"exciting", "50"}, {"limit_comprehensive", "77"}});
    p->set("max", engine::Dictionary::create());
    p->set("current_max", engine::Dictionary::create());
    // Compared by address below, so a new dictionary with equal contents would fail.
    auto* max = p->dict("max");
    detailOf(p);
    EXPECT_EQ(p->text("limit_comprehensive"), "77");
    EXPECT_EQ(p->dict("max"), max) << "the pair a page filled stays";
}

TEST(PlayerDetail, ExcitationCapFollowsTheLevelInStepsOfFive) {
    // The cap is 35 + 5 x (level / 5) in whole steps, held at 100: level 4 gives 35, level 65
    // exactly 100. For the largest level the plain sum is 2147483680, beyond a 32-bit int, so the
    // limit must hold without that sum wrapping round.
    for (auto [level, cap] : {std::pair{"0", "35"},
                              {"4", "35"},
                              {"5", "40"},
                              {"64", "95"},
                              {"65", "100"},
                              {"90", "100"},
                              {"2147483647", "100"}})
        EXPECT_EQ(detailOf(textDictionary({{"level", level}}))->text("maxExciting"), cap) << level;
}

TEST(PlayerDetail, SkillsWithThreePartsBecomeSkillEntries) {
    // Entries are split at commas, and their parts at colons: id, icon, enabled. "14" has one part
    // and so leaves no entry.
    auto p = detailOf(textDictionary({{"skill", "12:s12.png:1,13:s13.png:0,14"}}));
    ASSERT_NE(p->dict("skill12"), nullptr);
    EXPECT_EQ(p->dict("skill12")->text("icon"), "s12.png");
    EXPECT_EQ(p->dict("skill13")->text("enabled"), "0");
    EXPECT_EQ(p->object("skill14"), nullptr);
}

// A talent never raised has no sign yet: the talent page and the roster show the same.
TEST(PlayerDetail, GeniusLevelsBecomeStarsOfASign) {
    // Nine stars fill a sign: stars are (level - 1) % 9 + 1 and the sign is (level - 1) / 9 + 1,
    // with 0 kept as 0. Level 18 gives 17 % 9 + 1 = 9 stars of sign 2. The last level would reach
    // sign 2147483648, one past the largest 32-bit int, and is held at that maximum.
    struct Case {
        const char* level;
        const char* stars;
        const char* sign;
    } cases[] = {{"0", "0", "0"},
                 {"1", "1", "1"},
                 {"9", "9", "1"},
                 {"10", "1", "2"},
                 {"18", "9", "2"},
                 {"19", "1", "3"},
                 {"19327352824", "1", "2147483647"}};  // past what a sign can count
    for (const auto& c : cases) {
        auto p = detailOf(textDictionary({{"geniusLevel", c.level}}));
        EXPECT_EQ(p->text("_num"), c.stars) << c.level;
        EXPECT_EQ(p->text("_sign"), c.sign) << c.level;
    }
}

TEST(PlayerDetail, BuffsAreReadFromTheirConfigText) {
    // "broken" has no colon and is dropped without spoiling its neighbours, hence two entries.
    auto p = detailOf(textDictionary({{"playerBuffs", "shot:5,pass:3,broken"}}));
    ASSERT_NE(p->dict("buffs"), nullptr);
    EXPECT_EQ(p->dict("buffs")->text("shot"), "5");
    EXPECT_EQ(p->dict("buffs")->count(), 2u);
}

TEST(PlayerDetail, StarFieldsAreTheNextLevelAndThePointsBeyondThePresentOne) {
    // The present level accounts for 100 points apiece in these rows: 350 - 3 x 100 = 50. With 250
    // points the difference is negative and shows as 0.
    struct Case {
        const char *level, *points, *next, *current;
    } cases[] = {{"3", "350", "4", "50"}, {"3", "250", "4", "0"}, {"0", "40", "1", "40"}};
    for (const auto& c : cases) {
        auto p = detailOf(textDictionary({{"starLevel", c.level}, {"starPoint", c.points}}));
        EXPECT_EQ(p->text("nextStarLevel"), c.next) << c.level;
        EXPECT_EQ(p->text("current"), c.current) << c.points;
    }
}

TEST(PlayerDetail, TheStarInformationIsKeptAsACopyWithItsLevelAndPoints) {
    auto p = detailOf(textDictionary({{"starLevel", "1"}, {"starPoint", "100"}}));
    auto info = textDictionary({{"nums", "4"}, {"starLevel", "2"}, {"starPoint", "260"}});
    // Runs after the load, so the fields derived from level 1 are replaced: level 2 with 260
    // points gives next level 3 and 260 - 200 = 60.
    game::addStarInfo(*p, *info);
    ASSERT_NE(p->dict("cardinfo"), nullptr);
    EXPECT_NE(p->dict("cardinfo"), info.get());
    EXPECT_EQ(p->dict("cardinfo")->text("nums"), "4");
    EXPECT_EQ(p->text("nextStarLevel"), "3");
    EXPECT_EQ(p->text("current"), "60");
}

}  // namespace
