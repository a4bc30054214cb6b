// The roster's rules on small dictionaries: grade colours, the chat line of a shown-off
// player, the roster without a sold player and the rebirth preview.
#include "game/team/players/RosterRules.h"

#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "support/TextDictionary.h"

namespace {

using engine::Dictionary;
using engine::Ref;
using support::textDictionary;

// Each row pairs a grade from 1 to 7 with the colour it must give. The first row spells out
// std::pair so that the braced list has an element type; the rows after it convert to that type.
TEST(RosterRules, EachGradeHasItsColour) {
    for (auto [grade, colour] : {std::pair{1, "#31b943"},
                                 {2, "#1790c4"},
                                 {3, "#8b55c9"},
                                 {4, "#c35b84"},
                                 {5, "#ea740e"},
                                 {6, "#b3a40e"},
                                 {7, "#85841e"}})
        EXPECT_EQ(game::gradeColour(grade), colour) << grade;
    // 8 and 0 lie just outside the range on either side. They are compared with each other, so the
    // test asks that they share a colour without fixing which one.
    EXPECT_EQ(game::gradeColour(8), game::gradeColour(0)) << "one fixed colour for the others";
}

TEST(RosterRules, TheShareLineLinksThePlayerAndEscapesHisName) {
    auto player = textDictionary({{"managerId", "1"},
                                  {"playerId", "101"},
                                  {"appraise", "7"},
                                  {"name", "陈子航"},
                                  {"level", "60"},
                                  {"comprehensive", "93"}});
    // The link's event carries managerId and playerId as [1,101], and the font colour is the one
    // gradeColour gives for grade 7. Level and comprehensive follow outside the link as plain
    // text.
    EXPECT_EQ(game::shareText(*player),
              "展示了球员<a href='event:[1,101]'><u><font color='#85841e'>陈子航</font></u></a>,"
              "等级:LV.60,能力93");

    // A name that is markup stays a name; a long one is not cut.
    player->setText("name", "<a href='event:[9,9]'>X</a> & " + std::string(1200, 'y'));
    // The name now holds a tag, spaces, an ampersand and 1200 further letters, so one call covers
    // both the escaping and the length.
    const std::string line = game::shareText(*player);
    // The angle brackets, the ampersand and each space turn into entities, while the quotes and
    // square brackets stay. An escaped bracket can no longer open a tag when the line is laid out.
    EXPECT_NE(line.find("&lt;a&nbsp;href='event:[9,9]'&gt;X&lt;/a&gt;&nbsp;&amp;&nbsp;"),
              std::string::npos);
    // The escaped name has &gt; after the quote, so this text could appear only if the name's own
    // bracket had come through raw. The player's real link reads event:[1,101] and does not match
    // it.
    EXPECT_EQ(line.find("event:[9,9]'>"), std::string::npos);
    // The closing tag directly behind the last letter shows that the name is whole and that the
    // markup after it was written too.
    EXPECT_NE(line.find(std::string(1200, 'y') + "</font>"), std::string::npos);
}

// Builds a roster whose players carry nothing but an id, in the order given and with repeats kept.
// The seat count is there so that a test can see whether the other fields come along in a copy.
Ref<Dictionary> rosterOf(std::initializer_list<const char*> ids) {
    auto players = engine::Array::create();
    for (const char* id : ids) players->add(textDictionary({{"playerId", id}}));
    auto roster = textDictionary({{"taken_seat", "2"}});
    roster->set("players", players);
    return roster;
}

TEST(RosterRules, ASoldPlayerLeavesACopyOfTheRoster) {
    // The id 101 stands at both ends, which tells removing one match from removing every match:
    // 101, 102, 101 becomes 102, 101.
    auto roster = rosterOf({"101", "102", "101"});
    auto sold = game::withoutPlayer(*roster, "101");
    ASSERT_EQ(sold->array("players")->count(), 2u) << "only the first of that id";
    EXPECT_EQ(sold->array("players")->dictAt(0)->text("playerId"), "102");
    EXPECT_EQ(sold->text("taken_seat"), "2");
    // The count of the source is read after the call. If the player were taken out of the array
    // the two rosters share, this would be 2.
    EXPECT_EQ(roster->array("players")->count(), 3u) << "the cached list stays as it was";

    // The source roster is a temporary that ends with this statement, so the result must hold its
    // own references to whatever it keeps.
    auto last = game::withoutPlayer(*rosterOf({"101"}), "101");
    // Selling the last player leaves an empty array rather than no array. The last check of this
    // test asks the same of a roster that had no players key to begin with.
    ASSERT_TRUE(last->array("players"));
    EXPECT_TRUE(last->array("players")->empty());
    EXPECT_TRUE(game::withoutPlayer(*textDictionary({}), "101")->array("players")->empty());
}

// A player ready for the preview. Grade and type are the caller's, because the template lookup
// depends on them; the type sits inside the limit dictionary and not beside the grade. The other
// figures are fixed: 60 inside shooting with a limit of 95, and 80 comprehensive with a maximum of
// 90.
Ref<Dictionary> rebirthCandidate(const char* grade, const char* type) {
    auto player = textDictionary({{"appraise", grade},
                                  {"npcLastName", "陈子航"},
                                  {"icon", "1"},
                                  {"shotInside", "60"},
                                  {"comprehensive", "80"},
                                  {"maxComprehensive", "90"}});
    player->set("max", textDictionary({{"shotInside", "95"}}));
    player->set("buffs", textDictionary({{"speed", "3"}, {"comprehensive", "5"}}));
    player->set("limit", textDictionary({{"type", type}}));
    return player;
}

Ref<Dictionary> templates() {
    auto table = Dictionary::create();
    // Rows a lookup must not take: the top grade, and a row of no type.
    table->set("40",
               textDictionary({{"type", "2"}, {"appraise", "8"}, {"maxComprehensive", "99"}}));
    // This row would match a grade 6 player of type 0 by both fields, so taking no template for
    // him is decided by his type and not by a missing row.
    table->set("42",
               textDictionary({{"type", "0"}, {"appraise", "7"}, {"maxComprehensive", "97"}}));
    table->set("41", textDictionary({{"type", "3"},
                                     {"appraise", "6"},
                                     {"maxComprehensive", "96"},
                                     {"npcLastName", "模板"},
                                     {"icon", "41"},
                                     {"playerDesc", "下一品质"}}));
    return table;
}

TEST(RosterRules, TheRebirthPreviewShowsThePlayerAtHisLimitsAndNextGrade) {
    // Grade 5 and type 3 lead to the row of type 3 and grade 6, which is row 41 in the table.
    auto player = rebirthCandidate("5", "3");
    auto table = templates();
    auto preview = game::rebirthPreview(*player, table);
    // The value 60 gives way to the 95 under max, and below the comprehensive 80 gives way to
    // maxComprehensive, 90.
    EXPECT_EQ(preview->text("shotInside"), "95");
    EXPECT_EQ(preview->dict("current_max"), preview->dict("max"));
    EXPECT_EQ(preview->text("comprehensive"), "90");
    EXPECT_EQ(preview->text("cur_appraise"), "5");
    EXPECT_EQ(preview->text("next_appraise"), "6");
    // The player's buffs are speed 3 and comprehensive 5. Speed comes out as 20 while
    // comprehensive passes through as 5, so the two keys are not treated alike.
    EXPECT_EQ(preview->dict("addition")->text("speed"), "20");
    EXPECT_EQ(preview->dict("addition")->text("comprehensive"), "5");
    // The next grade's template of his type, but his own names and picture.
    EXPECT_EQ(preview->text("playerDesc"), "下一品质");
    EXPECT_EQ(preview->text("npcLastName"), "陈子航");
    EXPECT_EQ(preview->text("icon"), "1");
    // The template's maximum less the player's own maximum: 96 - 90 = 6. Measured from his present
    // 80 it would be 16.
    EXPECT_EQ(preview->text("added_comprehensive"), "6");
    // The player and the table are as they were.
    EXPECT_EQ(player->text("shotInside"), "60");
    // The preview changed the speed buff and the name taken from the row, so it has to write into
    // copies, nested dictionaries included.
    EXPECT_EQ(player->dict("buffs")->text("speed"), "3");
    EXPECT_EQ(table->dict("41")->text("npcLastName"), "模板");
}

TEST(RosterRules, TheTopGradesAndTypelessPlayersTakeNoTemplate) {
    // Grade 7 moves on to 8 but refuses row 40, which fits it by type and grade. Grade 8 stays at
    // 8, the ceiling. Grade 6 of type 0 moves on to 7 without a template.
    for (auto [grade, type, next] : {std::tuple{"7", "2", "8"}, {"8", "2", "8"}, {"6", "0", "7"}}) {
        auto preview = game::rebirthPreview(*rebirthCandidate(grade, type), templates());
        EXPECT_EQ(preview->text("next_appraise"), next) << grade;
        // The row that was taken in the test above left this key behind, so its absence shows that
        // no template was used.
        EXPECT_FALSE(preview->has("added_comprehensive")) << grade << " " << type;
    }
    // No table, no limits, no buffs and no type: the grade still goes from 3 to 4, and addition is
    // there for a reader to look into.
    auto bare = game::rebirthPreview(*textDictionary({{"appraise", "3"}}), nullptr);
    EXPECT_EQ(bare->text("next_appraise"), "4");
    EXPECT_TRUE(bare->dict("addition"));
}

}  // namespace
