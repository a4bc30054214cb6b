// The arena's rules: a fight plays a match against the challenger and is followed by its
// report push, which starts a cool-down that the arena's data shows until it runs out or is
// cleared; the fight's line joins the log, whose replay plays the same match, and the
// standing counts it. A claimed award stays claimed.
#include <algorithm>
#include <set>
#include <string>

#include "Account.h"
#include "CaddyRules.h"
#include "ClubMatch.h"
#include "CompeteRules.h"
#include "LeagueRules.h"
#include "ReportGenerator.h"
#include "ReportRules.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/arena.h"

namespace practice {

namespace {

constexpr int kArenaCoolDown = 600;
constexpr int64_t kDaySeconds = 86400;
constexpr uint16_t kNoFightsLeft = 2;  // shown as the arena's cool-down refusal
// The fights of the arena's request by their type; the others are the caddy window's.
constexpr int kArenaFight = 1, kRescueFight = 3;

Ref<Dictionary> coolDown(long long seconds) {
    auto buffer = Dictionary::create();
    buffer->setInt("buffersId", 1);
    buffer->setInt("overTime", seconds);
    return buffer;
}

Ref<Array> oneElement(Ref<Dictionary> element) {
    auto list = Array::create();
    list->add(std::move(element));
    return list;
}

// The standing counts the fights played here: fewer left, the wins of the day and of all.
void showStanding(Exchange& e, const Account& account) {
    engine::Array* mine = e.reply->array("my");
    Dictionary* my = mine ? mine->dictAt(0) : nullptr;
    if (!my) return;
    int64_t fought = 0, won = 0, wonToday = 0;
    for (const ArenaFight& fight : account.arenaFights) {
        ++fought;
        won += fight.won;
        wonToday += fight.won && fight.time / kDaySeconds == e.now / kDaySeconds;
    }
    my->setInt("againstNums", std::max<int64_t>(0, my->int64Value("againstNums") - fought));
    my->setInt("win", my->int64Value("win") + won);
    my->setInt("dayWin", my->int64Value("dayWin") + wonToday);
}

// The last fight's cool-down, unless it was cleared since.
void arenaLogin(Exchange& e) {
    const Account* account = accountOf(e);
    if (!account || account->arenaFights.empty()) return;
    showStanding(e, *account);
    const int64_t fought = account->arenaFights.back().time;
    const int64_t left =
        account->compete.arena.lastClear >= fought ? 0 : fought + kArenaCoolDown - e.now;
    e.reply->set("buffers", left > 0 ? oneElement(coolDown(left)) : Array::create());
}

// The challenger as the arena lists him, or null.
Ref<Dictionary> challenger(const Exchange& e, int managerId) {
    const std::string* fields = e.data ? e.data->fields(msg::ArenaGetChallenger) : nullptr;
    const Ref<Dictionary> list = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    for (Dictionary& row : engine::dictionariesOf(list ? list->array("challengerList") : nullptr))
        if (row.intValue("managerId") == managerId) return Ref<Dictionary>(&row);
    return nullptr;
}

Ref<Dictionary> logLine(const std::string& message, long long time, const std::string& name) {
    auto line = Dictionary::create();
    line->setText("message", message);
    line->setText("type", "1");
    line->setText("addTime", std::to_string(time));
    line->setText("reportUrl", name);
    return line;
}

void arenaFight(Exchange& e) {
    Account* account = accountOf(e);
    const int opponent = e.request.intValue("objectId");
    const Ref<Dictionary> rival = challenger(e, opponent);
    if (!account || !rival) return void(e.result = kNoFightsLeft);
    const std::string name = "arena-" + std::to_string(opponent) + "-" +
                             std::to_string(account->arenaFights.size() + 1) + "-" +
                             std::to_string(e.now);
    MatchSides sides = clubSides(e);
    sides.opponentClub = rival->text("managerName");
    const PlayedReport played = playReport(seedOfReportName(name), sides);
    const bool won = played.score[0] > played.score[1];
    account->arenaFights.push_back({e.now, won});
    account->reports[name] = played.text;
    account->arenaLog->add(logLine((won ? "胜 " : "负 ") + rival->text("managerName") + " " +
                                       std::to_string(played.score[0]) + ":" +
                                       std::to_string(played.score[1]),
                                   e.now, name));
    auto report = Dictionary::create();
    report->setInt("fightId", opponent);
    report->set("buffers", oneElement(coolDown(kArenaCoolDown)));
    report->setInt("type", e.request.intValue("type"));
    report->setText("status", won ? "1" : "0");
    e.after.push_back({msg::PushArenaReport, report});
}

// The arena's log ("type" 1): the data files' lines, then the fights played here; else the
// caddies' log.
void arenaLog(Exchange& e) {
    if (e.request.text("type") != "1") return showCaddyLog(e);
    const Account* account = accountOf(e);
    Array* lines = e.reply->array("report");
    if (!account || !lines) return;
    for (const auto& line : *account->arenaLog) lines->add(line);
}

void fight(Exchange& e) {
    switch (e.request.intValue("type")) {
        case kArenaFight:
            return arenaFight(e);
        case kRescueFight:
            return rescueFight(e);
        default:
            return caddyFight(e);
    }
}

void arenaClearCoolDown(Exchange& e) {
    competeOf(e).arena.lastClear = e.now;
}

void arenaAward(Exchange& e) {
    competeOf(e).arena.awards.insert(e.request.intValue("type"));
}

void arenaAwardList(Exchange& e) {
    const std::set<int64_t>& claimed = competeOf(e).arena.awards;
    for (Dictionary& award : engine::dictionariesOf(e.reply->array("awardList")))
        if (claimed.count(award.intValue("type"))) award.setInt("isGet", 1);
}

}  // namespace

void addArenaRules(RuleTable& rules) {
    rules[msg::ArenaLogin] = arenaLogin;
    rules[msg::ArenaFight] = fight;
    rules[msg::ArenaGetReport] = arenaLog;
    rules[msg::ArenaRemovecd] = arenaClearCoolDown;
    rules[msg::ArenaAward] = arenaAward;
    rules[msg::ArenaAwardList] = arenaAwardList;
}

}  // namespace practice
