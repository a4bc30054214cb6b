#include "StrengthenRules.h"

#include <algorithm>
#include <map>
#include <string>

#include "BagAccount.h"
#include "EquipmentAccount.h"
#include "StrengthenAccount.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/equipment.h"
#include "protocol/ids/items.h"
#include "protocol/ids/login.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using equipment::Change;

constexpr int64_t kCoolDownALevel = 600, kCoolDownLimit = 1800, kSecondsATicket = 60;
constexpr uint16_t kNoSuchPiece = 30316, kNoStep = 30308, kTooFewMaterials = 30311,
                   kAboveLevel = 30312, kCoolingDown = 30313, kTooFewTickets = 10439;
// The cool-down's end, and each clear's tickets (after its turn, so that none merge).
constexpr const char* kCoolDownEnd = "strengthen cool-down end";
constexpr const char* kClears = "strengthen cool-down clears";
constexpr int64_t kClearTurn = 1000000;
// The design drawings the club holds before any step: enough for a jersey, short for shoes.
const std::map<int64_t, int64_t> kDrawings = {{30000021, 3}, {30000022, 1}, {30000023, 3}};

Ref<Dictionary> managerData(const Exchange& e) {
    const std::string* fields = e.data ? e.data->fields(msg::PlayerGameData) : nullptr;
    Ref<Dictionary> manager = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    return manager ? manager : Dictionary::create();
}

int64_t coolDownLeft(const Exchange& e) {
    const auto ends = e.state.marks(e.session.token, kCoolDownEnd);
    return ends.empty() ? 0 : std::max<int64_t>(*ends.rbegin() - e.now, 0);
}

int64_t ticketsSpent(const Exchange& e) {
    int64_t spent = 0;
    for (const int64_t clear : e.state.marks(e.session.token, kClears)) spent += clear % kClearTurn;
    return spent;
}

int64_t owned(const Exchange& e, int64_t kind) {
    const auto start = kDrawings.find(kind);
    if (start == kDrawings.end()) return bag::held(e, kind);
    const auto changed = bag::changedCounts(e);
    const auto found = changed.find(kind);
    return start->second + (found == changed.end() ? 0 : found->second);
}

Ref<Dictionary> pieceOf(const Exchange& e, int64_t eid) {
    const equipment::Account account = equipment::accountOf(e);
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
    buffers->add(buffer(2, left > kCoolDownLimit ? left : 0));
    return buffers;
}

void strengthen(Exchange& e) {
    const int64_t eid = e.request.int64Value("eid");
    Ref<Dictionary> piece = pieceOf(e, eid);
    if (!piece) return void(e.result = kNoSuchPiece);
    const int64_t level = piece->int64Value("strengthenLevel") + 1;
    const Dictionary* row = equipment::strengthenRow(level);
    if (!row || row->int64Value("equipLv") > managerData(e)->int64Value("level"))
        return void(e.result = kAboveLevel);
    const int64_t left = coolDownLeft(e);
    if (left > kCoolDownLimit) return void(e.result = kCoolingDown);
    equipment::record(e, Change::Strengthen, eid);
    e.state.setOnlyMark(e.session.token, kCoolDownEnd, e.now + left + kCoolDownALevel);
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
    const int64_t minutes = (left + kSecondsATicket - 1) / kSecondsATicket;
    e.reply->setInt("minute", minutes);
    e.reply->setInt("ticket", minutes);
    e.reply->set("buffers", coolDownBuffers(left));
}

void clearCoolDown(Exchange& e) {
    const int64_t tickets = (coolDownLeft(e) + kSecondsATicket - 1) / kSecondsATicket;
    if (tickets > walletOf(e).ticket) return void(e.result = kTooFewTickets);
    const auto turn = static_cast<int64_t>(e.state.marks(e.session.token, kClears).size()) + 1;
    e.state.addMark(e.session.token, kClears, turn * kClearTurn + tickets);
    e.state.setOnlyMark(e.session.token, kCoolDownEnd, e.now);
}

void upStep(Exchange& e) {
    const int64_t eid = e.request.int64Value("eid");
    Ref<Dictionary> piece = pieceOf(e, eid);
    if (!piece) return void(e.result = kNoSuchPiece);
    const int64_t into = piece->int64Value("upgradeId");
    if (!equipment::kinds()->dict(std::to_string(into))) return void(e.result = kNoStep);
    const int64_t material = piece->int64Value("material1"), needed = piece->int64Value("number1");
    if (owned(e, material) < needed) return void(e.result = kTooFewMaterials);
    equipment::record(e, Change::UpStep, eid);
    bag::change(e, material, -needed);
    e.reply->setInt("equipId", into);
    e.reply->setInt("useMoney", piece->int64Value("needMoney"));
    e.reply->set("items", Array::create());
}

void itemCount(Exchange& e) {
    const int64_t kind = e.request.int64Value("itemInfoId");
    e.reply->setInt("itemInfoId", kind);
    e.reply->setInt("num", owned(e, kind));
}

}  // namespace

Wallet strengthenRecord(Exchange& e) {
    return {.ticket = -ticketsSpent(e)};
}

void addStrengthenRules(RuleTable& rules) {
    rules[msg::EquipStrengthen] = strengthen;
    rules[msg::EquipStrengthenRemoveCdInfo] = coolDownInfo;
    rules[msg::EquipStrengthenRemoveCd] = clearCoolDown;
    rules[msg::EquipUpSteps] = upStep;
    rules[msg::ItemNum] = itemCount;
}

}  // namespace practice
