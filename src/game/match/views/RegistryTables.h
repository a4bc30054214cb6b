// The replay's static data as the game has it: rows of the table registry, and the
// per-player files of computer teams read once from the resource tree when first asked.
#pragma once

#include <map>
#include <string>

#include "game/match/MatchTables.h"

namespace game::match {

class RegistryTables final : public MatchTables {
  public:
    const engine::Dictionary* row(std::string_view table, long long key) const override;
    const engine::Dictionary* playerFile(std::string_view folder, long long npcId) const override;

    // The one the replays of this process use.
    static RegistryTables& shared();

  private:
    // Files that are missing stay remembered as null, so they are looked for once.
    mutable std::map<std::string, engine::Ref<engine::Dictionary>, std::less<>> files_;
};

}  // namespace game::match
