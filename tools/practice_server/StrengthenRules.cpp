/*
 * Checks equipment requests against the account, the wallet and the tables, then records the
 * change and fills the reply. Strengthening and the two cool-down requests share one stored value,
 * coolDownEnd, from which the seconds left are worked out each time. Refusals set e.result and
 * return before anything is recorded or paid.
 */
#include "StrengthenRules.h"

#include <algorithm>
#include <string>

#include "BagAccount.h"
#include "EquipmentAccount.h"
#include "StrengthenAccount.h"
#include "engine/core/Array.h"
#include "protocol/ids/equipment.h"
#include "protocol/ids/items.h"
#include "protocol/ids/login.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr int64_t kCoolDownALevel = 600, kCoolDownLimit = 1800, kSecondsATicket = 60;
constexpr uint16_t kNoSuchPiece = 30316, kNoStep = 30308, kTooFewMaterials = 30311,
                   kAboveLevel = 30312, kCoolingDown = 30313;
int64_t coolDownLeft(const Exchange& e) {
    // An end already past counts as 0, so an old cool-down never shortens the next one.
    return std::max<int64_t>(equipment::accountOf(e).coolDownEnd - e.now, 0);
}

Ref<Dictionary> pieceOf(const Exchange& e, int64_t eid) {
    const equipment::Account& account = equipment::accountOf(e);
    const auto found = account.pieces.find(eid);
    return found == account.pieces.end() ? nullptr : found->second;
}

Ref<Dictionary> buffer(int64_t id, int64_t seconds) {
    auto entry = Dictionary::create();
    entry->setInt("buffersId", id);
    entry->setInt("overTime", seconds);
    return entry;
}

// The counting entry, then the one that blocks strengthening while it is not 0.
Ref<Array> coolDownBuffers(int64_t left) {
    auto buffers = Array::create();
    buffers->add(buffer(1, left));
    // The second entry stays 0 up to and including 1800 seconds: 1800 left gives 0, 2400 left
    // gives 2400. This is the same limit strengthen tests.
    buffers->add(buffer(2, left > kCoolDownLimit ? left : 0));
    return buffers;
}

void strengthen(Exchange& e) {
    const int64_t eid = e.request.int64Value("eid");
    Ref<Dictionary> piece = pieceOf(e, eid);
    if (!piece) return void(e.result = kNoSuchPiece);
    const int64_t level = piece->int64Value("strengthenLevel") + 1;
    const Dictionary* row = equipment::strengthenRow(level);
    // A level beyond the table and one that needs a higher manager level get the same refusal.
    if (!row || row->int64Value("equipLv") > dataReply(e, msg::PlayerGameData)->int64Value("level"))
        return void(e.result = kAboveLevel);
    const int64_t left = coolDownLeft(e);
    // Exactly 1800 still passes. Starting from 0, four quick rises leave 600, 1200, 1800 and 2400
    // seconds; a fifth is refused until 600 of them have gone by.
    if (left > kCoolDownLimit) return void(e.result = kCoolingDown);
    if (walletOf(e).money < row->int64Value("money")) return void(e.result = kShortOfMoney);
    equipment::record(e, equipment::Change::Strengthen, eid);
    // Adds to what was left before this rise: with 500 seconds left the new end is 1100 from now.
    equipment::accountOf(e).coolDownEnd = e.now + left + kCoolDownALevel;
    // No row follows the highest level, and nextMoney is then 0.
    const Dictionary* after = equipment::strengthenRow(level + 1);
    e.reply->setInt("eid", eid);
    e.reply->setInt("equipId", piece->int64Value("equipId"));
    e.reply->setInt("useMoney", row->int64Value("money"));
    e.reply->setInt("strengthenLevel", level);
    e.reply->setInt("strengthenValue", row->int64Value("addAttribute"));
    e.reply->set("buffers", coolDownBuffers(left + kCoolDownALevel));
    e.reply->setInt("nextMoney", after ? after->int64Value("money") : 0);
}

void coolDownInfo(Exchange& e) {
    const int64_t left = coolDownLeft(e);
    // Rounds up to started minutes: 61 seconds give 2, 60 give 1 and 0 gives 0. clearCoolDown must
    // round the same way, or the price shown would differ from the price taken.
    const int64_t minutes = (left + kSecondsATicket - 1) / kSecondsATicket;
    e.reply->setInt("minute", minutes);
    e.reply->setInt("ticket", minutes);
    e.reply->set("buffers", coolDownBuffers(left));
}

void clearCoolDown(Exchange& e) {
    const int64_t tickets = (coolDownLeft(e) + kSecondsATicket - 1) / kSecondsATicket;
    if (tickets > walletOf(e).ticket) return void(e.result = kShortOfTickets);
    changeFigures(e, {.ticket = -tickets});
    // Set only after the tickets are taken, as the price depends on the old end.
    equipment::accountOf(e).coolDownEnd = e.now;
}

void upStep(Exchange& e) {
    const int64_t eid = e.request.int64Value("eid");
    // This Ref keeps the old piece alive even when the account's entry is replaced by the new
    // kind, so needMoney below is still the price of this step.
    Ref<Dictionary> piece = pieceOf(e, eid);
    if (!piece) return void(e.result = kNoSuchPiece);
    const int64_t into = piece->int64Value("upgradeId");
    // The target kind must exist before materials or money are looked at; an upgradeId that names
    // none is refused.
    if (!equipment::kinds()->dict(std::to_string(into))) return void(e.result = kNoStep);
    const int64_t material = piece->int64Value("material1"), needed = piece->int64Value("number1");
    if (bag::held(e, material) < needed) return void(e.result = kTooFewMaterials);
    if (walletOf(e).money < piece->int64Value("needMoney")) return void(e.result = kShortOfMoney);
    equipment::record(e, equipment::Change::UpStep, eid);
    bag::change(e, material, -needed);
    e.reply->setInt("equipId", into);
    e.reply->setInt("useMoney", piece->int64Value("needMoney"));
    e.reply->set("items", Array::create());
}

// The design drawings, as the bag counts them.
void itemCount(Exchange& e) {
    bag::answerCount(e, "num", bag::held);
}

}  // namespace

void addStrengthenRules(RuleTable& rules) {
    rules[msg::EquipStrengthen] = strengthen;
    rules[msg::EquipStrengthenRemoveCdInfo] = coolDownInfo;
    rules[msg::EquipStrengthenRemoveCd] = clearCoolDown;
    rules[msg::EquipUpSteps] = upStep;
    rules[msg::ItemNum] = itemCount;
}

}  // namespace practice
