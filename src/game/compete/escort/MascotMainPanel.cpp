/*
 * Sets up and takes down the escort map and answers its buttons. The map listens for its standing
 * messages from init until its destructor. The speed-up and purchase buttons send a request and
 * change nothing themselves; the map follows when the reply or push reaches onSucceed. The filters
 * need no server: they switch the visibility of the balloon cards already on the layer.
 */
#include "game/compete/escort/MascotMainPanel.h"

#include "engine/core/TextNumber.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/DataDmc.h"
#include "game/shell/ScreenOpener.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/mascot_escort.h"
#include "ui/config/ControlConfigure.h"

namespace game {

namespace {

using engine::Dictionary;

// The map constructed last, which MascotChoosePanel looks up to start a run on it.
MascotMainPanel* current = nullptr;

// The pushes and replies the map hears for as long as it is open, whoever asked.
constexpr int kStandingMessages[] = {msg::SpeedUpNT, msg::ShipDoneNT, msg::BattleReport,
                                     msg::Rob,       msg::Reg,        msg::ShipEventNT};
constexpr const char* kRobLayout = "mascot_lv3_rob";
// The speed-ups the server knows: by half the run, and to its end.
constexpr int kHalfSpeedUp = 1, kFullSpeedUp = 2;

}  // namespace

// An empty id is never the player's own, even if the role's id were empty too; before the role
// data is there, the answer is false for any id.
bool isOwnManager(std::string_view managerId) {
    const Dictionary* role = DataDmc::curDataDmc()->getRoleInfo();
    return role && !managerId.empty() && role->text("managerId") == managerId;
}

int ownLevel() {
    const Dictionary* role = DataDmc::curDataDmc()->getRoleInfo();
    return role ? role->intValue("level") : 0;
}

MascotMainPanel* MascotMainPanel::curMascotMainPanel() {
    return current;
}

MascotMainPanel::MascotMainPanel() {
    current = this;
}

MascotMainPanel::~MascotMainPanel() {
    // takeRobbery may have left removeReport scheduled; it must not fire on a destroyed map.
    unscheduleAllSelectors();
    ConnectorProxy::Instance()->EraseCommand(this);
    // Leaves the pointer alone if a newer map has already taken it over.
    if (current == this) current = nullptr;
}

bool MascotMainPanel::init() {
    // msg::Reg is in the list because the start page sends that request on the map's behalf and
    // then closes. The destructor's EraseCommand is the counterpart of these calls.
    for (const int id : kStandingMessages) ConnectorProxy::Instance()->PushCommand(this, id, id);
    return PanelPage::init();
}

const engine::SelectorTable<MascotMainPanel> MascotMainPanel::selectors{
    {"onHideBlue", &MascotMainPanel::onHideBlue},
    {"onHideCantRob", &MascotMainPanel::onHideCantRob},
    {"onUnHideBlue", &MascotMainPanel::onUnHideBlue},
    {"onUnHideCantRob", &MascotMainPanel::onUnHideCantRob},
    {"onSpeedUpNT", &MascotMainPanel::onSpeedUpNT},
    {"onSpeedUp", &MascotMainPanel::onSpeedUp},
    {"onAddrun", &MascotMainPanel::onAddrun},
    {"onAddgrab", &MascotMainPanel::onAddgrab},
    {"onSelected", &MascotMainPanel::onSelected},
};

// Asks for the speed-up by half. The balloon changes its pace when msg::SpeedUpNT arrives and
// takeSpeedUp handles it.
void MascotMainPanel::onSpeedUp(engine::Control* sender) {
    auto fields = Dictionary::create();
    fields->setInt("speedUpType", kHalfSpeedUp);
    sendRequest({msg::SpeedUp, fields, engine::Ref(sender)});
}

// Sends the same msg::SpeedUp as onSpeedUp, with type 2 for the rest of the run; msg::SpeedUpNT is
// the server's push, not this request.
void MascotMainPanel::onSpeedUpNT(engine::Control* sender) {
    auto fields = Dictionary::create();
    fields->setInt("speedUpType", kFullSpeedUp);
    sendRequest({msg::SpeedUp, fields, engine::Ref(sender)});
}

// The reply adds 1 to "runLeft" through addToRoot, and effectOutside refreshes the hub's bar for
// it. onAddgrab works the same way for "grabLeft".
void MascotMainPanel::onAddrun(engine::Control* sender) {
    sendRequest({msg::AddMascotTimes, Dictionary::create(), engine::Ref(sender)});
}

void MascotMainPanel::onAddgrab(engine::Control* sender) {
    sendRequest({msg::AddRobTimes, Dictionary::create(), engine::Ref(sender)});
}

// The robbery's confirmation shows the balloon's own entry.
void MascotMainPanel::onSelected(engine::Control* sender) {
    const auto* config = ui::configureOf(sender);
    Dictionary* entry = config ? config->getDictValue() : nullptr;
    // A tap does nothing before the map has its root, or when the control carries no entry.
    if (!getRootDict() || !entry) return;
    // The new screen gets a copy as its root, so keys it sets there don't appear on the balloon's
    // entry.
    openScreenWithRoot(kRobLayout, engine::Ref<Dictionary>(entry->shallowCopy()));
}

// --- filters

void MascotMainPanel::showButton(int tag, bool visible) {
    if (engine::Node* button = getChildByTag(tag)) button->setVisible(visible);
}

// Sets the visibility of the cards whose entry has exactly this value under the key. Other cards
// keep their state, and children that are no cards or have no entry are skipped. Hidden cards stay
// on the layer, so showing them again needs no request.
void MascotMainPanel::filter(std::string_view key, int value, bool visible) {
    engine::Node* layer = balloonLayer();
    if (!layer) return;
    for (const auto& child : layer->children())
        if (auto* card = dynamic_cast<ui::CustomCard*>(child.get());
            card && card->getDict() && card->getDict()->intValue(key) == value)
            card->setVisible(visible);
}

// Mascot id 1 is the blue one. The hide and show buttons swap places, so the visible one tells
// which way the filter stands.
void MascotMainPanel::onHideBlue(engine::Control*) {
    filter("mascotId", 1, false);
    showButton(kShowBlue, true);
    showButton(kHideBlue, false);
}

void MascotMainPanel::onUnHideBlue(engine::Control*) {
    filter("mascotId", 1, true);
    showButton(kHideBlue, true);
    showButton(kShowBlue, false);
}

void MascotMainPanel::onHideCantRob(engine::Control*) {
    // Matches balloons robbed exactly 2 times; those at 0 or 1 stay visible.
    filter("robbedNum", 2, false);
    showButton(kShowCantRob, true);
    showButton(kHideCantRob, false);
}

void MascotMainPanel::onUnHideCantRob(engine::Control*) {
    filter("robbedNum", 2, true);
    showButton(kHideCantRob, true);
    showButton(kShowCantRob, false);
}

}  // namespace game
