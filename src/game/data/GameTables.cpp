/*
 * Reads the packaged tables in one pass at start-up. Four setters of the static store are served
 * first, then the listed names go through the table registry, where screens find them by name.
 * Both singletons are made on first use, so nothing has to be set up before.
 */
#include "game/data/GameTables.h"

#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"

namespace game {

namespace {

// "item_info" comes twice: the second load replaces the first.
constexpr std::string_view kRegistryTables[] = {
    "setting_tactics",   "player_npc_info",  "team_npc",
    "report_desc_rnd",   "report_act_rnd",   "report_act_info",
    "match_rooms_auto",  "mascotExp",        "mascotCons",
    "boss_info",         "bossReward_1",     "king_match",
    "skill_v3",          "skill_v3_up",      "skill_v3_shop_commodity",
    "item_info",         "managerExp_info",  "schedule",
    "classic_card_info", "setting_group",    "skill",
    "rand_names",        "arenaReward_info", "leagueMatch_card_info",
    "super_team_npc",    "super_challenges", "item_info",
    "equip_shop",        "equip_info",       "point_shop_commodity",
    "equip_remake_info", "equip_chip_info",  "equip_strengthen",
};

}  // namespace

// The array is a constant of the whole process, so the span stays valid; a name listed twice also
// appears twice in it.
std::span<const std::string_view> registryTableNames() {
    return kRegistryTables;
}

void loadJsonData() {
    auto* store = StaticGameData::sharedInstance();
    store->setErrors(JsonData::readDictionaryTable("error_code_as"));
    store->setMissionDetail(JsonData::readDictionaryTable("mission_info"));
    // The file is read a second time, so the two setters receive separate dictionaries.
    store->setWorldChallengeTeamData(JsonData::readDictionaryTable("mission_info"));
    store->setChallengeData(JsonData::readDictionaryTable("challenges"));
    auto* registry = JsonData::curDataJson();
    // The result is not looked at: a table that fails leaves the loop running for the rest.
    for (const auto name : kRegistryTables) registry->load(name);
}

}  // namespace game
