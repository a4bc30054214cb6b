#include "TrainingRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "PlayersRules.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "engine/io/PropertyList.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr std::array<const char*, 18> kAttributes = {
    "shotInside", "shotClose",    "shotMedium", "shot3Pt",   "freeThrow", "layUp",
    "dunk",       "standingDunk", "dribbling",  "pass",      "block",     "steal",
    "offRebound", "defRebound",   "speed",      "quickness", "strength",  "vertical"};
// The game's answers: a broken request, below the saved value, above the current limit,
// too few training points.
constexpr uint16_t kBroken = 2, kBelowSaved = 10702, kAboveLimit = 10703, kShortOfPoints = 10704;

// The game's own templates: the limits a player may reach.
const Dictionary* templates() {
    static const Ref<Dictionary> table = engine::PropertyList::readDictionary(
        TIPOFF_PRACTICE_DATA "/../tables/player_npc_info.plist");
    return table;
}

}  // namespace

void showTraining(const Exchange& e, Dictionary& player) {
    const auto& trained = clubOf(e).squad.trained;
    const auto found = trained.find(player.int64Value("playerId"));
    if (found == trained.end()) return;
    for (const auto& [type, value] : found->second)
        player.setInt(kAttributes[static_cast<std::size_t>(type - 1)], value);
}

namespace {

int64_t pointsLeft(const Exchange& e) {
    return std::max<int64_t>(0, walletOf(e).trainPoint);
}

// The club's player as the list shows him (his excitation sets his limits), one signed here
// among them; none sold.
Ref<Dictionary> ownPlayer(const Exchange& e, int64_t playerId) {
    return clubPlayerAsShown(e, static_cast<int>(playerId));
}

// The game's price: per point by the value it raises, times the grade's multiplier.
int64_t cost(int from, int to, int grade) {
    static constexpr int kFrom[] = {0, 50, 100, 150, 200}, kPrice[] = {6, 12, 16, 24, 32};
    const int multiplier = grade == 5 ? 2 : grade == 6 ? 3 : grade == 7 ? 4 : grade == 8 ? 8 : 1;
    int64_t total = 0;
    for (int value = from; value < to; ++value) {
        int price = kPrice[0];
        for (std::size_t i = 0; i < std::size(kFrom); ++i)
            if (value >= kFrom[i]) price = kPrice[i];
        total += price;
    }
    return total * multiplier;
}

// What the player may reach now: his template's value times his excitation, rounded.
int reachable(const Dictionary& row, const Dictionary& player, const char* attribute) {
    const float share = static_cast<float>(player.intValue("exciting")) / 100.0f;
    return static_cast<int>(std::llrint(static_cast<float>(row.intValue(attribute)) * share));
}

struct Plan {
    int64_t cost = 0;
    std::map<int, int> values;  // the raised attributes, by type
};

// The save's totals against the player as he stands; the refusal when one is impossible.
uint16_t planOf(const Exchange& e, const Dictionary& player, const Dictionary& row, Plan& plan) {
    std::set<int> seen;
    for (const Dictionary& node : engine::dictionariesOf(e.request.array("trainingNodes"))) {
        const int type = node.intValue("type"), total = node.intValue("num");
        if (type < 1 || type > static_cast<int>(kAttributes.size()) || !seen.insert(type).second)
            return kBroken;
        const char* attribute = kAttributes[static_cast<std::size_t>(type - 1)];
        const int saved = player.intValue(attribute);
        if (total < saved) return kBelowSaved;
        if (total > std::max(saved, reachable(row, player, attribute))) return kAboveLimit;
        plan.cost += cost(saved, total, player.intValue("appraise"));
        if (total > saved) plan.values[type] = total;
    }
    return 0;
}

void train(Exchange& e) {
    const int64_t id = e.request.int64Value("playerId");
    Ref<Dictionary> player = ownPlayer(e, id);
    const Dictionary* table = templates();
    const Dictionary* row =
        player && table ? table->dict(std::to_string(player->int64Value("npcId"))) : nullptr;
    if (!row) return void(e.result = kNotAClubPlayer);
    Plan plan;
    if (const uint16_t refusal = planOf(e, *player, *row, plan)) return void(e.result = refusal);
    const int64_t left = pointsLeft(e);
    if (plan.cost > left) return void(e.result = kShortOfPoints);
    for (const auto& [type, value] : plan.values) clubOf(e).squad.trained[id][type] = value;
    changeFigures(e, {.trainPoint = -plan.cost});
    e.reply->setInt("playerId", id);
    e.reply->setInt("trainPoint", left - plan.cost);
    e.reply->setInt("comprehensive", player->int64Value("comprehensive"));
}

}  // namespace

void addTrainingRules(RuleTable& rules) {
    rules[msg::PlayerTrainingPlayer] = train;
}

}  // namespace practice
