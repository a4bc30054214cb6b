/*
 * Runs a boss event whose state is derived from one list, the times of the account's fights. The
 * fight handler appends to that list; the boss's health, the total score and the seconds a fight
 * still runs are worked out from its length or its last entry, so nothing else has to be kept in
 * step. Joining answers wholly through notices queued in exchange.after, a fight uses both the
 * reply and the queue, and the boss's details go in the reply. The match report is JSON text built
 * by hand from a seed.
 */
#include "EliteRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Account.h"
#include "engine/core/Array.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/classic_boss.h"

namespace practice {

namespace {

constexpr long long kEventLength = 3600;
constexpr long long kFightLength = 30;  // the seconds a fight's report plays
constexpr int kBossId = 30;
constexpr int kNoSuchBoss = 10001;
constexpr int kBossHealth = 600000;
constexpr int kDamagePerFight = 23000;
constexpr int kBossClub = 10;
constexpr int kQuarters = 4;
constexpr int kStepsPerQuarter = 38;  // five steps a second over a 30-second fight

// Fights are appended as they happen, so the last entry is the newest; 0 stands for no fight yet.
long long lastFight(const Exchange& exchange) {
    const std::vector<int64_t>& fights = competeOf(exchange).eliteFights;
    return fights.empty() ? 0 : fights.back();
}

engine::Ref<Dictionary> boss(const Exchange& exchange) {
    const std::vector<int64_t>& fights = competeOf(exchange).eliteFights;
    auto d = Dictionary::create();
    d->setInt("bossId", kBossId);
    // 26 fights leave 600000 - 598000 = 2000, and the 27th takes it below zero, where max gives 0.
    // The product is unsigned because of size(), so the negative value appears only through the
    // conversion to long long, which relies on a 64-bit size_t.
    d->setInt("bossHP", std::max<long long>(0, kBossHealth - kDamagePerFight * fights.size()));
    return d;
}

void join(Exchange& exchange) {
    const long long fought = lastFight(exchange);
    // A fight begun at 1000 has 20 seconds left at 1010 and none at 1030. Later the value is
    // negative, hence the clamp for fightCD below.
    const long long running = fought > 0 ? fought + kFightLength - exchange.now : 0;
    auto answer = Dictionary::create();
    // Rounds down to the full hour: 7500 - 7500 % 3600 = 7200.
    answer->setInt("beginTime", exchange.now - exchange.now % kEventLength);
    answer->setInt("duration", kEventLength);
    answer->setInt("state", running > 0 ? 1 : 0);
    answer->setInt("fightCD", std::max(0LL, running));
    answer->setInt("buffId", 2);
    answer->setInt("buffLeftTime", 900);
    exchange.after.push_back({msg::ClassicCurrentBossNotify, boss(exchange)});
    auto card = Dictionary::create();
    card->setInt("cardId", 3);
    card->setInt("cardRefreshCD", 600);
    card->setText("cardAvailable", std::string(1, '\x01'));  // a flag byte, not a digit
    exchange.after.push_back({msg::ClassicManagerCardNotify, card});
    auto team = Dictionary::create();
    team->setInt("ranking", 2);
    team->set("crew", engine::Array::create());
    exchange.after.push_back({msg::ClassicTeamInfoNotify, team});
    exchange.after.push_back({msg::ClassicRoleClientJoinResult, answer});
}

void fight(Exchange& exchange) {
    std::vector<int64_t>& fights = competeOf(exchange).eliteFights;
    // Taken before the append, so it is the number of earlier fights: the seed of this report, and
    // one less than the fights in the total.
    const auto count = fights.size();
    fights.push_back(exchange.now);
    exchange.reply->setInt("curScore", kDamagePerFight / 100);
    // The second fight has count 1 and gives 2 * 23000 / 100 = 460, twice the curScore of 230.
    exchange.reply->setInt("totalScore", static_cast<long long>(count + 1) * kDamagePerFight / 100);
    auto report = Dictionary::create();
    report->setInt("reportType", 300);
    report->setInt("fresh", 1);
    report->setText("report", compactReport(exchange.now, kBossClub, static_cast<int>(count)));
    exchange.after.push_back({msg::BattleReport, report});
    // Built after the append, so the health sent already includes this fight's damage.
    exchange.after.push_back({msg::ClassicCurrentBossNotify, boss(exchange)});
}

// Changes no state. The answer and the effect are fixed except for the team id, which is passed on
// from the request.
void useCard(Exchange& exchange) {
    exchange.reply->setInt("cardId", 3);
    exchange.reply->setText("teamName", "银湾海燕");
    auto effect = Dictionary::create();
    effect->setInt("managerId", 1);
    effect->setInt("cardId", 3);
    effect->setInt("teamId", exchange.request.intValue("teamId"));
    effect->setText("managerName", "老经理");
    effect->setText("teamName", "星光球馆");
    effect->setText("targetName", "银湾海燕");
    exchange.after.push_back({msg::ClassicCardEffectNotify, effect});
}

}  // namespace

// The scores climb by a seeded pattern; every quarter's last step is the quarter's end.
std::string compactReport(long long beganAt, int opponentId, int seed) {
    std::string text = "{\"info\": {\"opponentId\": " + std::to_string(opponentId) +
                       ", \"managerOffAbility\": 1320, \"managerDefAbility\": 1285"
                       ", \"opponentOffAbility\": 1450, \"opponentDefAbility\": 1380"
                       ", \"timestamp\": " +
                       std::to_string(beganAt) + "}, \"Report\": [";
    // Declared outside the quarter loop, so the scores carry on from one quarter to the next.
    int a = 0, b = 0;
    for (int q = 0; q < kQuarters; ++q) {
        text += "{\"data\": [";
        for (int k = 0; k < kStepsPerQuarter; ++k) {
            // Seven shares no factor with ten, so ten steps in a row hit each roll once and give
            // both sides 7 points. With q and seed 0 the rolls start 0, 7, 4, 1: two points for A,
            // none, then two and two for B. Seeds ten apart give the same scores.
            const int roll = (k * 7 + q * 3 + seed) % 10;
            a += roll == 0 || roll == 3 ? 2 : roll == 6 ? 3 : 0;
            b += roll == 1 || roll == 4 ? 2 : roll == 8 ? 3 : 0;
            // Runs from 720 at k = 0 to exactly 0 at k = 37; dividing by the steps less one is
            // what makes the last step land on 0. Integer division puts k = 1 at 720 - 19 = 701.
            const int clock = 720 - k * 720 / (kStepsPerQuarter - 1);
            text += (k ? ", " : "") + std::string("{\"T\": ") + std::to_string(clock) +
                    ", \"A\": " + std::to_string(a) + ", \"B\": " + std::to_string(b) + "}";
        }
        text += "]}, ";
    }
    // Each quarter is written with a trailing comma, so this empty element is also what keeps the
    // array valid JSON.
    return text + "{}]}";  // the end element
}

// The boss up close: his health as the fights left it and the five players he fields.
void bossData(Exchange& exchange) {
    if (exchange.request.intValue("bossId") != kBossId) return void(exchange.result = kNoSuchBoss);
    exchange.reply->setInt("bossId", kBossId);
    exchange.reply->setInt("bossHP", boss(exchange)->intValue("bossHP"));
    exchange.reply->setInt("nextId", kBossId + 1);
    // The same two abilities that compactReport writes for the opponent; they are separate
    // literals and have to be changed together.
    exchange.reply->setInt("offAbility", 1450);
    exchange.reply->setInt("defAbility", 1380);
    exchange.reply->setInt("bossReward", 400000);
    auto players = engine::Array::create();
    const char* names[] = {"岩甲", "烈锤", "熔核", "灰烬", "赤焰"};
    for (int i = 0; i < 5; ++i) {
        auto player = Dictionary::create();
        player->setInt("npcId", 3001 + i);
        player->setText("npcLastName", names[i]);
        player->setInt("level", 70 + i);
        player->setInt("appraise", 1500 - 20 * i);
        players->add(player);
    }
    exchange.reply->set("players", players);
}

void addEliteRules(RuleTable& rules) {
    rules[msg::ClassicRoleJoin] = join;
    rules[msg::ClassicManagerFight] = fight;
    rules[msg::ClassicManagerUseCard] = useCard;
    rules[msg::ClassicBossData] = bossData;
}

}  // namespace practice
