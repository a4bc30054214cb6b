/*
 * Prices training points by bracket and grade, and builds the lists of attribute totals for a
 * save. The two cost functions share the bracket table and the multiplier, one for a single point
 * and the other for a whole run. Unsaved points live in the player's own "addition" table, which
 * enchantInfo adds to the saved values.
 */
#include "game/team/players/AttributeTraining.h"

#include <algorithm>
#include <string>

#include "engine/core/Array.h"
#include "engine/core/TextNumber.h"
#include "game/data/PlayerDetail.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

// The first value of each bracket and its base price; the last bracket has no end.
struct Bracket {
    int from;
    int price;
};
// Must stay in ascending order: nextPointCost keeps the last bracket it reaches, and
// trainPointCost ends a bracket where the next one begins.
constexpr Bracket kBrackets[] = {{0, 6}, {50, 12}, {100, 16}, {150, 24}, {200, 32}};

Ref<Dictionary> node(int type, int64_t total) {
    auto entry = Dictionary::create();
    entry->setInt("type", type);
    entry->setInt("num", total);
    return entry;
}

}  // namespace

int gradeMultiplier(int grade) {
    switch (grade) {
        case 5:
            return 2;
        case 6:
            return 3;
        case 7:
            return 4;
        case 8:
            return 8;
        default:
            return 1;
    }
}

int nextPointCost(int value, int grade) {
    int price = kBrackets[0].price;
    // The loop runs on through the table, so the highest bracket reached wins: value 120 at grade
    // 6 costs 16 * 3 = 48.
    for (const Bracket& bracket : kBrackets)
        if (value >= bracket.from) price = bracket.price;
    return price * gradeMultiplier(grade);
}

// Bracket by bracket: the part of the run [start, start + count) that falls in each.
int64_t trainPointCost(int count, int start, int grade) {
    if (count <= 0) return 0;
    // Added in 64 bits, as start + count may not fit an int.
    const int64_t end = static_cast<int64_t>(start) + count;
    int64_t cost = 0;
    // Ten points from 45 cover 45 to 55: five at 6 and five at 12 make 90, or 180 at grade 5.
    // Brackets outside the run have to <= from and add nothing.
    for (std::size_t i = 0; i < std::size(kBrackets); ++i) {
        const int64_t from = std::max<int64_t>(start, kBrackets[i].from);
        const int64_t to =
            i + 1 < std::size(kBrackets) ? std::min<int64_t>(end, kBrackets[i + 1].from) : end;
        if (to > from) cost += (to - from) * kBrackets[i].price;
    }
    return cost * gradeMultiplier(grade);
}

// Creates the table on first use, so a call may change the player; addedPoints reads without
// creating it and gives 0 instead.
Dictionary& additionsOf(Dictionary& player) {
    if (Dictionary* added = player.dict(kAdditionKey)) return *added;
    auto added = Dictionary::create();
    for (const char* attribute : kTrainedAttributes) added->setText(attribute, "0");
    player.set(kAdditionKey, added);
    return *added;
}

int addedPoints(const Dictionary& player, std::string_view attribute) {
    const Dictionary* added = player.dict(kAdditionKey);
    return added ? added->intValue(attribute) : 0;
}

int valueIn(const Dictionary& player, const char* table, std::string_view attribute) {
    const Dictionary* values = player.dict(table);
    return values ? values->intValue(attribute) : 0;
}

Ref<Dictionary> enchantInfo(Dictionary& player) {
    additionsOf(player);
    auto nodes = Array::create();
    int type = 0;
    // Types count from 1 in the order of kTrainedAttributes, so reordering that list changes what
    // a type number means in the request.
    for (const char* attribute : kTrainedAttributes)
        nodes->add(node(++type, static_cast<int64_t>(player.intValue(attribute)) +
                                    addedPoints(player, attribute)));
    if (!nodes->empty()) player.set(kTrainingNodesKey, nodes);
    return Ref<Dictionary>(&player);
}

Ref<Array> nodesAtCurrentMax(const Dictionary& player) {
    const Dictionary* now = player.dict("current_max");
    // An empty table counts as none, as it would otherwise give a list without real maxima.
    if (!now || now->empty()) return nullptr;
    auto nodes = Array::create();
    int type = 0;
    for (const char* attribute : kTrainedAttributes)
        nodes->add(node(++type, now->intValue(attribute)));
    return nodes;
}

}  // namespace game
