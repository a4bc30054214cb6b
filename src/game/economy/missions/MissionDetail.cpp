/*
 * Joins server mission records with the packaged table by "missionId" and writes the result into
 * the records themselves.
 */
#include "game/economy/missions/MissionDetail.h"

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "engine/core/String.h"
#include "game/data/StaticGameData.h"
#include "ui/config/ConfigStrings.h"

namespace game {

namespace {

// Keeps number keys as numbers and text keys as text, so a field is stored under the same kind of
// key as in the table.
engine::DictKey keyOf(const engine::Dictionary::Key& key) {
    return key.integer ? engine::DictKey(key.number) : engine::DictKey(key.text);
}

}  // namespace

void addMissionDetail(engine::Dictionary& mission, const engine::Dictionary& table) {
    const engine::Dictionary* entry = table.dict(mission.text("missionId"));
    if (!entry) return;
    const engine::Ref<engine::Dictionary> rewards =
        ui::dictFromConfigString(entry->text("missionItem"));
    // Rewards a with amount 5 and b with amount 10 give item0 = a, item0Num = 5, item1 = b,
    // item1Num = 10.
    int index = 0;
    for (const auto& reward : *rewards) {
        const std::string& key = reward.key.text;
        mission.setText(engine::format("item%d", index), key);
        mission.setText(engine::format("item%dNum", index), rewards->text(key));
        ++index;
    }
    // Copied last, so the table's value wins wherever the record has the same key.
    for (const auto& field : *entry) mission.set(keyOf(field.key), field.value);
}

void loadDetailForMission(engine::Dictionary* mission, const engine::Dictionary* table) {
    if (!table) table = StaticGameData::sharedInstance()->getMissionDetail();
    // "missionDesc" serves as the mark of a completed record. The store's table can be null too,
    // so it is tested after the fallback.
    if (!mission || !table || mission->has("missionDesc")) return;
    addMissionDetail(*mission, *table);
}

void addMissionDetails(engine::Array* missions, const engine::Dictionary& table) {
    for (engine::Dictionary& mission : engine::dictionariesOf(missions))
        addMissionDetail(mission, table);
}

}  // namespace game
