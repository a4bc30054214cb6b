/*
 * Builds the root dictionary behind the tactics page, keeps its points in step with replies and
 * turns them into the lists a save sends. buildTacticsRoot comes first, since the other functions
 * that take a root rely on the keys and the two entry lists it sets up. applyPointList then writes
 * points and quarter marks into those entries, and currentPoints reads them back, also as the
 * baseline that pointsAbove subtracts. The dialog takes another path: chooseForDialog records the
 * tactic and its limits in the root, and pointsSpent reads the chosen "addId" back from it.
 */
#include "game/team/lineup/TacticsBook.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

// In id order, so id n has its text at n - 1; the first six belong to offence and must stay in
// front.
constexpr const char* kDescriptions[kAllTactics] = {
    "内线球员优先出手，适合有强力中锋或者大前锋的阵容。",
    "外线球员优先出手，适合有优秀小前锋和得分后卫的阵容。",
    "控球后卫专用战术，适合有实力突出的控球后卫的阵容。",
    "得分后卫专用战术，适合有实力突出的得分后卫的阵容。",
    "全队球员出手平均，适合场上球员能力平均的阵容。",
    "锋线球员优先出手，适合有优秀大前锋和小前锋的阵容。",
    "减少对方内线球员的进攻机会。",
    "减少对方外线球员的进攻机会。",
    "极大减少对方控卫的进攻机会。",
    "极大减少对方分位的进攻机会。",
    "不针对特定位置进行防守。",
    "减少对方大前与小前的进攻机会。",
};

// Entry i of the two lists together: offence 0 to 5, then defence.
Dictionary* entryAt(const Dictionary& root, int index) {
    const bool offence = index < kOffenceTactics;
    const Array* list = root.array(offence ? "tactics_off" : "tactics_def");
    // Defence starts again at 0 in its own list: index 7 is entry 1 of "tactics_def". An absent
    // list or too short a one gives null, which callers check for.
    const int at = offence ? index : index - kOffenceTactics;
    return list && static_cast<std::size_t>(at) < list->count()
               ? list->dictAt(static_cast<std::size_t>(at))
               : nullptr;
}

Ref<Dictionary> addInfo(int type, int point) {
    auto info = Dictionary::create();
    info->setInt("type", type);
    info->setInt("point", point);
    return info;
}

// Sets "pos1", "pos2" and so on, one per form, to "1" where that form uses the tactic. For id 8
// and forms whose "defTactic" is 8, 7 and 8, the marks are "1", "0" and "1". Without forms no mark
// is written.
void markQuarters(Dictionary& entry, int id, const Array* forms) {
    const char* key = id <= kOffenceTactics ? "offTactic" : "defTactic";
    const std::size_t count = forms ? forms->count() : 0;
    for (std::size_t j = 0; j < count; ++j) {
        const Dictionary* form = forms->dictAt(j);
        entry.setText("pos" + std::to_string(j + 1), form && form->intValue(key) == id ? "1" : "0");
    }
}

}  // namespace

// Any mode other than kDefenceMode gives the offence list.
const char* tacticsKey(int mode) {
    return mode == kDefenceMode ? "tactics_def" : "tactics_off";
}

Ref<Dictionary> buildTacticsRoot(Dictionary* table, Dictionary* lineup) {
    auto root = Dictionary::create();
    auto offence = Array::create(), defence = Array::create();
    for (int id = 1; id <= kAllTactics; ++id) {
        Dictionary* entry = table ? table->dict(std::to_string(id)) : nullptr;
        // An id the table lacks is left out of its list; without a table both lists stay empty.
        if (!entry) continue;
        entry->setText("desc", kDescriptions[id - 1]);
        (id <= kOffenceTactics ? offence : defence)->add(Ref<Dictionary>(entry));
    }
    root->set("tactics_off", offence);
    root->set("tactics_def", defence);
    root->setText("select", "1");
    root->setText("tab", "1");
    root->setText("curSection", lineup ? lineup->text("curSection") : std::string("0"));
    const Ref<Array> forms = ui::arrayForKey(lineup, "forms");
    // A line-up without forms still leaves an empty array here, so the root has the key either
    // way.
    root->set("forms", forms ? forms : Array::create());
    return root;
}

void applyPointList(Dictionary& root, Dictionary& reply) {
    root.setText("tacticPoint", reply.text("tacticPoint"));
    const Ref<Array> points = ui::arrayForKey(&reply, "tacticPointList");
    const Array* forms = root.array("forms");
    for (int i = 0; i < kAllTactics; ++i) {
        Dictionary* entry = entryAt(root, i);
        if (!entry) continue;
        // A reply with fewer points than tactics, or with none, sets the remaining tactics to 0
        // instead of keeping their old points.
        const bool known = points && static_cast<std::size_t>(i) < points->count();
        // A tactic holds 0 to 100 points, whatever a reply says.
        const int point = known ? points->intAt(static_cast<std::size_t>(i)) : 0;
        entry->setInt("point", std::clamp(point, 0, kTacticMaxPoint));
        markQuarters(*entry, i + 1, forms);
    }
    // Read after the loop, so that "curPoint" shows the new, clamped points of the first defence
    // tactic.
    const Dictionary* firstDefence = entryAt(root, kOffenceTactics);
    root.setText("curPoint", firstDefence ? firstDefence->text("point") : std::string("0"));
}

std::vector<int> currentPoints(const Dictionary& root) {
    std::vector<int> points;
    for (int i = 0; i < kAllTactics; ++i) {
        const Dictionary* entry = entryAt(root, i);
        points.push_back(entry ? entry->intValue("point") : 0);
    }
    return points;
}

// A tactic now at 45 with a baseline of 30 gives 15. Where the baseline is shorter than the list,
// the missing part counts as 0, so an empty baseline gives the full points.
Ref<Array> pointsAbove(const Dictionary& root, const std::vector<int>& baseline) {
    auto infos = Array::create();
    const std::vector<int> now = currentPoints(root);
    for (int i = 0; i < kAllTactics; ++i) {
        const int base = static_cast<std::size_t>(i) < baseline.size() ? baseline[i] : 0;
        infos->add(addInfo(i + 1, now[static_cast<std::size_t>(i)] - base));
    }
    return infos;
}

Ref<Array> pointsSpent(const Dictionary& root) {
    auto infos = Array::create();
    // The spent points are the fall in free points since "oldpoint": from 50 down to 38 gives 12
    // for the tactic in "addId". The clamp runs on 64 bits, before the value is narrowed to int.
    const int spent = static_cast<int>(std::clamp<int64_t>(
        root.int64Value("oldpoint") - root.int64Value("tacticPoint"), 0, kTacticMaxPoint));
    for (int type = 1; type <= kAllTactics; ++type)
        infos->add(addInfo(type, type == root.intValue("addId") ? spent : 0));
    return infos;
}

void chooseForDialog(Dictionary& root, const Dictionary& entry) {
    const int point =
        static_cast<int>(std::clamp<int64_t>(entry.int64Value("point"), 0, kTacticMaxPoint));
    // Both the tactic's cap and the free points limit the room. With 70 points and 50 free it is
    // 30, and the upper bound 100; with 10 free it is 10, and the bound 80. The outer max keeps a
    // negative free count from giving negative room.
    const int room = std::max(0, std::min(kTacticMaxPoint - point, root.intValue("tacticPoint")));
    root.setText("addName", entry.text("nameCn"));
    root.setText("addId", entry.text("tacticID"));
    root.setInt("addPoint", point);
    root.setInt("max_addPoint", room);
    root.setInt("addPointMax", point + room);
}

}  // namespace game
