/*
 * Gathers the manager's side of a match from the current account: club name and emblem, players,
 * and line-ups by quarter. The players are copied first, and a map from player id to position in
 * that list is built along with them. Each quarter's form is then turned from player ids into
 * those positions, so starters must be read together with the players of the same result.
 */
#include "ClubMatch.h"

#include <map>

#include "FormationRules.h"
#include "PlayersRules.h"
#include "ProfileRules.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/login.h"

namespace practice {

namespace {

// The order fixes which place of starters each position takes: pg is 0, c is 4.
constexpr const char* kPositions[] = {"pg", "sg", "sf", "pf", "c"};

// Read from the data's raw JSON fields; without data, or without such a message in it, the name is
// empty.
std::string clubName(const Exchange& e) {
    const std::string* fields = e.data ? e.data->fields(msg::PlayerGameData) : nullptr;
    const Ref<Dictionary> role = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    return role ? role->text("teamName") : std::string();
}

SimPlayer simPlayer(const Dictionary& player) {
    SimPlayer sim;
    sim.playerId = player.intValue("playerId");
    sim.npcId = player.intValue("npcId");
    sim.comprehensive = player.intValue("comprehensive");
    // The last name decides ownName as well as name, so the flag is set exactly when there is a
    // name to show.
    sim.ownName = !player.text("npcLastName").empty();
    sim.name = player.text("npcLastName");
    sim.icon = player.text("icon");
    return sim;
}

// A quarter whose five places are all the club's players; false otherwise.
bool simForm(const Dictionary& form, const std::map<int, int>& indexOf, SimForm& sim) {
    for (int place = 0; place < 5; ++place) {
        const auto found = indexOf.find(form.intValue(kPositions[place]));
        // The places before the missing one are already filled by then, so the caller has to drop
        // the form on false.
        if (found == indexOf.end()) return false;
        sim.starters[static_cast<std::size_t>(place)] = found->second;
    }
    sim.offTactic = form.intValue("offTactic"), sim.defTactic = form.intValue("defTactic");
    sim.offAbility = form.intValue("offAbility"), sim.defAbility = form.intValue("defAbility");
    return true;
}

}  // namespace

MatchSides clubSides(Exchange& e, int opponentTeam) {
    MatchSides sides{clubName(e), opponentTeam, {}, clubEmblem(e), {}, {}};
    std::map<int, int> indexOf;
    for (const Ref<Dictionary>& player : clubPlayers(e)) {
        // The size before the push is the new player's position: the third player gets 2.
        indexOf[player->intValue("playerId")] = static_cast<int>(sides.players.size());
        sides.players.push_back(simPlayer(*player));
    }
    const Ref<engine::Array> forms = lineupForms(e);
    // Forms are kept up to the first incomplete one: if the third quarter fails, two are returned,
    // and if the first fails, none.
    for (const Dictionary& form : engine::dictionariesOf(forms)) {
        SimForm sim;
        if (!simForm(form, indexOf, sim)) break;  // a later quarter never plays an earlier one's
        sides.forms.push_back(sim);
    }
    return sides;
}

}  // namespace practice
