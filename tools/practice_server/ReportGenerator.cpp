/*
 * Turns a simulated match into the JSON report text that the client plays back, together with the
 * final score. MatchSimulation plays the match from a seed; reportText() then builds one cJSON
 * tree out of the periods' events and, for each side, its players, club, forms, statistics and
 * section scores. playReport() plays again with fewer attacks while the text is too long, whereas
 * generateLongReport() takes the first text at any length. The small builders return trees they no
 * longer own: whoever calls them must attach the result to a parent.
 */
#include "ReportGenerator.h"

#include <cjson/cJSON.h>

#include <memory>

#include "MatchSimulation.h"

namespace practice {

namespace {

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// The object takes over the new number and frees it with itself.
void put(cJSON* object, const char* key, int value) {
    cJSON_AddItemToObject(object, key, cJSON_CreateNumber(value));
}

// Every list the client walks ends with one element that is no entry.
cJSON* closed(cJSON* list) {
    cJSON_AddItemToArray(list, cJSON_CreateObject());
    return list;
}

// The event's keys are written as the simulation gives them, in its order; "st" is left out when
// the event has no stamina values.
cJSON* eventJson(const SimEvent& event) {
    cJSON* json = cJSON_CreateObject();
    for (const auto& [key, value] : event.keys) put(json, key, value);
    if (!event.stamina.empty()) {
        cJSON* stamina = cJSON_AddArrayToObject(json, "st");
        for (double value : event.stamina) cJSON_AddItemToArray(stamina, cJSON_CreateNumber(value));
        // The closing element of a list of numbers is a 0, where the lists of objects end with an
        // empty object.
        cJSON_AddItemToArray(stamina, cJSON_CreateNumber(0));
    }
    return json;
}

// Closed at both levels: four periods give a "Report" of five elements, and each period's "data"
// has one element more than it has events.
cJSON* periodsJson(const SimulatedMatch& match) {
    cJSON* report = cJSON_CreateArray();
    for (const auto& events : match.periods) {
        cJSON* period = cJSON_CreateObject();
        cJSON* data = cJSON_AddArrayToObject(period, "data");
        for (const auto& event : events) cJSON_AddItemToArray(data, eventJson(event));
        closed(data);
        cJSON_AddItemToArray(report, period);
    }
    return closed(report);
}

cJSON* clubJson(const SimTeam& team) {
    cJSON* club = cJSON_CreateObject();
    // Only the player's club carries a badge; for another the key is absent, not empty.
    if (team.playerClub) cJSON_AddStringToObject(club, "badge", team.badge.c_str());
    cJSON_AddStringToObject(club, "teamName", team.teamName.c_str());
    put(club, "managerId", team.managerId);
    return club;
}

cJSON* playersJson(const SimTeam& team) {
    cJSON* list = cJSON_CreateArray();
    for (const auto& player : team.players) {
        cJSON* entry = cJSON_CreateObject();
        put(entry, "playerId", player.playerId);
        put(entry, "npcId", player.npcId);
        put(entry, "comprehensive", player.comprehensive);
        // Name and icon are written only for a player with a name of his own; for the others the
        // keys are absent.
        if (player.ownName) {
            cJSON_AddStringToObject(entry, "name", player.name.c_str());
            cJSON_AddStringToObject(entry, "icon", player.icon.c_str());
        }
        cJSON_AddItemToArray(list, entry);
    }
    return closed(list);
}

cJSON* formsJson(const SimTeam& team) {
    static constexpr const char* kPositions[] = {"pg", "sg", "sf", "pf", "c"};
    cJSON* list = cJSON_CreateArray();
    for (const auto& form : team.forms) {
        cJSON* json = cJSON_CreateObject();
        // A form's starters are indices into team.players, in the order of kPositions, while the
        // report carries player ids: starters[0] == 3 writes the playerId of players[3] under
        // "pg". Each index must therefore lie within the team's players.
        for (int p = 0; p < 5; ++p)
            put(json, kPositions[p], team.players[form.starters[p]].playerId);
        put(json, "offTactic", form.offTactic), put(json, "defTactic", form.defTactic);
        put(json, "offAbility", form.offAbility), put(json, "defAbility", form.defAbility);
        cJSON_AddItemToArray(list, json);
    }
    return closed(list);
}

// One row for each player, in the same order as playersJson() lists them, with the closing element
// after the last.
cJSON* statsJson(const SimTeam& team) {
    cJSON* list = cJSON_CreateArray();
    for (const auto& player : team.players) {
        const SimStats& s = player.stats;
        cJSON* row = cJSON_CreateObject();
        put(row, "playerId", player.playerId), put(row, "mvp", s.mvp);
        put(row, "playTime", s.playTime);
        put(row, "shot1PointHit", s.shot1Hit), put(row, "shot1PointCount", s.shot1Count);
        put(row, "shot2PointHit", s.shot2Hit), put(row, "shot2PointCount", s.shot2Count);
        put(row, "shot3PointHit", s.shot3Hit), put(row, "shot3PointCount", s.shot3Count);
        put(row, "offenceRebound", s.offenceRebound), put(row, "defenceRebound", s.defenceRebound);
        put(row, "assist", s.assist), put(row, "steal", s.steal), put(row, "block", s.block);
        put(row, "foul", s.foul), put(row, "fault", s.fault);
        cJSON_AddItemToArray(list, row);
    }
    return closed(list);
}

// Plain points per section with no closing element, unlike the other lists, so its length is the
// number of sections.
cJSON* scoresJson(const SimTeam& team) {
    cJSON* list = cJSON_CreateArray();
    for (int points : team.sectionScores) cJSON_AddItemToArray(list, cJSON_CreateNumber(points));
    return list;
}

// Side 0 gets the "manager" keys and side 1 the "opponent" keys, for example "managerForms" and
// "opponentForms". Everything is attached to root, which frees the whole tree at the end; a failed
// print gives an empty text.
std::string reportText(const SimulatedMatch& match) {
    Json root(cJSON_CreateObject(), &cJSON_Delete);
    cJSON_AddItemToObject(root.get(), "Report", periodsJson(match));
    cJSON* info = cJSON_AddObjectToObject(root.get(), "info");
    put(info, "timestamp", static_cast<int>(match.timestamp));
    const char* prefixes[] = {"manager", "opponent"};
    cJSON* statistic = cJSON_AddObjectToObject(root.get(), "Statistic");
    for (int side = 0; side < 2; ++side) {
        const std::string p = prefixes[side];
        const SimTeam& team = match.teams[side];
        cJSON_AddItemToObject(info, (p + "Players").c_str(), playersJson(team));
        cJSON_AddItemToObject(info, (p + "Info").c_str(), clubJson(team));
        cJSON_AddItemToObject(info, (p + "Forms").c_str(), formsJson(team));
        cJSON_AddItemToObject(statistic, (p + "Stats").c_str(), statsJson(team));
        cJSON_AddItemToObject(statistic, (p + "SectionScore").c_str(), scoresJson(team));
    }
    std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(root.get()),
                                                      &cJSON_free);
    return text ? std::string(text.get()) : std::string();
}

PlayedReport playReport(uint64_t seed, int attacksPerPeriod, const MatchSides& sides) {
    SimulatedMatch match = MatchSimulation::play(seed, attacksPerPeriod, sides);
    std::string text = reportText(match);
    // Too long a text is played again from the same seed with 24, 12, 6 and at last 3 attacks,
    // stopping at the first that fits. The halving then reaches 1 and ends the loop, so the text
    // of the 3-attack match is returned whatever its length.
    for (int attacks = 24; text.size() > kReportTextCap && attacks > 1; attacks /= 2) {
        match = MatchSimulation::play(seed, attacks, sides);
        text = reportText(match);
    }
    // The score is summed from the match that was played last, the one the text describes; summing
    // an earlier try would let score and report disagree.
    PlayedReport played{std::move(text), {}};
    for (int side = 0; side < 2; ++side)
        for (const int points : match.teams[side].sectionScores) played.score[side] += points;
    return played;
}

}  // namespace

// Passes 0 in place of a number of attacks and leaves its meaning to MatchSimulation::play().
PlayedReport playReport(uint64_t seed, const MatchSides& sides) {
    return playReport(seed, 0, sides);
}

std::string generateReport(uint64_t seed, int attacksPerPeriod, const MatchSides& sides) {
    return playReport(seed, attacksPerPeriod, sides).text;
}

// Plays once and skips the length check, so the text may exceed kReportTextCap.
std::string generateLongReport(uint64_t seed, int attacksPerPeriod, const MatchSides& sides) {
    return reportText(MatchSimulation::play(seed, attacksPerPeriod, sides));
}

}  // namespace practice
