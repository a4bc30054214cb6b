// The sweep of an instance's beaten teams: one sweep at a time for each account, ten
// minutes a team, finished at once for two tickets a team left, stopped (the teams not yet
// swept may be fought again), and claimed for what the swept teams gave.
#include <algorithm>
#include <string>
#include <vector>

#include "EliteInstanceAccount.h"
#include "EliteInstanceRules.h"
#include "protocol/ids/elite.h"

// The sweep's rules live beside the instances' account and its sweep.
namespace practice::elite {

namespace {

constexpr uint16_t kSweeping = 30502, kUnclaimed = 30503, kNothingToSweep = 30504, kNoSweep = 30505,
                   kSweepOver = 30506, kNothingSwept = 30508, kTooFewTickets = 12009;
constexpr int64_t kTicketsPerTeamLeft = 2;

bool over(const Sweep& sweep, int64_t now) {
    return sweep.ended || sweep.finished(now) == sweep.count();
}

engine::Ref<engine::Array> idsOf(const Sweep& sweep) {
    auto ids = engine::Array::create();
    const std::vector<int64_t> teams = sweep.teamIds();
    for (const int64_t id : teams) ids->addText(std::to_string(id));
    return ids;
}

// The teams not swept are free to fight again; the sweep keeps the first `swept`.
void cutShort(Account& account, Sweep& sweep, int swept, int64_t now) {
    const auto ids = sweep.teamIds();
    int kept = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int bit = 1 << static_cast<int>(ids[i] - elite::teamId(sweep.instance, 0));
        if (static_cast<int>(i) < swept)
            kept |= bit;
        else
            account.setFought(sweep.instance, account.fought(sweep.instance) & ~bit);
    }
    sweep = {sweep.instance, now - swept * kSecondsPerTeam, now, kept, true};
}

void eliteTrain(Exchange& e) {
    Account account(e);
    if (const Sweep before = account.sweep(); before.instance != 0)
        return void(e.result = over(before, e.now) ? kUnclaimed : kSweeping);
    const int instance = e.request.intValue("eliteId");
    Sweep sweep{instance, e.now, e.now, 0, false};
    for (int place = 1; place <= elite::kTeamsPerInstance; ++place)
        if (instance >= 1 && instance <= elite::kInstances &&
            account.state(instance, place) == elite::kBeaten)
            sweep.places |= 1 << place;
    if (sweep.places == 0) return void(e.result = kNothingToSweep);
    sweep.end = e.now + sweep.count() * kSecondsPerTeam;
    account.setFought(instance, account.fought(instance) | sweep.places);
    account.keep(sweep);
    e.reply->set("eliteTrainIds", idsOf(sweep));
    e.reply->setInt("eliteId", instance);
}

void eliteAutoInfo(Exchange& e) {
    const Sweep sweep = Account(e).sweep();
    const bool any = sweep.instance != 0;
    e.reply->set("eliteTrainIds", idsOf(sweep));
    e.reply->setInt("startTime", any ? sweep.start : 0);
    e.reply->setInt("endTime", any ? sweep.end : 0);
    e.reply->setInt("everyNeedTime", kSecondsPerTeam);
    e.reply->setInt("finishNums", any ? sweep.finished(e.now) : 0);
    e.reply->set("rewardGift", Account(e).rewardOf(any ? sweep.finished(e.now) : 0));
}

void eliteTrainQuick(Exchange& e) {
    Account account(e);
    Sweep sweep = account.sweep();
    if (sweep.instance == 0) return void(e.result = kNoSweep);
    if (over(sweep, e.now)) return void(e.result = kSweepOver);
    const int64_t price = (sweep.count() - sweep.finished(e.now)) * kTicketsPerTeamLeft;
    if (account.tickets() < price) return void(e.result = kTooFewTickets);
    account.spend(price);
    cutShort(account, sweep, sweep.count(), e.now);
    account.keep(sweep);
    e.reply->setInt("coinNum", price);
    e.reply->setInt("isEnd", 1);
}

void eliteTrainEnd(Exchange& e) {
    Account account(e);
    Sweep sweep = account.sweep();
    if (sweep.instance == 0) return void(e.result = kNoSweep);
    if (over(sweep, e.now)) return void(e.result = kSweepOver);
    const int swept = sweep.finished(e.now);
    cutShort(account, sweep, swept, e.now);
    account.keep(swept > 0 ? sweep : Sweep{});  // with nothing swept there is nothing to claim
    e.reply->setInt("eliteTrainTime", swept * kSecondsPerTeam);
    e.reply->setInt("eliteTrainNums", swept);
    e.reply->setInt("isEnd", 1);
}

// A claim ends a sweep still running with the teams swept so far.
void eliteAutoGetReward(Exchange& e) {
    Account account(e);
    Sweep sweep = account.sweep();
    if (sweep.instance == 0) return void(e.result = kNoSweep);
    const int swept = sweep.finished(e.now);
    if (swept == 0) return void(e.result = kNothingSwept);
    cutShort(account, sweep, swept, e.now);
    account.keep(Sweep{});
    e.reply->set("rewardGift", account.rewardOf(swept));
    e.reply->setInt("isEnd", 1);
}

}  // namespace

}  // namespace practice::elite

void practice::addEliteSweepRules(RuleTable& rules) {
    rules[msg::EliteTrain] = elite::eliteTrain;
    rules[msg::EliteAutoInfo] = elite::eliteAutoInfo;
    rules[msg::EliteTrainQuick] = elite::eliteTrainQuick;
    rules[msg::EliteTrainEnd] = elite::eliteTrainEnd;
    rules[msg::EliteAutoGetReward] = elite::eliteAutoGetReward;
}
