#include "TrainingRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "engine/io/PropertyList.h"
#include "protocol/ids/players.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr std::array<const char*, 18> kAttributes = {
    "shotInside", "shotClose",    "shotMedium", "shot3Pt",   "freeThrow", "layUp",
    "dunk",       "standingDunk", "dribbling",  "pass",      "block",     "steal",
    "offRebound", "defRebound",   "speed",      "quickness", "strength",  "vertical"};
// The game's answers: no such player, a broken request, below the saved value, above the
// current limit, too few training points.
constexpr uint16_t kNoSuchPlayer = 10701, kBroken = 2, kBelowSaved = 10702, kAboveLimit = 10703,
                   kShortOfPoints = 10704;
// A trained value is kept as type x kTypeStep + value; values only rise, so the largest
// mark of a type is its value now.
constexpr int64_t kTypeStep = 100000;
constexpr const char* kSpent = "training points spent";
constexpr const char* kSold = "sold players";

Rule listRule = nullptr, singleRule = nullptr;

std::string trainedName(int64_t playerId) {
    return "trained " + std::to_string(playerId);
}

// The game's own templates: the limits a player may reach.
const Dictionary* templates() {
    static const Ref<Dictionary> table = engine::PropertyList::readDictionary(
        TIPOFF_PRACTICE_DATA "/../tables/player_npc_info.plist");
    return table;
}

std::optional<int> trainedValue(const std::set<int64_t>& marks, int type) {
    std::optional<int> value;
    for (int64_t mark : marks)
        if (mark / kTypeStep == type) value = static_cast<int>(mark % kTypeStep);
    return value;
}

void showTrained(const Exchange& e, Dictionary& player) {
    const auto marks = e.state.marks(e.session.token, trainedName(player.int64Value("playerId")));
    for (std::size_t i = 0; i < kAttributes.size(); ++i)
        if (auto value = trainedValue(marks, static_cast<int>(i + 1)))
            player.setInt(kAttributes[i], *value);
}

int64_t spent(const Exchange& e) {
    const auto marks = e.state.marks(e.session.token, kSpent);
    return marks.empty() ? 0 : *marks.rbegin();
}

void showAllTrained(Exchange& e) {
    for (const char* group : {"players", "managerPlayer"})
        for (Dictionary& player : engine::dictionariesOf(e.reply->array(group)))
            showTrained(e, player);
}

void listPlayers(Exchange& e) {
    if (listRule) listRule(e);
    showAllTrained(e);
}

void singlePlayer(Exchange& e) {
    if (singleRule) singleRule(e);
    showAllTrained(e);
}

int64_t pointsLeft(const Exchange& e) {
    return std::max<int64_t>(0, walletOf(e).trainPoint);
}

Ref<Dictionary> ownPlayer(const Exchange& e, int64_t playerId) {
    const std::string* fields = e.data ? e.data->fields(msg::PlayerList) : nullptr;
    auto list = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    for (const char* group : {"players", "managerPlayer"})
        for (Dictionary& player : engine::dictionariesOf(list ? list->array(group) : nullptr))
            if (player.int64Value("playerId") == playerId) return Ref<Dictionary>(&player);
    return nullptr;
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
    std::set<int64_t> marks;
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
        if (total > saved) plan.marks.insert(type * kTypeStep + total);
    }
    return 0;
}

void train(Exchange& e) {
    const int64_t id = e.request.int64Value("playerId");
    Ref<Dictionary> player = ownPlayer(e, id);
    const Dictionary* table = templates();
    const Dictionary* row =
        player && table ? table->dict(std::to_string(player->int64Value("npcId"))) : nullptr;
    if (!row || e.state.marks(e.session.token, kSold).count(id))
        return void(e.result = kNoSuchPlayer);
    showTrained(e, *player);
    Plan plan;
    if (const uint16_t refusal = planOf(e, *player, *row, plan)) return void(e.result = refusal);
    const int64_t left = pointsLeft(e);
    if (plan.cost > left) return void(e.result = kShortOfPoints);
    for (int64_t mark : plan.marks) e.state.addMark(e.session.token, trainedName(id), mark);
    if (plan.cost > 0) e.state.addMark(e.session.token, kSpent, spent(e) + plan.cost);
    e.reply->setInt("playerId", id);
    e.reply->setInt("trainPoint", left - plan.cost);
    e.reply->setInt("comprehensive", player->int64Value("comprehensive"));
}

}  // namespace

Wallet trainingRecord(Exchange& e) {
    return {.trainPoint = -spent(e)};
}

void addTrainingRules(RuleTable& rules) {
    listRule = rules[msg::PlayerList];
    singleRule = rules[msg::PlayerSingle];
    rules[msg::PlayerList] = listPlayers;
    rules[msg::PlayerSingle] = singlePlayer;
    rules[msg::PlayerTrainingPlayer] = train;
}

}  // namespace practice
