/*
 * Reads and writes the elite instances' progress of one account, and does the arithmetic of a
 * sweep over an instance's teams. Progress sits in maps by instance, where a missing entry means 0
 * or, for beaten teams, the data files' progress. Fought and swept places are bit sets in which
 * place n is bit n, so bit 0 stays unused. Rules such as whether a fight or a reset is allowed are
 * left to the caller.
 */
#include "EliteInstanceAccount.h"

#include <algorithm>

#include "engine/io/JsonReader.h"
#include "protocol/ids/elite.h"

namespace practice::elite {

namespace {

// The manager's tickets change by that much, in his account's wallet.
void changeTickets(const Exchange& e, int64_t by) {
    if (practice::Account* account = accountOf(e)) account->wallet.ticket += by;
}

Ref<Dictionary> dataFields(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    return fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
}

}  // namespace

int64_t teamId(int instance, int place) {
    // Instance 3, place 2 is 10032. Places stay below 10, so no two instances share an id.
    return 10000 + int64_t{instance} * 10 + place;
}

std::vector<int64_t> Sweep::teamIds() const {
    std::vector<int64_t> ids;
    for (int place = 1; place <= kTeamsPerInstance; ++place)
        if (places & (1 << place)) ids.push_back(teamId(instance, place));
    return ids;
}

int Sweep::count() const {
    return static_cast<int>(teamIds().size());
}

int Sweep::finished(int64_t now) const {
    // An ended sweep is measured up to its end and stays at that count; a running one grows with
    // the clock.
    const int64_t upTo = ended ? end : now;
    // One team for each full 600 seconds: 1500 seconds after the start it is 2. The clamp keeps it
    // between 0 and the number of swept teams.
    return static_cast<int>(std::clamp<int64_t>((upTo - start) / kSecondsPerTeam, 0, count()));
}

int Account::beaten(int instance) const {
    // Once a count is stored, even 0, it takes the place of the data files' progress.
    if (const auto kept = part_.beaten.find(instance); kept != part_.beaten.end())
        return kept->second;
    const Ref<Dictionary> given = dataFields(e_, msg::EliteList);
    return given && given->intValue("eliteId") == instance ? given->intValue("progress") : 0;
}

void Account::setBeaten(int instance, int count) {
    part_.beaten[instance] = count;
}

int Account::fought(int instance) const {
    const auto kept = part_.fought.find(instance);
    return kept == part_.fought.end() ? 0 : kept->second;
}

void Account::setFought(int instance, int places) {
    part_.fought[instance] = places;
}

int Account::resets(int instance) const {
    const auto kept = part_.resets.find(instance);
    return kept == part_.resets.end() ? 0 : kept->second;
}

void Account::setResets(int instance, int count) {
    part_.resets[instance] = count;
}

int Account::state(int instance, int place) const {
    // Teams are beaten in order, so a count is enough: with 3 beaten, places 4 and 5 are not.
    if (place > beaten(instance)) return kNotBeaten;
    return fought(instance) & (1 << place) ? kFoughtSinceReset : kBeaten;
}

int64_t Account::tickets() const {
    return walletOf(e_).ticket;
}

void Account::spend(int64_t tickets) {
    // The balance is not compared here; a caller checks tickets() first.
    changeTickets(e_, -tickets);
}

engine::Ref<engine::Array> Account::rewardOf(int times) const {
    auto items = engine::Array::create();
    const Ref<Dictionary> push = times > 0 ? dataFields(e_, msg::PushEliteFightReward) : nullptr;
    for (const Dictionary& item :
         engine::dictionariesOf(push ? push->array("rewardGift") : nullptr)) {
        Ref<Dictionary> copy = item.shallowCopy();
        // The number is multiplied on a copy, leaving the parsed item as it was: an item with num
        // 2 for 3 fights gives 6.
        copy->setInt("num", item.int64Value("num") * times);
        items->add(copy);
    }
    return items;
}

Sweep Account::sweep() const {
    // The caller gets a copy, so a changed sweep counts only after keep has stored it.
    const EliteSweep& kept = part_.sweep;
    return {kept.instance, kept.start, kept.end, kept.places, kept.ended};
}

void Account::keep(const Sweep& sweep) {
    part_.sweep = {sweep.instance, sweep.start, sweep.end, sweep.places, sweep.ended};
}

}  // namespace practice::elite
