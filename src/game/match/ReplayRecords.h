// The records a replay builds from its report once, before the first period: every player
// with his static record (under his decimal id in the player dictionary, beside the two
// clubs' "ptIcon", "ptName", "otIcon" and "otName"), and the result page's summary with
// the leaders and the most valuable player. Building also writes each player's display
// name into his statistics row.
#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "game/match/MatchPlayerInfo.h"
#include "game/match/MatchReport.h"
#include "game/match/MatchResultInfo.h"
#include "game/match/MatchTables.h"

namespace game::match {

struct ReplayRecords {
    engine::Ref<engine::Dictionary> playerDictionary;
    engine::Ref<MatchResultInfo> resultInfo;

    static ReplayRecords build(MatchReport& report, const MatchTables& tables);

    // Null for an id that is no player of the report.
    MatchPlayerInfo* player(int playerId) const;
    // The club's badge and name: "ptIcon"/"ptName" for the left, "otIcon"/"otName" for the
    // right; empty when the club is unknown.
    const std::string& teamIcon(Side side) const;
    const std::string& teamName(Side side) const;
};

// The name of a tactic, empty for one the table does not know.
const std::string& tacticName(const MatchTables& tables, int tacticId);

}  // namespace game::match
