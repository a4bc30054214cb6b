/*
 * Plays the caddy window from the account's CaddyPart: captures, releases, scolding, the master
 * and bought hunts. A capture through caddyFight adds to the caddies and may set a master; the
 * other rules read or change that same part, so the lists, the state and the log agree. Names and
 * levels are not stored but looked up by id in the data files' target lists.
 */
#include "CaddyRules.h"

#include <algorithm>
#include <string>

#include "CaddyAccount.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/arena.h"

namespace practice {

namespace {

constexpr int kFreedomTickets = 20;
constexpr int kReleaseMoney = 5000, kReleasePoints = 20;
constexpr int kNotEnslaved = 1;

// A manager of the data files' target lists, by id; null for one they do not name.
Ref<Dictionary> knownManager(const Exchange& e, int64_t id) {
    // The first list that names the id wins. The data files are read, not the current reply, so a
    // caddy whom leaveOutCaddies drops from the reply still has his name.
    for (const auto& [reply, key] : {std::pair{msg::ArenaCompetitor, "competitorList"},
                                     {msg::ArenaShowLost, "lostList"},
                                     {msg::ArenaClassic, "competitorList"}}) {
        const std::string* fields = e.data ? e.data->fields(reply) : nullptr;
        const Ref<Dictionary> data =
            fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
        const Ref<Array> list(data ? data->array(key) : nullptr);
        for (Dictionary& manager : engine::dictionariesOf(list))
            if (manager.int64Value("managerId") == id) return Ref<Dictionary>(&manager);
    }
    return nullptr;
}

// Figures are derived from the id, so a caddy looks the same each time he is listed. Id 10 gets
// icon 10 % 8 + 1 = 3 and income 12000 + 3 * 1500 = 16500. An id that no target list names gets a
// made-up name and fixed figures.
Ref<Dictionary> caddyRow(const Exchange& e, const CaddyPart& s, int64_t id) {
    auto row = Dictionary::create();
    const Ref<Dictionary> known = knownManager(e, id);
    row->setInt("managerId", id);
    row->setText("managerName", known ? known->text("managerName") : "球童" + std::to_string(id));
    row->setText("icon", std::to_string(id % 8 + 1));
    row->setInt("level", known ? known->intValue("level") : 30);
    row->setInt("comprehensive", known ? known->intValue("comprehensive") : 800);
    row->setInt("allIncome", 12000 + id % 7 * 1500);
    row->setInt("remainTime", 20 * 3600);
    row->setInt("huntPoint", 30);
    row->setInt("huntMoney", 8000);
    const bool scolded = std::find(s.scolded.begin(), s.scolded.end(), id) != s.scolded.end();
    row->setInt("isScold", scolded ? 1 : 0);
    return row;
}

// The targets the manager does not hold already.
void leaveOutCaddies(Exchange& e, const char* key) {
    const CaddyPart& s = caddy::standingOf(e);
    // A new list is filled and then put in place of the old one, so nothing is removed from the
    // array being walked.
    auto kept = Array::create();
    for (Dictionary& target : engine::dictionariesOf(e.reply->array(key)))
        if (!caddy::holds(s, target.int64Value("managerId"))) kept->add(Ref<Dictionary>(&target));
    e.reply->set(key, kept);
}

void listCaddies(Exchange& e) {
    const CaddyPart& s = caddy::standingOf(e);
    auto caddies = Array::create();
    for (const int64_t id : s.caddies) caddies->add(caddyRow(e, s, id));
    e.reply->set("slaveList", caddies);
    e.reply->setInt("master", e.request.intValue("master"));
    e.reply->setInt("showType", e.request.intValue("showType"));
}

void release(Exchange& e) {
    const int64_t id = e.request.int64Value("objectId");
    std::erase(caddy::standingOf(e).caddies, id);
    e.reply->setInt("getManagerId", id);
    e.reply->setInt("getMoney", kReleaseMoney);
    e.reply->setInt("getPoint", kReleasePoints);
}

void interact(Exchange& e) {
    CaddyPart& s = caddy::standingOf(e);
    // Type 1 scolds the named caddy; any other type counts as pleasing the master. Scolding twice
    // adds the id twice, which changes nothing shown, since caddyRow only asks whether it is
    // present.
    if (e.request.intValue("type") == 1)
        s.scolded.push_back(e.request.int64Value("slaveId"));
    else
        s.pleasedMaster = true;
    e.reply->setInt("type", e.request.intValue("type"));
}

void showMaster(Exchange& e) {
    const CaddyPart& s = caddy::standingOf(e);
    const Ref<Dictionary> master = s.master ? knownManager(e, s.master) : nullptr;
    if (!master) {
        // Without a master, or with one the target lists do not name, the answer is an empty
        // dictionary, and the fields the reply held before are dropped.
        e.reply = Dictionary::create();
        return;
    }
    for (const char* key : {"managerId", "managerName", "level", "comprehensive"})
        e.reply->set(key, master->object(key));
    // The same formula as in caddyRow, so a manager has one icon both as master and as caddy.
    e.reply->setText("icon", std::to_string(s.master % 8 + 1));
    e.reply->setText("isInteract", s.pleasedMaster ? "1" : "0");
}

void showMyInfo(Exchange& e) {
    const CaddyPart& s = caddy::standingOf(e);
    e.reply->setInt("enslavedState", caddy::caddyState(s));
    e.reply->setInt("slaveCount", static_cast<int64_t>(s.caddies.size()));
    e.reply->setInt("buyHuntCount", s.huntsBought);
}

void buyFreedom(Exchange& e) {
    CaddyPart& s = caddy::standingOf(e);
    if (s.master == 0) {
        e.result = kNotEnslaved;
        return;
    }
    // Only the master goes; the caddies stay, so the state becomes 2 if any are held and 1
    // otherwise.
    s.master = 0;
    e.reply->setInt("ticket", kFreedomTickets);
}

void buyHunts(Exchange& e) {
    CaddyPart& s = caddy::standingOf(e);
    ++s.huntsBought;
    e.reply->setInt("buyHuntNums", s.huntsBought);
    // Adds all hunts bought so far, not just this one: a reply that starts at 5 shows 7 after the
    // second purchase. The starting number must therefore not include earlier purchases.
    e.reply->setInt("allHuntNums", e.reply->int64Value("allHuntNums") + s.huntsBought);
}

Ref<Dictionary> logLine(const std::string& message, long long at) {
    auto line = Dictionary::create();
    line->setText("message", message);
    line->setText("type", "2");
    line->setText("addTime", std::to_string(at));
    line->setText("reportUrl", "");
    return line;
}

}  // namespace

// Records a capture; a target of 0 or one already held changes nothing and sets no result code.
void caddyFight(Exchange& e) {
    const int64_t target = e.request.int64Value("objectId");
    CaddyPart& s = caddy::standingOf(e);
    if (target == 0 || caddy::holds(s, target)) return;
    // A free manager who captures someone else falls to kCaddyHunter, unless he holds the hunter.
    // So a first capture moves the state from 1 to 3, while capturing the hunter himself moves it
    // to 2 and prevents this for as long as he is held.
    const bool hunted = s.master == 0 && target != kCaddyHunter && !caddy::holds(s, kCaddyHunter);
    s.caddies.push_back(target);
    if (hunted) {
        s.master = kCaddyHunter;
        // A new master has not been pleased yet, whatever was done for an earlier one.
        s.pleasedMaster = false;
    }
}

// Written from the present standing, not from a history: a released caddy's line disappears, and
// every line bears the time of the request. An empty standing still gives one line saying so.
void showCaddyLog(Exchange& e) {
    const CaddyPart& s = caddy::standingOf(e);
    auto lines = Array::create();
    if (const Ref<Dictionary> master = s.master ? knownManager(e, s.master) : nullptr)
        lines->add(logLine(master->text("managerName") + "抓走了你，你成了他的球童", e.now));
    for (const int64_t id : s.caddies)
        lines->add(logLine("你抓获了" + caddyRow(e, s, id)->text("managerName"), e.now));
    if (lines->count() == 0) lines->add(logLine("暂无球童往来", e.now));
    e.reply->set("report", lines);
}

void showCaddyState(Exchange& e) {
    e.reply->setInt("enslavedState", caddy::caddyState(caddy::standingOf(e)));
}

// The three target lists share one filter and differ only in the reply's key. caddyFight,
// showCaddyLog and showCaddyState are not registered here, as other rules call them.
void addCaddyRules(RuleTable& rules) {
    rules[msg::ArenaShowSlave] = listCaddies;
    rules[msg::ArenaShowLost] = [](Exchange& e) { leaveOutCaddies(e, "lostList"); };
    rules[msg::ArenaCompetitor] = [](Exchange& e) { leaveOutCaddies(e, "competitorList"); };
    rules[msg::ArenaClassic] = [](Exchange& e) { leaveOutCaddies(e, "competitorList"); };
    rules[msg::ArenaFree] = release;
    rules[msg::ArenaInteract] = interact;
    rules[msg::ArenaShowMaster] = showMaster;
    rules[msg::ArenaShowMyInfo] = showMyInfo;
    rules[msg::ArenaFreedom] = buyFreedom;
    rules[msg::ArenaBuyHuntNums] = buyHunts;
}

}  // namespace practice
