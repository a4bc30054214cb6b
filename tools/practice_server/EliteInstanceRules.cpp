/*
 * Answers the requests to list, fight and reset elite instances, and hooks the sweep's handlers
 * into the same table. A handler wraps the exchange in an Account, refuses through e.result before
 * it changes anything, then writes through the account and fills e.reply; a fight queues its
 * report and reward in e.after instead. Two records steer an instance: beaten, the highest place
 * passed, which a reset leaves alone, and fought, a mask with bit `place` set, which a reset
 * clears. The sweep reads and writes the same fought marks.
 */
#include "EliteInstanceRules.h"

#include <algorithm>
#include <string>

#include "ClubMatch.h"
#include "EliteInstanceAccount.h"
#include "ReportGenerator.h"
#include "ReportRules.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/elite.h"

namespace practice {

namespace {

using elite::Account;
using elite::kInstances;
using elite::kTeamsPerInstance;

constexpr uint16_t kSweeping = 30502, kFoughtSinceReset = 30507, kAllFought = 30509,
                   kSweepInTheWay = 30510, kNoMoreResets = 30512, kTooFewTickets = 12009;
constexpr int kEliteReportType = 1;
constexpr int kResetsPerDay = 5;
// Each reset of an instance costs this many tickets more than the one before.
constexpr int64_t kResetPrice = 200;

bool validInstance(int instance) {
    return instance >= 1 && instance <= kInstances;
}

// Asked for none, the instance a sweep runs in, else the first not yet passed.
int chosenInstance(const Exchange& e, const Account& account) {
    const int asked = e.request.intValue("eliteId");
    if (validInstance(asked)) return asked;
    if (const int swept = account.sweep().instance; validInstance(swept)) return swept;
    // The loop stops short of the last instance, which is the answer both when it is the next to
    // pass and when everything is passed.
    for (int instance = 1; instance < kInstances; ++instance)
        if (account.beaten(instance) < kTeamsPerInstance) return instance;
    return kInstances;
}

// With no reset yet the price is 200; after four it is 200 * 5 = 1000.
int64_t resetPrice(int resetsBefore) {
    return kResetPrice * (resetsBefore + 1);
}

void eliteList(Exchange& e) {
    Account account(e);
    const int instance = chosenInstance(e, account);
    const elite::Sweep sweep = account.sweep();
    auto teams = engine::Array::create();
    for (int place = 1; place <= kTeamsPerInstance; ++place) {
        auto team = Dictionary::create();
        team->setInt("teamId", elite::teamId(instance, place));
        team->setInt("state", account.state(instance, place));
        teams->add(team);
    }
    // Stays true after the sweep's time is up, for as long as the account keeps the sweep. No
    // sweep means instance 0, which chosenInstance never returns.
    const bool swept = sweep.instance == instance;
    const auto ids = sweep.teamIds();
    // The team being swept, or the last one once the sweep is over.
    const int at = swept ? std::min(sweep.finished(e.now), sweep.count() - 1) : 0;
    // With three teams and one finished, at is 1, the second team; with three finished, min holds
    // it at 2. A sweep without teams would give -1, so the empty check must come before the index.
    e.reply->setInt("fightTeamId", swept && !ids.empty() ? ids[static_cast<std::size_t>(at)] : 0);
    e.reply->setInt("fightType", swept ? 1 : 0);
    e.reply->setInt("fightEndTime", swept ? sweep.end : 0);
    e.reply->setInt("coinNumOfNextReset", resetPrice(account.resets(instance)));
    e.reply->setInt("eliteId", instance);
    e.reply->set("teams", teams);
    e.reply->setInt("progress", account.beaten(instance));
    e.reply->setInt("isPass", account.beaten(instance) == kTeamsPerInstance ? 1 : 0);
    e.reply->setInt("numOfReset", account.resets(instance));
}

// Every team open to a fight (the beaten ones and the next) was fought since the reset.
bool allFought(const Account& account, int instance) {
    // Two beaten teams open three places, so bits 1 to 3 (mask 14) must be set. With five beaten
    // the cap keeps a sixth place out.
    const int open = std::min(account.beaten(instance) + 1, kTeamsPerInstance);
    for (int place = 1; place <= open; ++place)
        if (!(account.fought(instance) & (1 << place))) return false;
    return true;
}

void eliteFight(Exchange& e) {
    Account account(e);
    const int instance = e.request.intValue("eliteId");
    const int64_t team = e.request.int64Value("teamId");
    const int place = static_cast<int>(team - elite::teamId(instance, 0));
    const elite::Sweep sweep = account.sweep();
    // A sweep of any instance blocks fights until it is marked ended. Running out of time does not
    // mark it, so a finished but unclaimed sweep can still block.
    if (sweep.instance != 0 && !sweep.ended) return void(e.result = kSweeping);
    if (!validInstance(instance)) return void(e.result = kFoughtSinceReset);
    if (allFought(account, instance)) return void(e.result = kAllFought);
    // The range is tested before the shift, so a place outside it never becomes a shift count.
    if (place < 1 || place > std::min(account.beaten(instance) + 1, kTeamsPerInstance) ||
        account.fought(instance) & (1 << place))
        return void(e.result = kFoughtSinceReset);
    account.setFought(instance, account.fought(instance) | (1 << place));
    // Refighting place 1 with three beaten keeps 3; place 4 raises it to 4.
    account.setBeaten(instance, std::max(account.beaten(instance), place));
    // The name varies only with the team id and is what the report's seed is taken from.
    const std::string name = "elite-" + std::to_string(team);
    auto report = Dictionary::create();
    report->setInt("reportType", kEliteReportType);
    report->setText("reportName", name);
    report->setText(
        "report", generateReport(seedOfReportName(name), 0, clubSides(e, static_cast<int>(team))));
    e.after.push_back({msg::BattleReport, report});
    auto reward = Dictionary::create();
    reward->setInt("teamId", team);
    reward->setInt("success", 1);
    reward->set("rewardGift", account.rewardOf(1));
    e.after.push_back({msg::PushEliteFightReward, reward});
}

void eliteReset(Exchange& e) {
    Account account(e);
    const int instance = e.request.intValue("eliteId");
    if (!validInstance(instance)) return void(e.result = kNoMoreResets);
    // Stricter than a fight: a sweep kept for this instance blocks the reset even once ended,
    // while a sweep of another instance does not.
    if (account.sweep().instance == instance) return void(e.result = kSweepInTheWay);
    const int resets = account.resets(instance);
    if (resets >= kResetsPerDay) return void(e.result = kNoMoreResets);
    const int64_t price = resetPrice(resets);
    if (account.tickets() < price) return void(e.result = kTooFewTickets);
    account.spend(price);
    // Only the marks go; beaten stays, so the passed teams and the next one are open again.
    account.setFought(instance, 0);
    account.setResets(instance, resets + 1);
    e.reply->setInt("coinNumOfReset", price);
    e.reply->setInt("coinNumOfNextReset", resetPrice(resets + 1));
    e.reply->setInt("numOfReset", resets + 1);
    e.reply->setInt("eliteId", instance);
}

}  // namespace

void addEliteInstanceRules(RuleTable& rules) {
    rules[msg::EliteList] = eliteList;
    rules[msg::EliteFight] = eliteFight;
    rules[msg::EliteReset] = eliteReset;
    addEliteSweepRules(rules);
}

}  // namespace practice
