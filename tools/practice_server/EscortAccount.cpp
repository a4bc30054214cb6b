/*
 * Works on the EscortPart that competeOf hands out, so an EscortAccount is only a short-lived
 * view: a rule builds one per request, and what it changes is there for the next. Construction
 * fills the gem stock on first use and turns the day over. startRun, runTime and endRun share
 * runStart, where 0 stands for no run. endRun reads the gains from the data files and adds them to
 * the stock.
 */
#include "EscortAccount.h"

#include <string>

#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/mascot.h"
#include "protocol/ids/mascot_escort.h"

namespace practice {

namespace {

// Runs parallel to kGemNames: endRun uses one index for both arrays and for the offer's getRes1 to
// getRes4, so index 2 pairs getRes3, getRedGem and redGem. Reordering one of them alone credits
// the wrong gem.
constexpr const char* kGains[] = {"getBlueGem", "getPurpleGem", "getRedGem", "getDiamond"};
constexpr int64_t kSecondsADay = 86400;

}  // namespace

EscortAccount::EscortAccount(Exchange& exchange)
    : exchange_(exchange), part_(competeOf(exchange).escort) {
    if (!part_.started) seed();
    // A new day starts with no runs made.
    const int64_t today = exchange.now / kSecondsADay;
    // While runsDay is negative no day has been noted; runs then stays as it is, and where it is
    // unset the rules fall back on the data file's runNum. After a change of day runs holds a real
    // 0, which replaces the file's figure.
    if (part_.runsDay >= 0 && part_.runsDay != today) part_.runs = 0;
    part_.runsDay = today;
}

engine::Ref<engine::Dictionary> EscortAccount::fileAnswer(uint16_t id) const {
    const std::string* fields = exchange_.data ? exchange_.data->fields(id) : nullptr;
    return fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
}

// The gem stock as the mascot list answers it.
void EscortAccount::seed() {
    part_.started = true;
    const auto list = fileAnswer(msg::MascotList);
    for (const char* gem : kGemNames) part_.gems[gem] = list ? list->int64Value(gem) : 0;
}

int64_t EscortAccount::runTime() const {
    return part_.runStart == 0 ? -1 : exchange_.now - part_.runStart;
}

void EscortAccount::startRun(int mascot) {
    part_.runStart = exchange_.now;
    part_.runMascot = mascot;
}

// A run brings home what its mascot's offer says.
bool EscortAccount::endRun(engine::Dictionary& gains) {
    // Only the absence of a run is refused; whether its time is up is for the caller to check.
    if (runTime() < 0) return false;
    const auto offer = fileAnswer(msg::RegInit);
    // Will point into offer, which has to stay alive until the gains are read. If no offer names
    // the run's mascot it stays null: each gain is 0, but the run still ends.
    const engine::Dictionary* mascot = nullptr;
    for (const engine::Dictionary& cfg :
         engine::dictionariesOf(offer ? offer->array("mascotList") : nullptr))
        if (cfg.intValue("mascotId") == part_.runMascot) mascot = &cfg;
    for (std::size_t i = 0; i < std::size(kGains); ++i) {
        const int64_t gained = mascot ? mascot->intValue("getRes" + std::to_string(i + 1)) : 0;
        gains.setInt(kGains[i], gained);
        addGem(kGemNames[i], gained);
    }
    part_.runStart = 0;
    return true;
}

int EscortAccount::timesRobbed(int64_t victim) const {
    int times = 0;
    for (const Robbery& robbery : robberies()) times += robbery.victim == victim;
    return times;
}

void EscortAccount::rob(int64_t victim, bool won) {
    part_.robberies.push_back({victim, won});
}

int64_t EscortAccount::gem(const char* gem) const {
    const auto found = part_.gems.find(gem);
    return found == part_.gems.end() ? 0 : found->second;
}

void EscortAccount::addGem(const char* gem, int64_t by) {
    part_.gems[gem] += by;
}

}  // namespace practice
