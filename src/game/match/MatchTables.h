// The static data a replay looks up: club and player records, tactics, and the commentary
// and move tables, each row under its decimal key. The game's table registry answers
// these; tests and tools fill a TableSet.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game::match {

// Table names as the packaged data names them.
namespace table {
inline constexpr std::string_view kTeamNpc = "team_npc";
inline constexpr std::string_view kKingMatch = "king_match";
inline constexpr std::string_view kSuperTeamNpc = "super_team_npc";
inline constexpr std::string_view kPlayerNpcInfo = "player_npc_info";
inline constexpr std::string_view kTactics = "setting_tactics";
inline constexpr std::string_view kActRandom = "report_act_rnd";
inline constexpr std::string_view kDescRandom = "report_desc_rnd";
inline constexpr std::string_view kActInfo = "report_act_info";
// Folders of the per-player files of computer teams, "<folder>/<npc id>.plist".
inline constexpr std::string_view kTeamNpcPlayers = "team_npc_player_info";
inline constexpr std::string_view kSuperTeamNpcPlayers = "super_team_npc_player_info";
}  // namespace table

class MatchTables {
  public:
    virtual ~MatchTables() = default;
    // The row under the decimal key, or null.
    virtual const engine::Dictionary* row(std::string_view table, long long key) const = 0;
    // The player file of a computer team's player, or null when there is none.
    virtual const engine::Dictionary* playerFile(std::string_view folder,
                                                 long long npcId) const = 0;
};

// Tables held in memory.
class TableSet final : public MatchTables {
  public:
    void addTable(std::string_view name, engine::Ref<engine::Dictionary> rows);
    void addPlayerFile(std::string_view folder, long long npcId,
                       engine::Ref<engine::Dictionary> record);

    const engine::Dictionary* row(std::string_view table, long long key) const override;
    const engine::Dictionary* playerFile(std::string_view folder, long long npcId) const override;

  private:
    std::map<std::string, engine::Ref<engine::Dictionary>, std::less<>> tables_;
    std::map<std::string, engine::Ref<engine::Dictionary>, std::less<>> files_;
};

}  // namespace game::match
