#include "EscortAccount.h"

#include <string>

#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/mascot.h"
#include "protocol/ids/mascot_escort.h"

namespace practice {

namespace {

constexpr const char* kSeeded = "escort seeded";
constexpr const char* kRunStart = "escort run start";
constexpr const char* kRunMascot = "escort run mascot";
// A robbery is kept as its turn, its victim and its outcome in one number.
constexpr const char* kRobbed = "escort robbed";
constexpr int64_t kTurn = 1'000'000'000, kVictim = 10;
constexpr const char* kGains[] = {"getBlueGem", "getPurpleGem", "getRedGem", "getDiamond"};

std::string gemMark(const char* gem) {
    return std::string("escort gem ") + gem;
}

}  // namespace

EscortAccount::EscortAccount(Exchange& exchange) : exchange_(exchange) {
    if (get(kSeeded) == 0) seed();
}

int64_t EscortAccount::get(const char* name, int64_t none) const {
    const auto values = exchange_.state.marks(exchange_.session.token, name);
    return values.empty() ? none : *values.rbegin();
}

void EscortAccount::set(const char* name, int64_t value) {
    exchange_.state.setOnlyMark(exchange_.session.token, name, value);
}

engine::Ref<engine::Dictionary> EscortAccount::fileAnswer(uint16_t id) const {
    const std::string* fields = exchange_.data ? exchange_.data->fields(id) : nullptr;
    return fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
}

// The gem stock as the mascot list answers it.
void EscortAccount::seed() {
    set(kSeeded, 1);
    const auto list = fileAnswer(msg::MascotList);
    for (const char* gem : kGemNames)
        exchange_.state.setOnlyMark(exchange_.session.token, gemMark(gem),
                                    list ? list->intValue(gem) : 0);
}

int64_t EscortAccount::runTime() const {
    const int64_t start = get(kRunStart);
    return start == 0 ? -1 : exchange_.now - start;
}

void EscortAccount::startRun(int mascot) {
    set(kRunStart, exchange_.now);
    set(kRunMascot, mascot);
}

// A run brings home what its mascot's offer says.
bool EscortAccount::endRun(engine::Dictionary& gains) {
    if (runTime() < 0) return false;
    const auto offer = fileAnswer(msg::RegInit);
    const engine::Dictionary* mascot = nullptr;
    for (const engine::Dictionary& cfg :
         engine::dictionariesOf(offer ? offer->array("mascotList") : nullptr))
        if (cfg.intValue("mascotId") == get(kRunMascot)) mascot = &cfg;
    for (std::size_t i = 0; i < std::size(kGains); ++i) {
        const int64_t gained = mascot ? mascot->intValue("getRes" + std::to_string(i + 1)) : 0;
        gains.setInt(kGains[i], gained);
        addGem(kGemNames[i], gained);
    }
    set(kRunStart, 0);
    return true;
}

std::vector<Robbery> EscortAccount::robberies() const {
    std::vector<Robbery> all;
    for (int64_t value : exchange_.state.marks(exchange_.session.token, kRobbed))
        all.push_back({(value % kTurn) / kVictim, value % kVictim == 1});
    return all;
}

int EscortAccount::timesRobbed(int64_t victim) const {
    int times = 0;
    for (const Robbery& robbery : robberies()) times += robbery.victim == victim;
    return times;
}

void EscortAccount::rob(int64_t victim, bool won) {
    const auto turn = static_cast<int64_t>(robberies().size()) + 1;
    exchange_.state.addMark(exchange_.session.token, kRobbed,
                            turn * kTurn + victim * kVictim + (won ? 1 : 0));
}

int64_t EscortAccount::gem(const char* gem) const {
    const auto values = exchange_.state.marks(exchange_.session.token, gemMark(gem));
    return values.empty() ? 0 : *values.rbegin();
}

void EscortAccount::addGem(const char* gem, int64_t by) {
    exchange_.state.setOnlyMark(exchange_.session.token, gemMark(gem), this->gem(gem) + by);
}

}  // namespace practice
