/*
 * Keeps tables and player files in two maps; storing and finding a player file build the same
 * "folder/id.plist" key. Lookups return plain pointers into dictionaries the set holds, and adding
 * under a used name replaces the entry.
 */
#include "game/match/MatchTables.h"

#include "engine/core/Format.h"

namespace game::match {

namespace {

std::string fileName(std::string_view folder, long long npcId) {
    // The view may lack a closing zero, so its length goes along as the precision.
    return engine::format("%.*s/%lld.plist", static_cast<int>(folder.size()), folder.data(), npcId);
}

}  // namespace

void TableSet::addTable(std::string_view name, engine::Ref<engine::Dictionary> rows) {
    tables_[std::string(name)] = std::move(rows);
}

void TableSet::addPlayerFile(std::string_view folder, long long npcId,
                             engine::Ref<engine::Dictionary> record) {
    files_[fileName(folder, npcId)] = std::move(record);
}

const engine::Dictionary* TableSet::row(std::string_view table, long long key) const {
    const auto found = tables_.find(table);
    // A table may have been stored as null.
    if (found == tables_.end() || !found->second) return nullptr;
    return found->second->dict(std::to_string(key));
}

const engine::Dictionary* TableSet::playerFile(std::string_view folder, long long npcId) const {
    const auto found = files_.find(fileName(folder, npcId));
    return found == files_.end() ? nullptr : found->second.get();
}

}  // namespace game::match
