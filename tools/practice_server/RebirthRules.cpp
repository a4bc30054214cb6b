#include "RebirthRules.h"

#include <algorithm>
#include <set>
#include <string>

#include "PlayersRules.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/players.h"
#include "protocol/ids/starback.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr const char* kReborn = "reborn players";
constexpr int kRebirthGrade = 7, kTopGrade = 8;
// The answers to a player who may not be reborn at all, and to each unmet condition.
constexpr uint16_t kNotReborn = 30106, kTooWeak = 30101;
constexpr struct {
    const char* flag;
    uint16_t refusal;
} kFlags[] = {{"isPresent", 30105}, {"isTrain", 30103}, {"isSkillV3", 30104}, {"isEquip", 30106}};

// The rules these extend, run first.
Rule listRule = nullptr, singleRule = nullptr;

std::string npcMark(int64_t playerId) {
    return "reborn npc of " + std::to_string(playerId);
}

bool wasReborn(const Exchange& e, int64_t playerId) {
    return e.state.marks(e.session.token, kReborn).count(playerId) > 0;
}

Ref<Dictionary> dataOf(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    Ref<Dictionary> parsed = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    return parsed ? parsed : Dictionary::create();
}

// A reborn player is his next grade's template.
void showReborn(const Exchange& e, Dictionary& player) {
    const int64_t id = player.int64Value("playerId");
    if (!wasReborn(e, id)) return;
    const std::set<int64_t> npc = e.state.marks(e.session.token, npcMark(id));
    if (!npc.empty()) player.setInt("npcId", *npc.begin());
    player.setInt("appraise", std::min(player.intValue("appraise") + 1, kTopGrade));
}

void showRebornIn(Exchange& e, const char* key) {
    for (Dictionary& player : engine::dictionariesOf(e.reply->array(key))) showReborn(e, player);
}

void listPlayers(Exchange& e) {
    if (listRule) listRule(e);
    showRebornIn(e, "players");
    showRebornIn(e, "managerPlayer");
}

void singlePlayer(Exchange& e) {
    if (singleRule) singleRule(e);
    showRebornIn(e, "players");
}

bool generalRebirth(uint16_t id) {
    return id == msg::StarbackInfo || id == msg::StarbackConfirm || id == msg::StarbackStart;
}

int managerPlayerId(const Exchange& e) {
    Ref<Dictionary> list = dataOf(e, msg::PlayerList);
    const engine::Array* managers = list->array("managerPlayer");
    const Dictionary* first = managers && !managers->empty() ? managers->dictAt(0) : nullptr;
    return first ? first->intValue("playerId") : 0;
}

// The player the request is about, while he may be reborn at all: the manager's own up to
// the rebirth grade for the general requests, a club player of that grade for the others.
Ref<Dictionary> candidate(const Exchange& e) {
    const bool general = generalRebirth(e.id);
    const int manager = managerPlayerId(e);
    const int id = general ? manager : e.request.intValue("playerId");
    Ref<Dictionary> player = clubPlayer(e, id);
    if (!player || wasReborn(e, id) || (!general && id == manager)) return nullptr;
    const int grade = player->intValue("appraise");
    return (general ? grade <= kRebirthGrade : grade == kRebirthGrade) ? player : nullptr;
}

Ref<Dictionary> standingOf(const Exchange& e, const Dictionary& player) {
    Ref<Dictionary> standing =
        dataOf(e, generalRebirth(e.id) ? msg::StarbackInfo : msg::StarbackInfoPlayer);
    standing->setInt("playerId", player.int64Value("playerId"));
    standing->setInt("nowComprehensive", player.int64Value("comprehensive"));
    return standing;
}

// The refusal of the first unmet condition, or 0.
uint16_t refusalOf(const Dictionary& standing) {
    if (standing.int64Value("nowComprehensive") < standing.int64Value("needComprehensive"))
        return kTooWeak;
    for (const auto& [flag, refusal] : kFlags)
        if (standing.intValue(flag) == 1) return refusal;
    return 0;
}

void standing(Exchange& e) {
    Ref<Dictionary> player = candidate(e);
    if (!player) return void(e.result = kNotReborn);
    e.reply = standingOf(e, *player);
}

// Confirmation and start are refused as the standing would refuse them.
Ref<Dictionary> allowed(Exchange& e) {
    Ref<Dictionary> player = candidate(e);
    e.result = player ? refusalOf(*standingOf(e, *player)) : kNotReborn;
    return e.result == 0 ? player : nullptr;
}

void confirm(Exchange& e) {
    allowed(e);
}

void start(Exchange& e) {
    Ref<Dictionary> player = allowed(e);
    if (!player) return;
    const int64_t id = player->int64Value("playerId");
    e.state.addMark(e.session.token, kReborn, id);
    e.state.addMark(e.session.token, npcMark(id), e.reply->int64Value("npcId"));
    if (!generalRebirth(e.id)) e.reply->setInt("playerId", id);
}

}  // namespace

void addRebirthRules(RuleTable& rules) {
    listRule = rules[msg::PlayerList];
    singleRule = rules[msg::PlayerSingle];
    rules[msg::PlayerList] = listPlayers;
    rules[msg::PlayerSingle] = singlePlayer;
    for (uint16_t id : {msg::StarbackInfo, msg::StarbackInfoPlayer}) rules[id] = standing;
    for (uint16_t id : {msg::StarbackConfirm, msg::StarbackConfirmPlayer}) rules[id] = confirm;
    for (uint16_t id : {msg::StarbackStart, msg::StarbackStartPlayer}) rules[id] = start;
}

}  // namespace practice
