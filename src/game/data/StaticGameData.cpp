/*
 * Keeps one shared store and fills its roster part: a player list handed in is arranged in place,
 * each player gets its display fields from the NPC table, and the NPC ids are collected in the
 * arranged order. A later picture change swaps in copied dictionaries instead of editing the kept
 * ones.
 */
#include "game/data/StaticGameData.h"

#include "engine/core/Array.h"
#include "game/data/JsonData.h"
#include "game/data/PlayerDetail.h"
#include "game/data/TeamRoster.h"

namespace game {

namespace {

// Returned by reference, so that sharedInstance can fill the slot and killInstance can empty it.
engine::Ref<StaticGameData>& instance() {
    static engine::Ref<StaticGameData> shared;
    return shared;
}

// The same items, with `by` in place of `old`.
engine::Ref<engine::Array> replacing(const engine::Array& items, const engine::Object* old,
                                     engine::Ref<engine::Object> by) {
    auto copy = engine::Array::create();
    copy->reserve(items.count());
    // Items are matched by address, so an equal but separate dictionary stays as it is.
    for (const auto& item : items) copy->add(item.get() == old ? by : item);
    return copy;
}

}  // namespace

StaticGameData* StaticGameData::sharedInstance() {
    if (!instance()) instance() = engine::Ref<StaticGameData>::adopt(new StaticGameData());
    return instance();
}

void StaticGameData::killInstance() {
    instance().reset();
}

// Every listener of one player list may hand it over, in any order; it is arranged once.
void StaticGameData::setTeamPlayersInfoDict(engine::Dictionary* playerList) {
    // Null is not caught here: it goes on and clears both the roster and the ids.
    if (playerList && playerList == teamPlayersInfo_) return;
    teamPlayersInfo_ = playerList;
    teamNpcIds_.clear();
    if (!playerList) return;

    auto* table = JsonData::curDataJson()->dictionary("player_npc_info");
    auto* players = arrangeRoster(*playerList);
    // arrangeRoster leaves only dictionaries in the list, so the cast below needs no check.
    for (auto& item : *players) {
        auto* player = dynamic_cast<engine::Dictionary*>(item.get());
        loadDetailForPlayer(player, table);
        teamNpcIds_.push_back(player->intValue("npcId"));
    }
}

void StaticGameData::setManagerPlayerIcon(const std::string& icon) {
    const engine::Array* managers =
        teamPlayersInfo_ ? teamPlayersInfo_->array("managerPlayer") : nullptr;
    const engine::Dictionary* first =
        managers && !managers->empty() ? managers->dictAt(0) : nullptr;
    if (!first) return;
    engine::Ref<engine::Dictionary> changed = first->shallowCopy();
    changed->setText("icon", icon);
    engine::Ref<engine::Dictionary> roster = teamPlayersInfo_->shallowCopy();
    roster->set("managerPlayer", replacing(*managers, first, changed));
    // The arranged list holds the same player among the others.
    if (const engine::Array* players = teamPlayersInfo_->array("players"))
        roster->set("players", replacing(*players, first, changed));
    // Assigned last, because managers and first point into the old roster, which this may release.
    // The ids in teamNpcIds_ still fit, as the order and "npcId" are unchanged.
    teamPlayersInfo_ = roster;
}

void StaticGameData::loadDetailForPlayer(engine::Dictionary* player, engine::Dictionary* table) {
    if (!table) table = JsonData::curDataJson()->dictionary("player_npc_info");
    // The game:: prefix picks the free function; the bare name would find this method.
    if (player) game::loadDetailForPlayer(*player, table);
}

void StaticGameData::clearAccountData() {
    managerInfo_ = nullptr;
    eliteBossInfo_ = nullptr;
    teamPlayersInfo_ = nullptr;
    teamNpcIds_.clear();
}

}  // namespace game
