/*
 * Works on dictionaries and texts only: it joins server replies with the static tables and derives
 * the values the elite instance pages show. An instance reply gets its team marks and sweep
 * totals, and hands back its reward texts, which the reward functions turn into item names or
 * rows. A sweep reply gets its time, price and log. Replies are changed in place, while table rows
 * are only read or copied.
 */
#include "game/compete/elite/EliteInstanceRules.h"

#include <algorithm>
#include <vector>

#include "game/data/JsonData.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/text/CBaseHtmlParser.h"

namespace game {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr int kNotBeaten = 0, kBeaten = 2;

const Dictionary* rowOf(const Dictionary* table, int64_t id) {
    return table ? table->dict(std::to_string(id)) : nullptr;
}

// The item ids of a reward text: the part before ":" of each piece between commas.
std::vector<std::string_view> itemIdsOf(std::string_view gift) {
    // The ids are views, not copies, so the text must outlive them. "101:2,102:1" gives 101 and
    // 102; the counts are dropped.
    std::vector<std::string_view> ids;
    const std::vector<std::string_view> pieces = ui::splitText(gift, ",");
    for (const std::string_view piece : pieces) ids.push_back(ui::splitText(piece, ":").front());
    return ids;
}

const Dictionary* itemRow(const Dictionary* items, std::string_view id) {
    return items && !id.empty() ? items->dict(std::string(id)) : nullptr;
}

// The icon doubles as the sign that the row is already merged, so a team that has one is left as
// it is. Team 10023 gets icon "23".
void addTeamRow(Dictionary& team, const EliteTables& tables) {
    if (team.has("teamIcon")) return;
    const int64_t id = team.int64Value("teamId");
    ui::appendOrUpdateDict(&team, rowOf(tables.teams, id));
    team.setText("teamIcon", std::to_string(id - kEliteTeamIconBase));
}

// An unknown id gives an empty name, so its log line still appears, with a blank in it.
std::string teamName(const Dictionary* teams, int64_t id) {
    const Dictionary* row = rowOf(teams, id);
    return row ? row->text("teamName") : std::string();
}

}  // namespace

// Before the tables exist all three pointers are null, which the row lookups here answer with no
// row.
EliteTables eliteTables() {
    JsonData* tables = JsonData::curDataJson();
    if (!tables) return {};
    return {tables->dictionary("super_challenges"), tables->dictionary("super_team_npc"),
            tables->dictionary("item_info")};
}

// Only the first unbeaten team, in reply order, is marked as next; beaten teams can be fought
// again. States 2, 2, 0, 0 give "mark" 0, 0, 1, 0 and "can_attack" 1, 1, 1, 0, with "trainCount" 2
// and "timeCost" 1200.
Ref<Array> decorateEliteInstance(Dictionary& reply, const EliteTables& tables) {
    ui::appendOrUpdateDict(&reply, rowOf(tables.instances, reply.int64Value("eliteId")));
    auto gifts = Array::create();
    const std::string eliteId = reply.has("eliteId") ? reply.text("eliteId") : "0";
    bool marked = false;
    int sweepable = 0;
    for (Dictionary& team : engine::dictionariesOf(reply.array("teams"))) {
        team.setText("eliteId", eliteId);
        addTeamRow(team, tables);
        const int state = team.intValue("state");
        const bool next = state == kNotBeaten && !marked;
        marked = marked || next;
        sweepable += state == kBeaten && !next;
        team.setText("mark", next ? "1" : "0");
        team.setText("can_attack", next || state == kBeaten ? "1" : "0");
        // Teams without a reward text add nothing, so an index here need not match the team's
        // index.
        if (team.has("rewardGift")) gifts->addText(team.text("rewardGift"));
    }
    reply.setInt("trainCount", sweepable);
    reply.setInt("timeCost", int64_t{sweepable} * kSecondsPerSweptTeam);
    return gifts;
}

std::string eliteRewardNames(std::string_view gift, const Dictionary* items) {
    std::string names;
    const std::vector<std::string_view> ids = itemIdsOf(gift);
    for (const std::string_view id : ids)
        if (const Dictionary* row = itemRow(items, id)) names += row->text("itemInfoName") + "\n";
    return names;
}

// An item named in several texts gets a row for each. The rows are copies, so setting a field on
// one leaves the item table unchanged.
Ref<Array> eliteRewardRows(const Array* gifts, const Dictionary* items) {
    auto rows = Array::create();
    for (const auto& gift : engine::itemsOf(gifts)) {
        const auto* text = dynamic_cast<const engine::String*>(gift.get());
        if (!text) continue;
        const std::vector<std::string_view> ids = itemIdsOf(text->text());
        for (const std::string_view id : ids)
            if (const Dictionary* row = itemRow(items, id)) rows->add(row->shallowCopy());
    }
    return rows;
}

// With start 1000, end 4000 and 600 per team, the sweep covers 5 teams. If 2 are finished at 2300,
// "timeLeft" is 1700 and "cost" is 3 * 2 = 6.
void decorateEliteSweep(Dictionary& reply, const Dictionary* teams, int64_t now) {
    const int64_t start = reply.int64Value("startTime"), end = reply.int64Value("endTime");
    const int64_t every = reply.int64Value("everyNeedTime");
    int64_t total = 0;
    if (start >= 1) {
        reply.setInt("timeLeft", std::max<int64_t>(0, end - now));
        total = every > 0 ? (end - start) / every : 0;  // no sweep without a time per team
    } else {
        reply.setInt("timeLeft", 0);
    }
    const int64_t finished = reply.int64Value("finishNums");
    // Nothing is charged for teams a server counts as finished beyond the sweep's length.
    reply.setInt("cost", std::max<int64_t>(0, total - finished) * kTicketsPerUnsweptTeam);
    const Array* ids = reply.array("eliteTrainIds");
    const std::size_t count = ids ? ids->count() : 0;
    std::string log;
    // Bounded by both numbers, since the finished count may exceed the ids sent.
    for (std::size_t i = 0; i < count && static_cast<int64_t>(i) < finished; ++i)
        log += "正在扫荡 " + teamName(teams, ids->intAt(i)) + "...\n已完成\n";
    // The team at index "finished" is the one being swept. Once all are finished there is none,
    // and the log ends with the last completed team.
    if (finished >= 0 && static_cast<std::size_t>(finished) < count)
        log +=
            "正在扫荡 " + teamName(teams, ids->intAt(static_cast<std::size_t>(finished))) + "...";
    reply.setText("log", log);
    const Array* gifts = reply.array("rewardGift");
    reply.setText("canGet", gifts && !gifts->empty() ? "1" : "0");
}

// Takes item dictionaries, unlike the functions above that read "id:count" texts.
std::string eliteGainsText(const Array* rewardGift) {
    std::string names;
    for (const Dictionary& item : engine::dictionariesOf(rewardGift)) {
        if (!names.empty()) names += ", ";
        names += item.text("itemInfoName");
    }
    CBaseHtmlParser::AbsoluteURL2Relativity(names);
    return "您获得了" + names;
}

}  // namespace game
