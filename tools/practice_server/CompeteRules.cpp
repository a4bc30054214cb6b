#include "CompeteRules.h"

#include <algorithm>

#include <cstdint>
#include <set>
#include <string>

#include "ReportGenerator.h"
#include "ReportRules.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Dictionary;

constexpr int kArenaCoolDown = 600;
constexpr int kTeamsPerStage = 3;
// The stages a club can ask for; one beyond them is the last one.
constexpr int kLastStage = 1000;
constexpr int kWorldReportType = 1;
constexpr int kTrainPointsPerWin = 25;

// Each account remembers its own play, as marks: the times of its arena fights and of its
// cool-down clears, the award types it claimed, the world challenge clubs it beat.
constexpr const char* kFights = "arena fights";
constexpr const char* kClears = "arena cool-down clears";
constexpr const char* kAwards = "arena awards";
constexpr const char* kBeaten = "world challenge beaten";

std::set<int64_t> marks(const Exchange& exchange, const char* name) {
    return exchange.state.marks(exchange.session.token, name);
}

void mark(Exchange& exchange, const char* name, int64_t value) {
    exchange.state.addMark(exchange.session.token, name, value);
}

int64_t latest(const std::set<int64_t>& times) {
    return times.empty() ? 0 : *times.rbegin();
}

engine::Ref<Dictionary> coolDown(long long seconds) {
    auto buffer = Dictionary::create();
    buffer->setInt("buffersId", 1);
    buffer->setInt("overTime", seconds);
    return buffer;
}

engine::Ref<engine::Array> oneElement(engine::Ref<Dictionary> element) {
    auto list = engine::Array::create();
    list->add(std::move(element));
    return list;
}

// The last fight's cool-down, unless it was cleared since.
void arenaLogin(Exchange& exchange) {
    const int64_t fought = latest(marks(exchange, kFights));
    if (fought == 0) return;
    const int64_t left =
        latest(marks(exchange, kClears)) >= fought ? 0 : fought + kArenaCoolDown - exchange.now;
    exchange.reply->set("buffers", left > 0 ? oneElement(coolDown(left)) : engine::Array::create());
}

void arenaFight(Exchange& exchange) {
    mark(exchange, kFights, exchange.now);
    auto report = Dictionary::create();
    report->setInt("fightId", exchange.request.intValue("objectId"));
    report->set("buffers", oneElement(coolDown(kArenaCoolDown)));
    report->setInt("type", exchange.request.intValue("type"));
    report->setText("status", "1");
    exchange.after.push_back({msg::PushArenaReport, report});
}

void arenaClearCoolDown(Exchange& exchange) {
    mark(exchange, kClears, exchange.now);
}

void arenaAward(Exchange& exchange) {
    mark(exchange, kAwards, exchange.request.intValue("type"));
}

void arenaAwardList(Exchange& exchange) {
    const std::set<int64_t> claimed = marks(exchange, kAwards);
    for (Dictionary& award : engine::dictionariesOf(exchange.reply->array("awardList")))
        if (claimed.count(award.intValue("type"))) award.setInt("isGet", 1);
}

bool beaten(const Exchange& exchange, int team) {
    return marks(exchange, kBeaten).count(team) > 0;
}

// The stage the club has reached is the data files'; those before it are beaten, in it the
// clubs the files or play beat, after it none.
void challengeList(Exchange& exchange) {
    const int reached = exchange.reply->intValue("challengeId");
    const int asked = exchange.request.intValue("challengeId");
    const int stage = std::clamp(asked >= 1 ? asked : reached, 1, kLastStage);
    auto teams = engine::Array::create();
    bool allBeaten = true;
    for (int i = 0; i < kTeamsPerStage; ++i) {
        const int id = (stage - 1) * kTeamsPerStage + i + 1;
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

// The manager's club as the role data names it, so that a fight shows the player's own club.
std::string ownClub(const Exchange& exchange) {
    const std::string* fields =
        exchange.data ? exchange.data->fields(msg::PlayerGameData) : nullptr;
    auto data = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    return data ? data->text("teamName") : std::string();
}

void challengeFight(Exchange& exchange) {
    const int team = exchange.request.intValue("teamId");
    mark(exchange, kBeaten, team);
    const std::string name = "world-" + std::to_string(team);
    auto report = Dictionary::create();
    report->setInt("reportType", kWorldReportType);
    report->setText("reportName", name);
    const MatchSides sides{ownClub(exchange), team};
    report->setText("report", generateReport(seedOfReportName(name), 0, sides));
    exchange.after.push_back({msg::BattleReport, report});
    auto reward = Dictionary::create();
    reward->setInt("teamId", team);
    reward->setInt("rewardTrainPoint", kTrainPointsPerWin);
    exchange.after.push_back({msg::PushChallengeFightReward, reward});
}

}  // namespace

void addCompeteRules(RuleTable& rules) {
    rules[msg::ArenaLogin] = arenaLogin;
    rules[msg::ArenaFight] = arenaFight;
    rules[msg::ArenaRemovecd] = arenaClearCoolDown;
    rules[msg::ArenaAward] = arenaAward;
    rules[msg::ArenaAwardList] = arenaAwardList;
    rules[msg::ChallengeList] = challengeList;
    rules[msg::ChallengeFight] = challengeFight;
}

}  // namespace practice
