/*
 * Looks up static records for a replay: registry rows are fetched from the current JSON data on
 * every call, while player files are kept in a map.
 */
#include "game/match/views/RegistryTables.h"

#include "engine/io/ResourceLocator.h"
#include "game/data/JsonData.h"

namespace game::match {

const engine::Dictionary* RegistryTables::row(std::string_view table, long long key) const {
    const engine::Dictionary* rows = JsonData::curDataJson()->dictionary(table);
    return rows ? rows->dict(std::to_string(key)) : nullptr;
}

const engine::Dictionary* RegistryTables::playerFile(std::string_view folder,
                                                     long long npcId) const {
    // Folder "npc" and id 12 give "npc/12", the map key and also the table name to read.
    const std::string name = std::string(folder) + "/" + std::to_string(npcId);
    auto found = files_.find(name);
    if (found == files_.end()) {
        engine::Ref<engine::Dictionary> record;
        if (engine::resolveResource(name + ".plist")) record = JsonData::readDictionaryTable(name);
        found = files_.emplace(name, record).first;
    }
    // The pointer is borrowed: the map's reference keeps the record alive, and no code here erases
    // entries.
    return found->second;
}

RegistryTables& RegistryTables::shared() {
    static RegistryTables tables;
    return tables;
}

}  // namespace game::match
