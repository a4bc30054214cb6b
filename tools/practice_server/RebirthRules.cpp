#include "RebirthRules.h"

#include <algorithm>
#include <string>

#include "PlayersRules.h"
#include "engine/core/Array.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr int kRebirthGrade = 7, kTopGrade = 8;
// The answers to a player who may not be reborn at all, and to each unmet condition.
constexpr uint16_t kNotReborn = 30106, kTooWeak = 30101;
constexpr struct {
    const char* flag;
    uint16_t refusal;
} kFlags[] = {{"isPresent", 30105}, {"isTrain", 30103}, {"isSkillV3", 30104}, {"isEquip", 30106}};

bool wasReborn(const Exchange& e, int64_t playerId) {
    return clubOf(e).squad.reborn.count(playerId) > 0;
}

}  // namespace

void showRebirth(const Exchange& e, Dictionary& player) {
    const auto& reborn = clubOf(e).squad.reborn;
    const auto found = reborn.find(player.int64Value("playerId"));
    if (found == reborn.end()) return;
    if (found->second != 0) player.setInt("npcId", found->second);
    player.setInt("appraise", std::min(player.intValue("appraise") + 1, kTopGrade));
}

namespace {

bool generalRebirth(uint16_t id) {
    return id == msg::StarbackInfo || id == msg::StarbackConfirm || id == msg::StarbackStart;
}

int managerPlayerId(const Exchange& e) {
    Ref<Dictionary> list = dataReply(e, msg::PlayerList);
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
        dataReply(e, generalRebirth(e.id) ? msg::StarbackInfo : msg::StarbackInfoPlayer);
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
    clubOf(e).squad.reborn[id] = e.reply->int64Value("npcId");
    if (!generalRebirth(e.id)) e.reply->setInt("playerId", id);
}

}  // namespace

void addRebirthRules(RuleTable& rules) {
    for (uint16_t id : {msg::StarbackInfo, msg::StarbackInfoPlayer}) rules[id] = standing;
    for (uint16_t id : {msg::StarbackConfirm, msg::StarbackConfirmPlayer}) rules[id] = confirm;
    for (uint16_t id : {msg::StarbackStart, msg::StarbackStartPlayer}) rules[id] = start;
}

}  // namespace practice
