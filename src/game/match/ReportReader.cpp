/*
 * Parses the report text and copies what the match needs into a MatchReport that no longer depends
 * on the parsed tree. The three required parts are checked first; then "info" and "Statistic"
 * together give each side's TeamReport, with the key names taken from a table per side, and
 * "Report" gives the periods with their events. Entry lists drop their last element, while the
 * periods and the section scores follow rules of their own. Places in the player and statistics
 * lists are preserved because later code pairs the two by index.
 */
#include "game/match/ReportReader.h"

#include <utility>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"
#include "engine/io/JsonReader.h"
#include "game/match/JsonValues.h"

namespace game::match {

namespace {

using engine::Array;
using engine::Dictionary;

// Every list the server writes ends with one element that is no entry.
std::size_t entriesOf(const Array* list) {
    // The test for a count above 0 keeps the unsigned subtraction from wrapping on an empty list.
    // 13 elements give 12 entries; one element, an empty list or null give 0.
    return list && list->count() > 0 ? list->count() - 1 : 0;
}

// Calls `read` with each entry that is an object, the terminator left out.
template <class Read>
void forEachEntry(const Array* list, Read read) {
    // The index handed on is the place in the list, not a running count of objects: if element 1
    // of three entries is no object, `read` gets 0 and 2.
    const std::size_t count = entriesOf(list);
    for (std::size_t i = 0; i < count; ++i)
        if (const Dictionary* item = list->dictAt(i)) read(*item, i);
}

MatchEvent eventOf(const Dictionary& item) {
    MatchEvent event;
    event.type = item.intValue("Y");
    event.clock = item.intValue("T");
    event.side = item.intValue("H");
    event.player = item.intValue("P");
    event.opponent = item.intValue("O");
    event.scoreLeft = item.intValue("SA");
    event.scoreRight = item.intValue("SB");
    event.result = item.intValue("R");
    event.strength = item.intValue("S");
    event.comment = item.intValue("D");
    event.moveAttacker = item.intValue("CA");
    event.moveDefender = item.intValue("CB");
    event.extraA = item.intValue("RA");
    event.extraB = item.intValue("RB");
    event.banner = item.intValue("C");
    const Array* stamina = item.array("st");
    // Caps the list at kCardCount values after leaving out the terminator. An absent list counts 0
    // entries, so the loop below never dereferences a null pointer.
    const std::size_t cards = std::min(entriesOf(stamina), kCardCount);
    for (std::size_t i = 0; i < cards; ++i) event.stamina.push_back(realAt(*stamina, i));
    return event;
}

// Periods run up to the one without "data", which closes the match; a "data" of another
// kind than a list holds no events.
std::vector<MatchPeriod> periodsOf(const Array& report) {
    std::vector<MatchPeriod> periods;
    // Runs over the full count rather than entriesOf, because here the end is recognised by the
    // missing "data" and not by position.
    for (std::size_t q = 0; q < report.count(); ++q) {
        const Dictionary* period = report.dictAt(q);
        // This ends the reading instead of skipping one element: in a list of data, data, no data,
        // data, only the first two become periods. An element that is no object ends it as well.
        if (!period || !period->has("data")) break;
        // The period is added before its events are read, so one without events still keeps its
        // number. The reference stays valid because no other period is added while the events are
        // filled in.
        auto& events = periods.emplace_back().events;
        forEachEntry(period->array("data"),
                     [&](const Dictionary& item, std::size_t) { events.push_back(eventOf(item)); });
    }
    return periods;
}

PlayerEntry playerOf(const Dictionary& item) {
    PlayerEntry player;
    player.playerId = item.intValue("playerId");
    player.npcId = item.intValue("npcId");
    player.comprehensive = item.intValue("comprehensive");
    // Records whether a name was sent at all, which the empty text for a missing key could not
    // show. ReplayRecords uses it to choose between the entry's name and icon and those of the
    // static record.
    player.hasName = item.string("name") != nullptr;
    player.name = item.text("name");
    player.icon = item.text("icon");
    return player;
}

Form formOf(const Dictionary& item) {
    Form form;
    // The order of kPositionKeys decides which place in starters each position gets.
    for (std::size_t p = 0; p < kPositionKeys.size(); ++p)
        form.starters[p] = item.intValue(kPositionKeys[p]);
    form.offTactic = item.intValue("offTactic");
    form.defTactic = item.intValue("defTactic");
    form.offAbility = item.intValue("offAbility");
    form.defAbility = item.intValue("defAbility");
    return form;
}

// A statistics row's figures by their keys in the report.
constexpr std::pair<const char*, int StatRow::*> kStatFields[] = {
    {"playerId", &StatRow::playerId},
    {"mvp", &StatRow::mvp},
    {"playTime", &StatRow::playTime},
    {"shot1PointHit", &StatRow::shot1Hit},
    {"shot1PointCount", &StatRow::shot1Count},
    {"shot2PointHit", &StatRow::shot2Hit},
    {"shot2PointCount", &StatRow::shot2Count},
    {"shot3PointHit", &StatRow::shot3Hit},
    {"shot3PointCount", &StatRow::shot3Count},
    {"offenceRebound", &StatRow::offenceRebound},
    {"defenceRebound", &StatRow::defenceRebound},
    {"assist", &StatRow::assist},
    {"steal", &StatRow::steal},
    {"block", &StatRow::block},
    {"foul", &StatRow::foul},
    {"fault", &StatRow::fault},
};

// Each figure is stored through its member pointer, so a further one needs only a line in
// kStatFields and an int member in StatRow. The row's name is not read here; ReplayRecords writes
// it later.
StatRow statOf(const Dictionary& item) {
    StatRow row;
    for (const auto& [key, figure] : kStatFields) row.*figure = item.intValue(key);
    return row;
}

Club clubOf(const Dictionary* item) {
    Club club;
    if (!item) return club;
    // This flag later separates a player's club from a computer team, which is looked up by
    // managerId instead.
    club.hasBadge = item->string("badge") != nullptr;
    club.badge = item->text("badge");
    club.teamName = item->text("teamName");
    club.managerId = item->intValue("managerId");
    return club;
}

// Unlike the entry lists, this one is read to its last element, so three elements give three
// scores. One that is no number still takes its place, as 0.
std::vector<int> scoresOf(const Array* list) {
    std::vector<int> scores;
    if (list)
        for (std::size_t i = 0; i < list->count(); ++i) scores.push_back(integerAt(*list, i));
    return scores;
}

// The keys of one side: the manager's or the opponent's.
struct SideKeys {
    // The order of these members must match the initialisers in kSideKeys, which are filled in by
    // position.
    const char *players, *club, *forms, *stats, *sections;
};
constexpr SideKeys kSideKeys[2] = {
    {"managerPlayers", "managerInfo", "managerForms", "managerStats", "managerSectionScore"},
    {"opponentPlayers", "opponentInfo", "opponentForms", "opponentStats", "opponentSectionScore"},
};

// The club, players and forms come from `info`, the statistics rows and section scores from
// `statistic`.
TeamReport teamOf(const Dictionary& info, const Dictionary& statistic, const SideKeys& keys) {
    TeamReport team;
    team.club = clubOf(info.dict(keys.club));
    // Entries keep their places, also those that are no object, so that rows match them.
    const Array* players = info.array(keys.players);
    // Sized before reading so that each index is valid; an entry that is no object leaves a
    // default PlayerEntry in its place.
    team.players.resize(entriesOf(players));
    forEachEntry(players,
                 [&](const Dictionary& item, std::size_t i) { team.players[i] = playerOf(item); });
    // Forms are appended, so here an entry that is no object leaves no gap and later forms move
    // up.
    forEachEntry(info.array(keys.forms),
                 [&](const Dictionary& item, std::size_t) { team.forms.push_back(formOf(item)); });
    const Array* stats = statistic.array(keys.stats);
    team.stats.resize(entriesOf(stats));
    forEachEntry(stats,
                 [&](const Dictionary& item, std::size_t i) { team.stats[i] = statOf(item); });
    team.sectionScores = scoresOf(statistic.array(keys.sections));
    return team;
}

// Returns the empty optional itself, so that a caller can log and leave in one statement.
std::optional<MatchReport> refuse(const char* why) {
    engine::log("match report refused: %s", why);
    return std::nullopt;
}

}  // namespace

// The pointers taken below lead into the tree that `root` holds, so it must live until the teams
// and periods have been copied out.
std::optional<MatchReport> ReportReader::read(std::string_view text) {
    const auto root = engine::JsonReader::parseDictionary(text);
    if (!root) return refuse("the text is no JSON object");
    const Array* report = root->array("Report");
    const Dictionary* info = root->dict("info");
    const Dictionary* statistic = root->dict("Statistic");
    if (!report) return refuse("it has no \"Report\" list");
    if (!info) return refuse("it has no \"info\" object");
    if (!statistic) return refuse("it has no \"Statistic\" object");

    MatchReport match;
    // Copies the whole text, since the view only refers to the caller's buffer.
    match.text = std::string(text);
    match.timestamp = info->int64Value("timestamp");
    for (int side : {kLeft, kRight}) match.teams[side] = teamOf(*info, *statistic, kSideKeys[side]);
    match.periods = periodsOf(*report);
    return match;
}

}  // namespace game::match
