#include "CompeteRules.h"

#include <string>

#include "ReportGenerator.h"
#include "ReportRules.h"
#include "engine/core/Array.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Dictionary;

constexpr int kArenaCoolDown = 600;
constexpr int kTeamsPerStage = 3;
constexpr int kWorldReportType = 1;
constexpr int kTrainPointsPerWin = 25;

engine::Ref<engine::Array> oneElement(engine::Ref<Dictionary> element) {
    auto list = engine::Array::create();
    list->add(std::move(element));
    return list;
}

void arenaFight(Exchange& exchange) {
    auto buffer = Dictionary::create();
    buffer->setInt("buffersId", 1);
    buffer->setInt("overTime", kArenaCoolDown);
    auto report = Dictionary::create();
    report->setInt("fightId", exchange.request.intValue("objectId"));
    report->set("buffers", oneElement(buffer));
    report->setInt("type", exchange.request.intValue("type"));
    report->setText("status", "1");
    exchange.after.push_back({msg::PushArenaReport, report});
}

// The stage the club has reached is the data files'; those before it are beaten, in it the
// first club is, after it none.
void challengeList(Exchange& exchange) {
    const int reached = exchange.reply->intValue("challengeId");
    const int asked = exchange.request.intValue("challengeId");
    const int stage = asked >= 1 ? asked : reached;
    if (stage == reached) return;
    auto teams = engine::Array::create();
    for (int i = 0; i < kTeamsPerStage; ++i) {
        auto team = Dictionary::create();
        team->setInt("teamId", (stage - 1) * kTeamsPerStage + i + 1);
        team->setInt("isPass", stage < reached ? 1 : 0);
        teams->add(team);
    }
    exchange.reply->setInt("challengeId", stage);
    exchange.reply->set("challengeTeams", teams);
    exchange.reply->setInt("isPass", stage < reached ? 1 : 0);
}

void challengeFight(Exchange& exchange) {
    const int team = exchange.request.intValue("teamId");
    auto report = Dictionary::create();
    report->setInt("reportType", kWorldReportType);
    report->setText("reportName", "world-" + std::to_string(team));
    report->setText("report", generateReport(seedOfReportName("world-" + std::to_string(team))));
    exchange.after.push_back({msg::BattleReport, report});
    auto reward = Dictionary::create();
    reward->setInt("teamId", team);
    reward->setInt("rewardTrainPoint", kTrainPointsPerWin);
    exchange.after.push_back({msg::PushChallengeFightReward, reward});
}

}  // namespace

void addCompeteRules(RuleTable& rules) {
    rules[msg::ArenaFight] = arenaFight;
    rules[msg::ChallengeList] = challengeList;
    rules[msg::ChallengeFight] = challengeFight;
}

}  // namespace practice
