/*
 * Derives what the king challenge windows show from server replies and static tables, without
 * touching a window. Callers fetch the tables once with loadedTables and pass them on;
 * currentFight finds the club to beat next, on which decorateMain and opponentDetail depend.
 * decorateMain and addTrainingProgress write into the dictionary they are given, so a shared reply
 * must be copied first, while opponentDetail and rewardItems copy the table rows themselves.
 */
#include "game/compete/king/KingLadder.h"

#include "game/data/JsonData.h"
#include "ui/config/DictionaryHelpers.h"

namespace game::king {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

// The fight types of the detail window.
constexpr const char* kBeatEarlierFirst = "1";
constexpr const char* kCanFight = "2";
constexpr const char* kBeaten = "3";
constexpr const char* kLevelTooLow = "4";

// A missing table is treated like a missing row, so callers test a single pointer.
const Dictionary* rowOf(const Dictionary* table, std::string_view id) {
    return table ? table->dict(id) : nullptr;
}

const Dictionary* rowOf(const Dictionary* table, int id) {
    // Rows are keyed by text: id 7 is looked up as "7".
    return rowOf(table, std::to_string(id));
}

std::string nameCn(const Dictionary* tactics, const std::string& id) {
    const Dictionary* row = rowOf(tactics, id);
    return row ? row->text("nameCn") : std::string();
}

// The item ids of a reward text, in order.
std::vector<std::string> rewardIds(std::string_view rewardGift) {
    std::vector<std::string> ids;
    if (rewardGift.empty()) return ids;
    // "12:3,15:1" gives "12" and "15"; the counts are dropped.
    for (std::string_view pair : ui::splitText(rewardGift, ","))
        ids.emplace_back(ui::splitText(pair, ":").front());
    return ids;
}

}  // namespace

Tables loadedTables() {
    const JsonData* tables = JsonData::curDataJson();
    // The pointers are borrowed from JsonData; Tables keeps nothing alive.
    return {tables->dictionary("king_match"), tables->dictionary("setting_tactics"),
            tables->dictionary("item_info")};
}

int currentFight(const Array* teams) {
    if (!teams || teams->empty()) return kNoOpponent;
    int counted = 0;
    for (std::size_t i = 0; i < teams->count(); ++i) {
        const Dictionary* team = teams->dictAt(i);
        if (!team) break;
        // With "isPass" 1, 1, 0 the third element's "kingMatchId" is returned, whatever follows
        // it.
        if (team->text("isPass") == "0") return team->intValue("kingMatchId");
        ++counted;
    }
    // Twelve beaten clubs with no further element give -1, since the list is too short to tell.
    // All 30 beaten gives 30, so the last club stays the current one.
    return counted == kOpponents ? kOpponents : kNoOpponent;
}

std::string teamName(const Dictionary* kingMatch, int id) {
    const Dictionary* row = rowOf(kingMatch, id);
    return row ? row->text("teamName") : std::string();
}

void decorateMain(Dictionary& reply, const Dictionary* kingMatch) {
    auto flag = Dictionary::create();
    flag->setText("kingData", "1");
    auto kingData = Array::create();
    kingData->add(flag);
    reply.set("kingData", kingData);
    const int highest = reply.intValue("kingMatchIdMax");
    // An id below 1 means no club: the highest reached then reads "无", while the running match
    // gets an empty name.
    reply.setText("kingMatchNameMax", highest < 1 ? "无" : teamName(kingMatch, highest));
    const int playing = reply.intValue("kingMatchFightId");
    reply.setText("kingMatchNameIng", playing < 1 ? std::string() : teamName(kingMatch, playing));
    const int current = currentFight(reply.array("kingMatchTeams"));
    reply.setInt("curFightId", current);
    reply.setText("curFightName", teamName(kingMatch, current));
}

Ref<Dictionary> opponentDetail(const Dictionary& row, int current, int managerLevel,
                               const Tables& tables) {
    Ref<Dictionary> detail = row.shallowCopy();  // the table's row stays as it is
    detail->setText("offnameCn", nameCn(tables.tactics, row.text("offTactic")));
    detail->setText("defnameCn", nameCn(tables.tactics, row.text("defTactic")));
    const int team = row.intValue("teamId");
    // The level is tested for the current club only, and before the plain match below, which would
    // otherwise offer the fight. With current 5 and a limit of 20, level 18 gives "4" and level 20
    // gives "2"; club 4 gives "3", and club 6 gives "1" with club 5's name. A current of -1 sends
    // every positive id to the last branch.
    if (team == current && managerLevel < row.intValue("levelLimit")) {
        detail->setText("fightType", kLevelTooLow);
        detail->setInt("pre_name", row.intValue("levelLimit"));
    } else if (team == current) {
        detail->setText("fightType", kCanFight);
    } else if (team < current) {
        detail->setText("fightType", kBeaten);
        detail->setText("pre_name", "");
    } else {
        detail->setText("fightType", kBeatEarlierFirst);
        detail->setText("pre_name", teamName(tables.kingMatch, team - 1));
    }
    return detail;
}

std::string giftList(std::string_view rewardGift, const Dictionary* items) {
    std::string text;
    for (const std::string& id : rewardIds(rewardGift))
        if (const Dictionary* item = rowOf(items, id)) text += item->text("itemInfoName") + "\n";
    return text;
}

Ref<Array> rewardItems(int opponent, const Tables& tables) {
    auto items = Array::create();
    const Dictionary* row = rowOf(tables.kingMatch, opponent);
    // An unknown opponent yields an empty list, not null.
    if (!row) return items;
    for (const std::string& id : rewardIds(row->text("rewardGift"))) {
        const Dictionary* item = rowOf(tables.items, id);
        if (!item) continue;
        Ref<Dictionary> copy = item->shallowCopy();
        copy->setInt("cost", 0);
        copy->setText("showType", "1");
        // Taken before the item is added, so it equals the item's index. Skipped ids leave no gap:
        // known, unknown, known gives 0 and 1.
        copy->setInt("itemPos", static_cast<int64_t>(items->count()));
        items->add(copy);
    }
    return items;
}

void addTrainingProgress(Dictionary& reply, const Dictionary* kingMatch) {
    const Array* ids = reply.array("kingMatchTrainIds");
    const int trained = reply.intValue("trainNums");
    // "trainNums" counts the finished clubs: 10 ids with 3 finished leave 7, the one in training
    // included. A missing list counts as 0 ids.
    reply.setInt("trainLeft", static_cast<int64_t>(ids ? ids->count() : 0) - trained);
    auto rows = Array::create();
    // The bound includes one row past the finished ones, for the club in training. With 3 of 10
    // finished there are four rows, numbered 1 to 4: three with result "1", the last with "0".
    // When all are finished, the list's length ends the loop and no "0" row appears.
    for (std::size_t i = 0; ids && i < ids->count() && static_cast<int>(i) <= trained; ++i) {
        // A missing element ends the list here, keeping the rows built so far.
        if (!ids->at(i)) break;
        auto row = Dictionary::create();
        row->setInt("nums", static_cast<int64_t>(i) + 1);
        row->setText("teamName", teamName(kingMatch, ids->intAt(i)));
        row->setText("result", static_cast<int>(i) == trained ? "0" : "1");
        rows->add(row);
    }
    reply.set("trainTeams", rows);
}

}  // namespace game::king
