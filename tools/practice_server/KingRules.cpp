/*
 * Turns the king challenge's requests into calls on a KingAccount, built afresh in each handler
 * over the account's lasting state. A handler checks the request first and on refusal sets the
 * exchange's result and returns before changing the ladder. A won fight leaves a reward;
 * kingReward opens its draw, kingGetReward makes the free first pick and kingReReward the paid
 * ones after it. A training runs from kingTrain through any kingTrainQuick to kingTrainEnd, and
 * while it is held both fights and resets are refused.
 */
#include "KingRules.h"

#include <algorithm>
#include <set>
#include <string>

#include "ClubMatch.h"
#include "KingAccount.h"
#include "ReportGenerator.h"
#include "ReportRules.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/king_match.h"

namespace practice {

namespace {

constexpr int kKingReportType = 1;
constexpr int kTicketsPerReset = 50, kTicketsPerQuickMatch = 5, kFirstPickPrice = 10;
// Refusals.
constexpr uint16_t kEarlierClubFirst = 10903, kTooManyTrainings = 10906, kNoTrainingRunning = 10908,
                   kTooManyQuickMatches = 10909, kNoRewardWaiting = 10911, kBadParameter = 10001;

// The ids go out as text, not as numbers.
engine::Ref<engine::Array> numbers(const std::vector<int>& values) {
    auto list = engine::Array::create();
    for (int value : values) list->addText(std::to_string(value));
    return list;
}

void kingMain(Exchange& exchange) {
    KingAccount king(exchange);
    auto teams = engine::Array::create();
    for (int team = 1; team <= kKingClubs; ++team) {
        auto info = Dictionary::create();
        info->setInt("kingMatchId", team);
        info->setInt("isPass", king.beaten(team) ? 1 : 0);
        info->setInt("rewardNums", king.rewardsWaiting(team));
        teams->add(info);
    }
    Dictionary& reply = *exchange.reply;
    reply.set("kingMatchTeams", teams);
    reply.setInt("kingMatchIdMax", king.highest());
    reply.setInt("buyKingMatchResetNums", king.resets());
    reply.setInt("allRewardNums", king.rewardsWaiting());
    const std::vector<int> training = king.trainingIds();
    // The status stays 2 after the last match is played, until kingTrainEnd clears the training.
    reply.setInt("status", training.empty() ? 0 : 2);
    reply.set("kingMatchTrainIds", numbers(training));
    reply.setInt("trainNums", king.trained());
    reply.setInt("needTime", king.trainingTimeLeft());
}

void kingFight(Exchange& exchange) {
    KingAccount king(exchange);
    const int team = exchange.request.intValue("kingMatchId");
    // With every club beaten, current() stays at the last one, so club 30 can be fought again and
    // again.
    if (team != king.current() || !king.trainingIds().empty()) {
        exchange.result = kEarlierClubFirst;
        return;
    }
    king.beat(team);
    const std::string name = "king-" + std::to_string(team);
    auto report = Dictionary::create();
    report->setInt("reportType", kKingReportType);
    report->setText("reportName", name);
    // The seed comes from the report's name alone, so a club has the same seed each time it is
    // fought.
    report->setText("report", generateReport(seedOfReportName(name), 0, clubSides(exchange)));
    exchange.after.push_back({msg::BattleReport, report});
}

void kingTrain(Exchange& exchange) {
    KingAccount king(exchange);
    const int count = exchange.request.intValue("num");
    // Training may reach up to the highest club: with club 3 current and 8 the highest, at most 8
    // - 3 + 1 = 6 matches, clubs 3 to 8.
    if (!king.trainingIds().empty() || count < 1 || count > king.highest() - king.current() + 1) {
        exchange.result = kTooManyTrainings;
        return;
    }
    king.startTraining(count);
    exchange.reply->set("kingMatchTrainIds", numbers(king.trainingIds()));
}

void kingTrainQuick(Exchange& exchange) {
    KingAccount king(exchange);
    const int count = exchange.request.intValue("num");
    // Ten clubs after 1500 seconds: 1500 / 600 = 2 are played and 8 are left. Finishing 3 at once
    // makes trainNums 5 and the price 15 tickets.
    const int left = static_cast<int>(king.trainingIds().size()) - king.trained();
    if (king.trainingIds().empty() || count < 1 || count > left) {
        exchange.result = king.trainingIds().empty() ? kNoTrainingRunning : kTooManyQuickMatches;
        return;
    }
    king.finishAtOnce(count);
    exchange.reply->setInt("trainNums", king.trained());
    exchange.reply->set("kingMatchTrainIds", numbers(king.trainingIds()));
    exchange.reply->setInt("needTicket", count * kTicketsPerQuickMatch);
}

void kingTrainEnd(Exchange& exchange) {
    KingAccount king(exchange);
    if (king.trainingIds().empty()) {
        exchange.result = kNoTrainingRunning;
        return;
    }
    // Read before endTraining(), which empties the training and would make the count 0.
    exchange.reply->setInt("kingMatchTrainNums", king.trained());
    king.endTraining();
}

void kingReward(Exchange& exchange) {
    KingAccount king(exchange);
    const int team = king.startDraw();
    if (team == 0) {
        exchange.result = kNoRewardWaiting;
        return;
    }
    exchange.reply->setInt("kingMatchId", team);
    // The draw just opened is still counted here; its first pick is what takes it off the waiting
    // ones.
    exchange.reply->setInt("rewardNums", king.rewardsWaiting());
}

// The card at a position holds one of the five items; each pick finds another.
void pick(Exchange& exchange, bool first) {
    KingAccount king(exchange);
    const int pos = exchange.request.intValue("pos");
    const int picks = king.picks();
    // The first pick and the later ones come as different messages, so each is refused when the
    // count of picks does not fit it.
    if (pos < 1 || pos > kRewardCards || (picks == 0) != first || !king.drawing()) {
        exchange.result = king.drawing() ? kBadParameter : kNoRewardWaiting;
        return;
    }
    king.pick();
    exchange.reply->setInt("pos", pos);
    // Uses the count from before this pick. Position 2 picked three times running gives the
    // indices 1, 2 and 3, and rewardItem() wraps past the fifth.
    exchange.reply->setInt("itemInfoId", rewardItem(pos - 1 + picks));
    // The price doubles with each pick made: 20 for the second, 40 for the third. The shift stops
    // at 24, where 10 << 24 = 167772160 still fits an int.
    exchange.reply->setInt("needTicket", first ? 0 : kFirstPickPrice << std::min(picks, 24));
}

void kingGetReward(Exchange& exchange) {
    pick(exchange, true);
}

void kingReReward(Exchange& exchange) {
    pick(exchange, false);
}

void kingReset(Exchange& exchange) {
    KingAccount king(exchange);
    if (!king.trainingIds().empty()) {
        exchange.result = kTooManyTrainings;
        return;
    }
    // Priced before reset() raises the count: the first reset costs 0, the second 50, the third
    // 100. Rewards not yet drawn outlive the reset, but an open draw is closed and has to be
    // started again.
    exchange.reply->setInt("needTicket", king.resets() * kTicketsPerReset);
    king.reset();
}

}  // namespace

void addKingRules(RuleTable& rules) {
    rules[msg::KingMatchMain] = kingMain;
    rules[msg::KingMatchFight] = kingFight;
    rules[msg::KingMatchTrain] = kingTrain;
    rules[msg::KingMatchTrainQuick] = kingTrainQuick;
    rules[msg::KingMatchTrainEnd] = kingTrainEnd;
    rules[msg::KingMatchReward] = kingReward;
    rules[msg::KingMatchGetReward] = kingGetReward;
    rules[msg::KingMatchReReward] = kingReReward;
    rules[msg::KingMatchReset] = kingReset;
}

}  // namespace practice
