#include "game/data/StaticGameData.h"

#include "engine/core/Array.h"
#include "game/data/JsonData.h"
#include "game/data/PlayerDetail.h"
#include "game/data/TeamRoster.h"

namespace game {

namespace {

engine::Ref<StaticGameData>& instance() {
    static engine::Ref<StaticGameData> shared;
    return shared;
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
    if (playerList && playerList == teamPlayersInfo_) return;
    teamPlayersInfo_ = playerList;
    teamNpcIds_.clear();
    if (!playerList) return;

    auto* table = JsonData::curDataJson()->dictionary("player_npc_info");
    auto* players = arrangeRoster(*playerList);
    for (auto& item : *players) {
        auto* player = dynamic_cast<engine::Dictionary*>(item.get());
        loadDetailForPlayer(player, table);
        teamNpcIds_.push_back(player->intValue("npcId"));
    }
}

void StaticGameData::loadDetailForPlayer(engine::Dictionary* player, engine::Dictionary* table) {
    if (!table) table = JsonData::curDataJson()->dictionary("player_npc_info");
    if (player) game::loadDetailForPlayer(*player, table);
}

void StaticGameData::clearAccountData() {
    managerInfo_ = nullptr;
    eliteBossInfo_ = nullptr;
    teamPlayersInfo_ = nullptr;
    teamNpcIds_.clear();
}

}  // namespace game
