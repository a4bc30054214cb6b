#include "EliteInstanceAccount.h"

#include <algorithm>

#include "engine/io/JsonReader.h"
#include "protocol/ids/elite.h"

namespace practice::elite {

namespace {

using engine::Dictionary;
using engine::Ref;

std::string named(const char* what, int instance) {
    return std::string("elite ") + what + " " + std::to_string(instance);
}

Ref<Dictionary> dataFields(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    return fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
}

}  // namespace

int64_t teamId(int instance, int place) {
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
    const int64_t upTo = ended ? end : now;
    return static_cast<int>(std::clamp<int64_t>((upTo - start) / kSecondsPerTeam, 0, count()));
}

int64_t Account::single(const std::string& name) const {
    const auto values = e_.state.marks(e_.session.token, name);
    return values.empty() ? -1 : *values.rbegin();
}

void Account::setSingle(const std::string& name, int64_t value) {
    e_.state.setOnlyMark(e_.session.token, name, value);
}

int Account::beaten(int instance) const {
    if (const int64_t kept = single(named("beaten", instance)); kept >= 0)
        return static_cast<int>(kept);
    const Ref<Dictionary> given = dataFields(e_, msg::EliteList);
    return given && given->intValue("eliteId") == instance ? given->intValue("progress") : 0;
}

void Account::setBeaten(int instance, int count) {
    setSingle(named("beaten", instance), count);
}

int Account::fought(int instance) const {
    return static_cast<int>(std::max<int64_t>(0, single(named("fought", instance))));
}

void Account::setFought(int instance, int places) {
    setSingle(named("fought", instance), places);
}

int Account::resets(int instance) const {
    return static_cast<int>(std::max<int64_t>(0, single(named("resets", instance))));
}

void Account::setResets(int instance, int count) {
    setSingle(named("resets", instance), count);
}

int Account::state(int instance, int place) const {
    if (place > beaten(instance)) return kNotBeaten;
    return fought(instance) & (1 << place) ? kFoughtSinceReset : kBeaten;
}

int64_t Account::tickets() const {
    return walletOf(e_).ticket;
}

int64_t Account::ticketsSpent() const {
    return std::max<int64_t>(0, single("elite tickets spent"));
}

void Account::spend(int64_t tickets) {
    setSingle("elite tickets spent", std::max<int64_t>(0, single("elite tickets spent")) + tickets);
}

engine::Ref<engine::Array> Account::rewardOf(int times) const {
    auto items = engine::Array::create();
    const Ref<Dictionary> push = times > 0 ? dataFields(e_, msg::PushEliteFightReward) : nullptr;
    for (const Dictionary& item :
         engine::dictionariesOf(push ? push->array("rewardGift") : nullptr)) {
        Ref<Dictionary> copy = item.shallowCopy();
        copy->setInt("num", item.int64Value("num") * times);
        items->add(copy);
    }
    return items;
}

Sweep Account::sweep() const {
    Sweep sweep;
    sweep.instance = static_cast<int>(std::max<int64_t>(0, single("elite sweep instance")));
    sweep.start = single("elite sweep start");
    sweep.end = single("elite sweep end");
    sweep.places = static_cast<int>(std::max<int64_t>(0, single("elite sweep places")));
    sweep.ended = single("elite sweep ended") == 1;
    return sweep;
}

void Account::keep(const Sweep& sweep) {
    setSingle("elite sweep instance", sweep.instance);
    setSingle("elite sweep start", sweep.start);
    setSingle("elite sweep end", sweep.end);
    setSingle("elite sweep places", sweep.places);
    setSingle("elite sweep ended", sweep.ended ? 1 : 0);
}

}  // namespace practice::elite
