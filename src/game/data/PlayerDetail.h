// The display fields that the screens show of one club player, derived from its message
// dictionary and its row in the NPC table ("player_npc_info", keyed by "npcId"):
//
//   "skill<id>"        {"icon", "enabled"} of each "id:icon:enabled" item of "skill"
//   "maxExciting"      the excitation cap of its level
//   "playerDesc", "maxComprehensive", "limit" (the row itself), the names  from the row
//   "max"              each trained attribute at the row's value: its limit
//   "current_max"      each at the row's value x "exciting" / 100, rounded: what it may
//                      reach now
//   "limit_comprehensive"  the row's "maxComprehensive" x "exciting" / 100, truncated
//   "buffs"            "playerBuffs" as a dictionary
//   "name"             first and last name, joined by "•" when both are there
//   "npcPriceW"        the row's price in units of ten thousand
//   "_num", "_sign"    the genius level as stars (1 to 9) of a sign (1 up; 0 while the
//                      talent has not been raised at all)
//   "nextStarLevel"    "starLevel" + 1
//   "current"          the star points beyond the present star level (100 a level), at
//                      least 0
//   "cardinfo"         the star card information (2064) of the player, once it arrived
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Dictionary.h"

namespace game {

// The attributes that training raises, in the order of their type numbers (1 up).
inline constexpr std::array<const char*, 18> kTrainedAttributes = {
    "shotInside", "shotClose",    "shotMedium", "shot3Pt",   "freeThrow", "layUp",
    "dunk",       "standingDunk", "dribbling",  "pass",      "block",     "steal",
    "offRebound", "defRebound",   "speed",      "quickness", "strength",  "vertical"};

// Turns the player's "skill" text into its "skill<id>" entries, as loadDetailForPlayer does;
// for a player that a reply brings outside the cache.
void addSkillsFromText(engine::Dictionary& player);

// A talent's grade and level from a player's "geniusLevel": nine levels to a grade, the
// ninth closing it (9 is grade 0 at level 9, 10 is grade 1 at level 1).
struct TalentStanding {
    int grade = 0;
    int level = 0;
};
TalentStanding talentStanding(int64_t geniusLevel);
// The sign every screen shows for it: the grade counted from 1, and 0 for a talent never
// raised, which has no sign yet.
int talentSign(TalentStanding standing);

// The table may be null: the player then gets only the fields of its own. A player that
// already holds both "max" and "current_max" keeps them and its "limit_comprehensive".
void loadDetailForPlayer(engine::Dictionary& player, const engine::Dictionary* npcTable);
// The row's fields and the limits worked out afresh from the player's "exciting" as it is
// now (an excitation raises it); false, and the player unchanged, without a row.
bool loadLimitsForPlayer(engine::Dictionary& player, const engine::Dictionary* npcTable);

// The star page, the excitation page and the roster read a player's star fields from here:
// "nextStarLevel" and "current" from his "starLevel" and "starPoint".
void addStarFields(engine::Dictionary& player);
// The star information reply (2064) of the player: a copy as "cardinfo", its level and
// points taken, the star fields worked out again.
void addStarInfo(engine::Dictionary& player, const engine::Dictionary& starInfo);
// Each "n:icon:enabled" item of the text as "skill<n>" {"icon", "enabled"}; an item of
// another shape is skipped.
void addSkillItems(engine::Dictionary& player, std::string_view skills);

}  // namespace game
