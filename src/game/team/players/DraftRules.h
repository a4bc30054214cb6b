// The draft's rules that need no screen: an NPC template as the draft pool, the player
// database and the scout exchange show it, the question a refresh or a signing asks first,
// and the database's players by level area. Templates ("player_npc_info") are shared by every
// screen and are never written: each screen works on copies of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

// Grades above this one (SS and up) make a refresh ask first.
inline constexpr int kTopDraftGrade = 5;
// The database's tabs, by level area.
inline constexpr int kDatabaseTabs = 5;

// "npcFirstName•npcLastName", an empty part left out with its dot.
std::string npcDisplayName(const engine::Dictionary& npc);

// Which skill items of a template's "skill" text ("n:icon,...") count: the draft's and the
// exchange's take exactly two parts, the database's two or more and marks each enabled.
enum class SkillItems { exactlyTwo, twoOrMoreEnabled };
// Adds "skill<n>" → {"icon": icon} for each item that counts.
void addSkillEntries(engine::Dictionary& target, const std::string& skills, SkillItems kind);

// The excitation cap of a level: min(100, level / 5 × 5 + 35).
int64_t maxExcitingFor(int64_t level);

// The draft page's copy of a pool reply (2055, 2060): "empty" "1" or "0", and "players" as
// one entry per NPC id, the highest grade first; an id without a template stays empty.
engine::Ref<engine::Dictionary> draftPool(const engine::Dictionary& reply,
                                          const engine::Dictionary* templates);
// One pool entry: "item<i>" per key of "missionItem", the template's fields, the name, the
// skills, "maxExciting", "appraise2" and the price in units of ten thousand, "npcPriceW".
engine::Ref<engine::Dictionary> draftEntry(const engine::Dictionary& npc);

// Whether the pool shown holds a player above grade 5, whom a refresh would lose.
bool poolHoldsTopGrade(const engine::Dictionary* pool);
// The question before a signing: a player the club owns becomes a star card.
std::string signQuestion(const engine::Dictionary& player, const std::vector<int32_t>& owned);
extern const char* const kRefreshQuestion;

// The database tab of a level area: 71 to 199 "70+", above 50 "51-70" (200 and up as well),
// above 40 "41-50", above 30 "31-40", else "1-30".
int databaseTab(int64_t levelArea);
// {0: {"players": [...]}, ... 4: ...}: a copy of every template with its name and skills,
// each tab by level area, lowest first.
engine::Ref<engine::Dictionary> databaseTabs(const engine::Dictionary* templates);

// A copy of the page data with each scout offer ("scoutPlayerNpcInfo") completed: "locked",
// "has", its template, name and skills; the lowest scout level first.
engine::Ref<engine::Dictionary> scoutOffers(const engine::Dictionary& data,
                                            const engine::Dictionary* templates,
                                            const std::vector<int32_t>& owned,
                                            int64_t managerLevel);

}  // namespace game
