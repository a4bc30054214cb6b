/*
 * Answers the world challenge's list and fight requests from the data files' reply together with
 * what the account itself has beaten. challengeFight puts the team into the account's worldBeaten
 * set, and challengeList reads that set back through beaten, so a fight shows in the next list.
 * The two share nothing else. addCompeteRules enters them in the rule table under their message
 * ids.
 */
#include "CompeteRules.h"

#include <algorithm>

#include <cstdint>
#include <set>
#include <string>

#include "Account.h"
#include "ClubMatch.h"
#include "ReportGenerator.h"
#include "ReportRules.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/challenge.h"

namespace practice {

namespace {

constexpr int kTeamsPerStage = 3;
// The stages a club can ask for; one beyond them is the last one.
constexpr int kLastStage = 1000;
constexpr int kWorldReportType = 1;
constexpr int kTrainPointsPerWin = 25;

bool beaten(const Exchange& exchange, int team) {
    return competeOf(exchange).worldBeaten.contains(team);
}

// The stage the club has reached is the data files'; those before it are beaten, in it the
// clubs the files or play beat, after it none.
void challengeList(Exchange& exchange) {
    const int reached = exchange.reply->intValue("challengeId");
    const int asked = exchange.request.intValue("challengeId");
    // A request without a stage, or with one below 1, gets the reached stage; the clamp also holds
    // a reached stage of 0 at 1.
    const int stage = std::clamp(asked >= 1 ? asked : reached, 1, kLastStage);
    auto teams = engine::Array::create();
    bool allBeaten = true;
    for (int i = 0; i < kTeamsPerStage; ++i) {
        // Ids run on from stage to stage, three to each: stage 1 has 1 to 3, stage 4 has 10 to 12.
        const int id = (stage - 1) * kTeamsPerStage + i + 1;
        // The reply still holds the data files' clubs here, because the new list replaces them
        // after the loop. They describe the reached stage, so for another stage they are left
        // aside.
        const engine::Array* given = exchange.reply->array("challengeTeams");
        const Dictionary* known = given && stage == reached ? given->dictAt(i) : nullptr;
        const bool passed =
            stage < reached || beaten(exchange, id) || (known && known->intValue("isPass") != 0);
        auto team = Dictionary::create();
        team->setInt("teamId", id);
        team->setInt("isPass", passed ? 1 : 0);
        teams->add(team);
        allBeaten = allBeaten && passed;
    }
    exchange.reply->setInt("challengeId", stage);
    exchange.reply->set("challengeTeams", teams);
    exchange.reply->setInt("isPass", allBeaten ? 1 : 0);
}

void challengeFight(Exchange& exchange) {
    const int team = exchange.request.intValue("teamId");
    // A set, so beating the same club again changes nothing here, while worldFights below gets an
    // entry for every fight.
    competeOf(exchange).worldBeaten.insert(team);
    if (Account* account = accountOf(exchange)) account->worldFights.push_back(exchange.now);
    const std::string name = "world-" + std::to_string(team);
    auto report = Dictionary::create();
    report->setInt("reportType", kWorldReportType);
    report->setText("reportName", name);
    const MatchSides sides = clubSides(exchange, team);
    // The seed comes from the report's name, so a club's fights share one seed and differ through
    // the sides.
    report->setText("report", generateReport(seedOfReportName(name), 0, sides));
    exchange.after.push_back({msg::BattleReport, report});
    auto reward = Dictionary::create();
    reward->setInt("teamId", team);
    reward->setInt("rewardTrainPoint", kTrainPointsPerWin);
    // Queued behind the report, so the reward follows the match in the list of later messages.
    exchange.after.push_back({msg::PushChallengeFightReward, reward});
}

}  // namespace

void addCompeteRules(RuleTable& rules) {
    rules[msg::ChallengeList] = challengeList;
    rules[msg::ChallengeFight] = challengeFight;
}

}  // namespace practice
