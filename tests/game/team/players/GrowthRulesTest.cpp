// A player's growth on small dictionaries: the steps of one excitation, the excitation reply
// in the club's list (and an empty one), the upper-bounds copy, and the star-up reply with
// its star points, cards and skills.
#include "game/team/players/GrowthRules.h"

#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "support/TextDictionary.h"

namespace {

using engine::Dictionary;
using engine::Ref;
using support::textDictionary;

// Wraps one player as the club's list has it, under "players". The tests keep their own handle on
// the player, so a write that goes past a copy shows up on it.
Ref<Dictionary> rosterOf(Ref<Dictionary> player) {
    auto roster = Dictionary::create();
    auto players = engine::Array::create();
    players->add(player);
    roster->set("players", players);
    return roster;
}

// An empty id gives a reply whose "playerInfo" is present but has no entry. The ticket price
// stands beside the list and not inside the player.
Ref<Dictionary> exciteReply(const char* playerInfo) {
    auto reply = textDictionary({{"nextExciteTicket", "40"}});
    auto list = engine::Array::create();
    if (*playerInfo)
        list->add(textDictionary({{"playerId", playerInfo},
                                  {"exciting", "60"},
                                  {"maxComprehensive", "1234"},
                                  {"comprehensive", "700"}}));
    reply->set("playerInfo", list);
    return reply;
}

TEST(GrowthRules, AnExcitationStepIsAHundredthOfTheMaximum) {
    struct Case {
        const char *most, *exciting, *increase, *before;
    };
    // With a maximum of 1234 at 60 percent the value is 740 and a step is 12, both cut to whole
    // numbers, so before the step it was 740 - 12 = 728. A maximum of 99 gives a step of 0 and
    // leaves 49 unchanged; a missing maximum counts as 0.
    for (const Case& c :
         {Case{"1234", "60", "12", "728"}, Case{"99", "50", "0", "49"}, Case{"", "60", "0", "0"}}) {
        auto player = textDictionary({{"maxComprehensive", c.most}});
        game::writeExcitationSteps(*player, std::stoi(c.exciting));
        EXPECT_EQ(player->text("increase"), c.increase) << c.most;
        EXPECT_EQ(player->text("before"), c.before) << c.most;
        EXPECT_EQ(player->text("exciting"), c.exciting);
    }
}

TEST(GrowthRules, TheExcitationReplyGoesIntoACopyOfTheRoster) {
    auto cached = textDictionary({{"playerId", "7"}, {"maxComprehensive", "1234"}});
    auto roster = rosterOf(cached);
    Ref<Dictionary> shown = game::rosterCopy(*roster);
    ASSERT_TRUE(game::applyExcitation(*shown, *exciteReply("7")));
    const Dictionary* player = shown->array("players")->dictAt(0);
    EXPECT_EQ(player->text("increase"), "12");
    EXPECT_EQ(player->text("before"), "728");
    // 1234 x 60% is 740.4, cut to 740; it equals "before" plus "increase", 728 + 12.
    EXPECT_EQ(player->text("limit_comprehensive"), "740");
    EXPECT_EQ(player->text("comprehensive"), "700") << "every field of the reply's player";
    // The price comes from the top of the reply and is copied onto the player.
    EXPECT_EQ(player->text("nextExciteTicket"), "40");
    EXPECT_FALSE(cached->has("exciting")) << "the cached player stays as he came";
}

TEST(GrowthRules, AnEmptyOrStrangeExcitationReplyChangesNoPlayer) {
    // The empty id stands for a reply without players, and 8 for a player who is not in this
    // roster. Both must return false and leave player 7 at 50.
    for (const char* info : {"", "8"}) {
        auto roster = rosterOf(textDictionary({{"playerId", "7"}, {"exciting", "50"}}));
        EXPECT_FALSE(game::applyExcitation(*roster, *exciteReply(info))) << info;
        EXPECT_EQ(roster->array("players")->dictAt(0)->text("exciting"), "50");
    }
    auto roster = textDictionary({});
    EXPECT_FALSE(game::applyExcitation(*roster, *textDictionary({}))) << "no lists at all";
}

TEST(GrowthRules, TheUpperBoundsShowACopyAtItsLimitsWithEverySkill) {
    auto player = textDictionary({{"shotInside", "80"}, {"comprehensive", "90"}});
    // Only shotInside has a limit here. It replaces the current 80 and is repeated under
    // "current_max", so value and bound read the same.
    player->set("max", textDictionary({{"shotInside", "101"}}));
    player->set("skill1", textDictionary({{"icon", "301"}, {"enabled", "0"}}));
    player->set("buffs", textDictionary({{"shotInside", "3"}}));
    player->set("additions", textDictionary({}));
    Ref<Dictionary> shown = game::upperBoundsOf(*player);
    EXPECT_EQ(shown->text("shotInside"), "101");
    EXPECT_EQ(shown->dict("current_max")->text("shotInside"), "101");
    EXPECT_EQ(shown->dict("skill1")->text("enabled"), "1");
    // Figures that belong to the player's present state have no place beside his limits, so the
    // copy drops them.
    for (const char* gone : {"buffs", "additions", "comprehensive"})
        EXPECT_FALSE(shown->has(gone)) << gone;
    EXPECT_EQ(player->text("shotInside"), "80");
    EXPECT_EQ(player->dict("skill1")->text("enabled"), "0") << "the player is not touched";
}

TEST(GrowthRules, AStarUpTakesLevelPointsCardsAndSkills) {
    struct Case {
        const char *level, *points, *current, *cards;
    };
    // A level takes up 100 points: 350 - 3 x 100 leaves 50, 250 - 300 would be negative and gives
    // 0, and 120 - 100 leaves 20. Reaching level 3 uses one of the four cards, while level 1 uses
    // none.
    for (const Case& c :
         {Case{"3", "350", "50", "3"}, Case{"3", "250", "0", "3"}, Case{"1", "120", "20", "4"}}) {
        auto player = textDictionary({{"starLevel", "0"}});
        const Ref<Dictionary> cardInfo = textDictionary({{"nums", "4"}});
        player->set("cardinfo", cardInfo);
        // A skill entry is split at its colons, the first part giving the slot and the second the
        // icon, so 2:303:1 fills "skill2" with icon 303. An entry without colons is passed over
        // and must not create a field.
        auto reply = textDictionary(
            {{"starLevel", c.level}, {"starPoint", c.points}, {"skill", "2:303:1,broken"}});
        game::applyStarUp(*player, *reply);
        EXPECT_EQ(player->text("current"), c.current) << c.points;
        EXPECT_EQ(player->text("nextStarLevel"), std::to_string(std::stoi(c.level) + 1));
        EXPECT_EQ(player->dict("cardinfo")->text("nums"), c.cards) << "level " << c.level;
        // This handle still points to the dictionary that was given to the player, so a change
        // made in place would show here as 3.
        EXPECT_EQ(cardInfo->text("nums"), "4") << "the star information is not written in place";
        ASSERT_TRUE(player->dict("skill2"));
        EXPECT_EQ(player->dict("skill2")->text("icon"), "303");
        EXPECT_FALSE(player->has("skillbroken"));
    }
    // Level 4 would use a card, but there is none left. The reply also comes without points or
    // skills, which must be accepted.
    auto none = textDictionary({});
    none->set("cardinfo", textDictionary({{"nums", "0"}}));
    game::applyStarUp(*none, *textDictionary({{"starLevel", "4"}}));
    EXPECT_EQ(none->dict("cardinfo")->text("nums"), "0") << "never below none";
}

}  // namespace
