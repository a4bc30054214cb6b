// The rebirth's rules on small dictionaries: which standing allows a rebirth, the reborn
// player taken from the single player's reply, and the roster that takes him in.
#include "game/team/players/RebirthRules.h"

#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "support/TextDictionary.h"

namespace {

using engine::Dictionary;
using engine::Ref;
using support::textDictionary;

// Keeps the items in the order given, which the tests rely on when they read a player back by
// index.
Ref<engine::Array> listOf(std::initializer_list<Ref<Dictionary>> items) {
    auto list = engine::Array::create();
    for (const auto& item : items) list->add(item);
    return list;
}

// Runs one change at a time against a standing that otherwise allows the rebirth, so a refusal can
// come from nothing but the changed value.
TEST(RebirthRules, TheNeedAndTheFourFlagsDecideOnlyAtOne) {
    // The need is 94 throughout. A present value of 94 passes and 93 does not, so equality is
    // enough. With 120 the need is met and the flag alone decides: "1" refuses, while "2" and "-1"
    // count as not set.
    struct Case {
        const char* now;
        const char* flag;
        const char* value;
        bool allowed;
    } cases[] = {{"94", "isPresent", "0", true},   {"93", "isPresent", "0", false},
                 {"120", "isPresent", "1", false}, {"120", "isTrain", "1", false},
                 {"120", "isEquip", "1", false},   {"120", "isSkillV3", "1", false},
                 {"120", "isEquip", "2", true},    {"120", "isSkillV3", "-1", true}};
    for (const auto& c : cases) {
        auto standing = textDictionary({{"nowComprehensive", c.now},
                                        {"needComprehensive", "94"},
                                        {"isPresent", "0"},
                                        {"isTrain", "0"},
                                        {"isEquip", "0"},
                                        {"isSkillV3", "0"}});
        // Overwrites one of the four zeros set above. In the first two rows it writes the same "0"
        // again, which leaves the comprehensive as the deciding value.
        standing->setText(c.flag, c.value);
        EXPECT_EQ(game::rebirthAllowed(*standing), c.allowed)
            << c.now << " " << c.flag << "=" << c.value;
    }
}

// Covers a reply without a list, one with an empty list and one with two players. The first two
// give null, so a caller has to check the result before using it.
TEST(RebirthRules, TheRebornPlayerIsTheRepliesFirstWithoutHisTemplatesLooks) {
    EXPECT_FALSE(game::rebornPlayerOf(*Dictionary::create())) << "no players";
    auto empty = Dictionary::create();
    empty->set("players", engine::Array::create());
    EXPECT_FALSE(game::rebornPlayerOf(*empty)) << "an empty list is skipped";

    // The skill text is a comma list of colon-separated parts. "1:301:1" has three parts and
    // becomes skill1 with icon 301; "2:303" has two and yields no skill2.
    auto first = textDictionary({{"playerId", "103"},
                                 {"npcId", "61"},
                                 {"appraise", "8"},
                                 {"npcLastName", "新名"},
                                 {"icon", "61"},
                                 {"suit1", "5"},
                                 {"skill", "1:301:1,2:303,x"}});
    auto reply = Dictionary::create();
    // The second player, 104, is there to show that the first one is taken.
    reply->set("players", listOf({first, textDictionary({{"playerId", "104"}})}));
    Ref<Dictionary> reborn = game::rebornPlayerOf(*reply);
    ASSERT_TRUE(reborn);
    EXPECT_EQ(reborn->text("playerId"), "103");
    EXPECT_EQ(reborn->text("appraise"), "8");
    for (const char* own : {"npcLastName", "icon", "suit1"}) EXPECT_FALSE(reborn->has(own)) << own;
    ASSERT_TRUE(reborn->dict("skill1"));
    EXPECT_EQ(reborn->dict("skill1")->text("icon"), "301");
    EXPECT_FALSE(reborn->has("skill2")) << "an item of two parts";
    // The looks are removed from a copy: the dictionary inside the reply still has its name
    // afterwards.
    EXPECT_EQ(first->text("npcLastName"), "新名") << "the reply stays as it came";
}

// Three sources meet in the merged player: the reply gives the new grade, the template the new
// limits, and the old roster entry the name and icon.
TEST(RebirthRules, TheRosterTakesThePlayerUnderHisOwnNameWithHisNewLimits) {
    auto templates = Dictionary::create();
    // Filed under "61", the npcId the reborn player carries below. Its different last name would
    // show up in the result if the template's name were taken by mistake.
    templates->set("61", textDictionary({{"npcLastName", "别名"},
                                         {"maxComprehensive", "106"},
                                         {"shotInside", "107"},
                                         {"appraise", "8"}}));
    auto before = textDictionary({{"playerId", "103"},
                                  {"npcLastName", "赵一鸣"},
                                  {"name", "赵一鸣"},
                                  {"appraise", "7"},
                                  {"canrebirth", "2"},
                                  {"ismanager", "0"},
                                  {"maxComprehensive", "98"},
                                  {"exciting", "100"},
                                  {"icon", "3"}});
    before->set("max", textDictionary({{"shotInside", "95"}}));
    before->set("current_max", textDictionary({{"shotInside", "95"}}));
    auto other = textDictionary({{"playerId", "101"}, {"appraise", "7"}});
    auto roster = Dictionary::create();
    roster->set("players", listOf({other, before}));

    // The reply's player has neither name, icon nor limits, so whatever the result shows of these
    // comes from elsewhere. With template 61, maxComprehensive goes from 98 to 106 and shotInside
    // from 95 to 107.
    auto reborn = textDictionary({{"playerId", "103"}, {"npcId", "61"}, {"appraise", "8"}});
    Ref<Dictionary> taken = game::withRebornPlayer(*roster, *reborn, templates);
    const Dictionary* player = taken->array("players")->dictAt(1);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->text("appraise"), "8");
    EXPECT_EQ(player->text("canrebirth"), "0") << "the top grade is never reborn again";
    EXPECT_EQ(player->text("name"), "赵一鸣");
    EXPECT_EQ(player->text("icon"), "3");
    EXPECT_EQ(player->text("maxComprehensive"), "106");
    EXPECT_EQ(player->dict("max")->text("shotInside"), "107");
    // Compared by pointer: the new roster holds the same dictionary for an untouched player, so
    // writing to it through one roster would change the other too.
    EXPECT_EQ(taken->array("players")->dictAt(0), other.get()) << "the others are shared";
    EXPECT_EQ(before->text("appraise"), "7") << "the cached player is not written";
    EXPECT_EQ(roster->array("players")->dictAt(1), before.get());

    // An id that no roster entry has adds nobody: the old entry stays in its place, again the same
    // object.
    reborn->setText("playerId", "999");
    Ref<Dictionary> stranger = game::withRebornPlayer(*roster, *reborn, templates);
    EXPECT_EQ(stranger->array("players")->dictAt(1), before.get()) << "no such player: as it was";
}

}  // namespace
