#include "game/team/equipment/EquipmentEnhance.h"

#include <cstdint>
#include <string>

#include "game/data/JsonData.h"
#include "game/hub/MainPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/equipment.h"
#include "protocol/ids/items.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kKindsTable = "equip_info";
constexpr const char* kItemsTable = "item_info";
// The next level's keys, each from its field of the next row.
constexpr std::pair<const char*, const char*> kNextLevel[] = {
    {"up_money", "money"}, {"up_equipLv", "equipLv"}, {"up_addAttribute", "addAttribute"}};
// The piece stepped up into: the key this page shows and the kind's field it comes from.
constexpr std::pair<const char*, const char*> kStepKind[] = {
    {"upg_addition1", "addition1"}, {"upg_equipName", "equipName"}, {"upg_equipIcon", "equipIcon"}};
// The cool-down's entries of the reply: the one counting down, the one that blocks.
constexpr std::size_t kCoolingEntry = 0, kBlockingEntry = 1;

void sendUnheard(int id, Ref<Dictionary> fields) {
    ConnectorProxy::Instance()->SendCommand(nullptr, id, fields ? fields : Dictionary::create(),
                                            id);
}

// Without a listener of its own: the equipment page hears the piece through its registrations,
// and so does this page while it is open.
void askForPiece(const Ref<Dictionary>& piece) {
    sendUnheard(msg::EquipGetUserList, piece);
    sendUnheard(msg::EquipGetUserSingle, piece);
}

const Dictionary* rowAt(const engine::Array* levels, int64_t level) {
    if (!levels || level < 0 || static_cast<std::size_t>(level) >= levels->count()) return nullptr;
    return levels->dictAt(static_cast<std::size_t>(level));
}

}  // namespace

void EquipmentEnhance::loadPageData() {
    if (!registered_) {
        for (const int id :
             {msg::ItemNum, msg::EquipUpSteps, msg::EquipStrengthen, msg::EquipGetUserSingle})
            ConnectorProxy::Instance()->PushCommand(this, id, id);
        registered_ = true;
    }
    _refresh_up_steps();
}

void EquipmentEnhance::_refresh_up_steps() {
    Dictionary* root = getRootDict();
    if (!root) return;
    if (root->int64Value("material1") != 0) {
        auto fields = Dictionary::create();
        fields->setText("itemInfoId", root->text("material1"));
        sendUnheard(msg::ItemNum, fields);
    }
    sendUnheard(msg::EquipStrengthenRemoveCdInfo, nullptr);
    lookUpTables();
    fillStrengthenRows(*root);
    fillUpStep(*root);
    reloadControls(root);
}

void EquipmentEnhance::_refresh_page_data() {
    if (Ref<Dictionary> root{getRootDict()}) askForPiece(root);
}

// A strengthened level, a step or a cleared cool-down changes the piece the equipment page
// shows and the money in the hub's top bar, also once this page has closed.
std::function<void()> EquipmentEnhance::effectOutside(int command) {
    const bool changesPiece = command == msg::EquipStrengthen || command == msg::EquipUpSteps;
    if (!changesPiece && command != msg::EquipStrengthenRemoveCd) return {};
    const Ref<Dictionary> piece =
        changesPiece && getRootDict() ? getRootDict()->shallowCopy() : nullptr;
    return [piece] {
        if (piece) askForPiece(piece);
        if (MainPanel* hub = MainPanel::curMainPanel()) hub->updataMainInfo();
    };
}

void EquipmentEnhance::lookUpTables() {
    if (tablesLookedUp_) return;
    JsonData* tables = JsonData::curDataJson();
    levels_ = Ref<engine::Array>(tables->array(kStrengthenTable));
    kinds_ = Ref<Dictionary>(tables->dictionary(kKindsTable));
    items_ = Ref<Dictionary>(tables->dictionary(kItemsTable));
    tablesLookedUp_ = true;
}

// At the highest level "up_level" is 0 and the next level's keys of the level before go:
// nothing is left to pay.
void EquipmentEnhance::fillStrengthenRows(Dictionary& root) const {
    if (!levels_) return;
    const int64_t level = root.int64Value("strengthenLevel");
    if (const Dictionary* row = rowAt(levels_, level)) ui::appendOrUpdateDict(&root, row);
    const Dictionary* next = rowAt(levels_, level + 1);
    const bool complete =
        next && next->has("money") && next->has("equipLv") && next->has("addAttribute");
    if (!complete) {
        root.setInt("up_level", 0);
        for (const auto& [key, field] : kNextLevel) root.remove(key);
        return;
    }
    root.setInt("up_level", level + 1);
    for (const auto& [key, field] : kNextLevel) root.set(key, Ref(next->object(field)));
}

void EquipmentEnhance::fillUpStep(Dictionary& root) const {
    const Dictionary* kind = kinds_ ? kinds_->dict(root.text("upgradeId")) : nullptr;
    if (kind && kind->has("addition1"))
        for (const auto& [key, field] : kStepKind)
            if (kind->has(field)) root.set(key, Ref(kind->object(field)));
    const Dictionary* item = items_ ? items_->dict(root.text("material1")) : nullptr;
    if (item && item->has("itemInfoName"))
        root.set("itemInfoName", Ref(item->object("itemInfoName")));
}

void EquipmentEnhance::onSucceed(int tag, Dictionary* reply) {
    // A strengthening, a step and a clearing act outside the page (effectOutside); the
    // clearing's button asks for the cool-down again.
    switch (tag) {
        case msg::EquipGetUserSingle:
            onPiece(reply);
            break;
        case msg::ItemNum:
            onMaterialCount(reply);
            break;
        case msg::EquipStrengthenRemoveCdInfo:
            return PanelPage::onSucceed(tag, withCoolDown(reply));
        default:
            break;
    }
    PanelPage::onSucceed(tag, reply);
}

void EquipmentEnhance::onPiece(const Dictionary* reply) {
    Dictionary* root = getRootDict();
    if (!root || !reply) return;
    const int64_t eid = root->int64Value("eid");
    for (const Dictionary& piece : engine::dictionariesOf(reply->array("equipListInfos")))
        if (piece.int64Value("eid") == eid) {
            ui::appendOrUpdateDict(root, &piece);
            return _refresh_up_steps();
        }
}

void EquipmentEnhance::onMaterialCount(const Dictionary* reply) {
    Dictionary* root = getRootDict();
    if (!root || !reply || !root->has("number1")) return;
    if (reply->int64Value("itemInfoId") != root->int64Value("material1")) return;
    root->set("material1_num", Ref(reply->object("num")));
    reloadControls(root);
}

// The reply is every listener's: the page marks a copy of it.
Ref<Dictionary> EquipmentEnhance::withCoolDown(const Dictionary* reply) const {
    if (!reply) return nullptr;
    Ref<Dictionary> marked = reply->shallowCopy();
    const engine::Array* buffers = reply->array("buffers");
    const std::size_t count = buffers ? buffers->count() : 0;
    const Dictionary* cooling = count > kCoolingEntry ? buffers->dictAt(kCoolingEntry) : nullptr;
    const Dictionary* blocking = count > kBlockingEntry ? buffers->dictAt(kBlockingEntry) : nullptr;
    if (blocking && blocking->int64Value("overTime") != 0) {
        marked->set("overTime2", Ref(blocking->object("overTime")));
        marked->setText("overTime1", "0");
    } else if (cooling && cooling->has("overTime")) {
        marked->set("overTime1", Ref(cooling->object("overTime")));
        marked->setText("overTime2", "0");
    }
    return marked;
}

}  // namespace game
