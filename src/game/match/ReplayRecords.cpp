/*
 * Turns a parsed match report and the static tables into one dictionary of players and clubs and
 * one result summary. Building takes two passes: the first fills the dictionary for both sides and
 * writes display names into the statistics rows, the second reads clubs and leaders back out of
 * that dictionary. The most valuable player is picked last, across both teams. Static records are
 * looked up differently for a player's club and a computer team, and a missing one yields
 * placeholder values rather than dropping the player.
 */
#include "game/match/ReplayRecords.h"

#include <algorithm>

#include "engine/core/String.h"

namespace game::match {

namespace {

using engine::Dictionary;
using engine::Ref;

// Both arrays are indexed by Side, so their order must follow the values of kLeft and kRight.
constexpr const char* kIconKey[2] = {"ptIcon", "otIcon"};
constexpr const char* kNameKey[2] = {"ptName", "otName"};

// What a player without a static record shows.
constexpr const char* kUnknownName = "?";
constexpr const char* kUnknownIcon = "11000031";
constexpr const char* kUnknownDesc = "??????";

void setClub(Dictionary& players, Side side, std::string icon, std::string name) {
    players.setText(kIconKey[side], std::move(icon));
    players.setText(kNameKey[side], std::move(name));
}

// A computer team is found by its manager id; the right side may also be a king-match or
// a super team, whose badges carry no prefix.
void addClub(Dictionary& players, Side side, const Club& club, const MatchTables& tables) {
    // A badge settles the club without a table lookup: badge "7" is stored as "pt_7", and the
    // result page puts that text into its picture path.
    if (club.hasBadge) return setClub(players, side, "pt_" + club.badge, club.teamName);
    if (const Dictionary* team = tables.row(table::kTeamNpc, club.managerId))
        return setClub(players, side, "wc_" + team->text("teamIcon"), team->text("teamName"));
    // The left side ends here with both keys set to empty text. Only the right side tries the two
    // further tables, king match first, and if neither has the id its keys are not written.
    if (side == kLeft) return setClub(players, side, "", "");
    for (auto name : {table::kKingMatch, table::kSuperTeamNpc})
        if (const Dictionary* team = tables.row(name, club.managerId))
            return setClub(players, side, team->text("teamIcon"), team->text("teamName"));
}

// A player's club takes its players from the player table, a computer team from files.
const Dictionary* staticRecord(const TeamReport& team, Side side, int npcId,
                               const MatchTables& tables) {
    // There is no fallback from the player table to the files: a miss here returns null, and
    // playerOf then uses the placeholders.
    if (team.club.hasBadge) return tables.row(table::kPlayerNpcInfo, npcId);
    if (const Dictionary* file = tables.playerFile(table::kTeamNpcPlayers, npcId)) return file;
    return side == kRight ? tables.playerFile(table::kSuperTeamNpcPlayers, npcId) : nullptr;
}

Ref<MatchPlayerInfo> playerOf(const PlayerEntry& entry, const Dictionary* record) {
    auto player = MatchPlayerInfo::create();
    player->setPlayerId(entry.playerId);
    player->setNpcId(entry.npcId);
    player->setComprehensive(entry.comprehensive);
    // Without a record the placeholders win even when the entry carries a name of its own; only
    // the two ids and the comprehensive value still come from the entry.
    if (!record) {
        player->setName(kUnknownName), player->setIcon(kUnknownIcon);
        player->setDesc(kUnknownDesc), player->setAppraise(1), player->setSuit(1);
        return player;
    }
    // hasName decides name and icon together, so an entry with a name never takes the record's
    // icon, even if its own icon text is empty.
    player->setName(entry.hasName ? entry.name : record->text("npcLastName"));
    player->setIcon(entry.hasName ? entry.icon : record->text("icon"));
    player->setDesc(record->text("playerDesc"));
    player->setAppraise(record->intValue("appraise"));
    player->setSuit(record->intValue("suit1"));
    return player;
}

// Players and statistics rows are paired by position, not by id, which is why the report reader
// keeps the place of unreadable entries. A skipped player still advances k, so the rows after him
// stay matched.
void addPlayers(Dictionary& players, TeamReport& team, Side side, const MatchTables& tables) {
    for (std::size_t k = 0; k < team.players.size(); ++k) {
        const PlayerEntry& entry = team.players[k];
        if (entry.playerId <= 0) continue;
        auto player = playerOf(entry, staticRecord(team, side, entry.npcId, tables));
        // The rows may be fewer than the players: with 12 players and 10 rows, the last two
        // players are still stored but write no name.
        if (k < team.stats.size()) team.stats[k].name = player->getName();
        // The key is the id alone, without the side, so both teams share one set of keys.
        players.set(std::to_string(entry.playerId), player);
    }
}

// An unknown tactic adds an empty name instead of being skipped, so the names keep the order and
// places of the forms.
void addTactics(TeamSummary& summary, const TeamReport& team, const MatchTables& tables) {
    for (const Form& form : team.forms) {
        summary.tactAtk.push_back(tacticName(tables, form.offTactic));
        summary.tactDef.push_back(tacticName(tables, form.defTactic));
    }
}

// The first row with the strictly greatest value above 0, or null.
template <class Value>
const StatRow* bestRow(const std::vector<StatRow>& rows, Value value) {
    // With values 12, 15, 15 the second row wins, since the third is not strictly greater; with
    // only zeros the result stays null.
    const StatRow* best = nullptr;
    int64_t top = 0;
    for (const StatRow& row : rows)
        if (value(row) > top) best = &row, top = value(row);
    return best;
}

// The name is looked up in the player dictionary, so addPlayers must have run for this team. A
// best row whose id has no player there gives its value with an empty name.
template <class Value>
Leader leaderOf(const ReplayRecords& records, const std::vector<StatRow>& rows, Value value) {
    const StatRow* best = bestRow(rows, value);
    if (!best) return {};
    const MatchPlayerInfo* player = records.player(best->playerId);
    return {player ? player->getName() : std::string(), value(*best)};
}

void addLeaders(TeamSummary& summary, const ReplayRecords& records, const TeamReport& team) {
    summary.pts = leaderOf(records, team.stats, [](const StatRow& r) { return r.points(); });
    summary.reb = leaderOf(records, team.stats, [](const StatRow& r) { return r.rebounds(); });
    summary.ast = leaderOf(records, team.stats, [](const StatRow& r) { return int64_t{r.assist}; });
    summary.stl = leaderOf(records, team.stats, [](const StatRow& r) { return int64_t{r.steal}; });
}

// Ties go to the earlier row, and the manager's rows come first.
Ref<Dictionary> mvpOf(const ReplayRecords& records, const MatchReport& report) {
    // The rows of both teams are copied into one list so that a single search covers them. The
    // best row points into this local copy, so its figures must be taken out before the function
    // returns.
    std::vector<StatRow> rows = report.teams[kLeft].stats;
    rows.insert(rows.end(), report.teams[kRight].stats.begin(), report.teams[kRight].stats.end());
    const StatRow* best = bestRow(rows, [](const StatRow& r) { return int64_t{r.mvp}; });
    if (!best) return nullptr;
    auto mvp = Dictionary::create();
    mvp->setInt("playerId", best->playerId);
    mvp->setInt("score", best->points());
    mvp->setInt("block", best->block);
    mvp->setInt("rebound", best->rebounds());
    mvp->set("playerInfo", records.player(best->playerId));
    return mvp;
}

}  // namespace

const std::string& tacticName(const MatchTables& tables, int tacticId) {
    // The function returns a reference, so the empty result has to be a static string that
    // outlives the call.
    static const std::string none;
    const Dictionary* tactic = tables.row(table::kTactics, tacticId);
    return tactic ? tactic->text("nameCn") : none;
}

// The report is taken by non-const reference because addPlayers writes the display names into its
// statistics rows.
ReplayRecords ReplayRecords::build(MatchReport& report, const MatchTables& tables) {
    ReplayRecords records{Dictionary::create(), MatchResultInfo::create()};
    for (Side side : {kLeft, kRight}) {
        addClub(*records.playerDictionary, side, report.teams[side].club, tables);
        addPlayers(*records.playerDictionary, report.teams[side], side, tables);
    }
    for (Side side : {kLeft, kRight}) {
        TeamSummary& summary = records.resultInfo->team(side);
        const TeamReport& team = report.teams[side];
        addTactics(summary, team, tables);
        summary.teamName = records.teamName(side);
        summary.teamIcon = records.teamIcon(side);
        summary.quarterScore = team.sectionScores;
        addLeaders(summary, records, team);
    }
    // Needs both sides in the dictionary, since the best row may belong to either team.
    records.resultInfo->setMvpDict(mvpOf(records, report));
    return records;
}

MatchPlayerInfo* ReplayRecords::player(int playerId) const {
    return playerDictionary->get<MatchPlayerInfo>(std::to_string(playerId));
}

const std::string& ReplayRecords::teamIcon(Side side) const {
    return playerDictionary->text(kIconKey[side]);
}

const std::string& ReplayRecords::teamName(Side side) const {
    return playerDictionary->text(kNameKey[side]);
}

}  // namespace game::match
