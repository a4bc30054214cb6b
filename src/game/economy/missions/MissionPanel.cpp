/*
 * Gathers the main and daily mission replies in one root dictionary and keeps a single selection
 * across two lists. The answer with the main lists sends the request for the daily one, and each
 * reply is merged into the root, so neither wipes out the other. A collected reward starts the
 * whole load again. Missions get their table texts before the lists reload, and a cell is chosen
 * last.
 */
#include "game/economy/missions/MissionPanel.h"

#include "engine/core/Array.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/StaticGameData.h"
#include "game/economy/missions/MissionDetail.h"
#include "game/hub/MainPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/missions.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/ScreenHost.h"

namespace game {

namespace {

// The order sets which waiting reward is found first.
constexpr const char* kMainLists[] = {"m1", "m2", "m3"};
constexpr const char* kDailyList = "m4";

}  // namespace

MissionPanel::~MissionPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

// Null when the child is missing or is no list, so callers test the result.
ui::ListContainer* MissionPanel::list(int tag) const {
    return dynamic_cast<ui::ListContainer*>(getChildByTag(tag));
}

void MissionPanel::loadDetailForMission(engine::Dictionary* mission, engine::Dictionary* table) {
    game::loadDetailForMission(mission, table);
}

void MissionPanel::reloadRelatedControls(engine::Control* sender) {
    // Any sender but the main list, null included, clears the main list's selection.
    const int other = sender && sender->tag() == kMainList ? kOtherList : kMainList;
    if (ui::ListContainer* otherList = list(other)) otherList->cancelSelection();
    PanelPage::reloadRelatedControls(sender);
}

void MissionPanel::segmentedButtonAction(engine::Control* sender) {
    PanelPage::segmentedButtonAction(sender);
    ui::ListContainer* other = list(kOtherList);
    if (!sender || !other) return;
    // The key goes in before the reload, as it names the root array the list shows: tag 0 gives
    // "m4", any other tag "m3".
    other->setKey(sender->tag() == kDailySegment ? kDailyList : "m3");
    other->reloadData(getRootDict());
}

void MissionPanel::onSucceed(int tag, engine::Dictionary* reply) {
    if (tag == msg::RewardMission) {
        if (MainPanel* hub = MainPanel::curMainPanel()) hub->updataMainInfo();
        loadPageData();
    } else if (tag == msg::ListDailyMission) {
        onDailyMissions(reply);
    } else if (tag == getPageDataCommand()) {
        onMissionLists(reply);
    } else {
        PanelPage::onSucceed(tag, reply);
    }
}

void MissionPanel::onDailyMissions(engine::Dictionary* reply) {
    if (!reply) return;
    // The first reply becomes the root itself; later ones are merged into it, which keeps the main
    // lists.
    if (!getRootDict())
        setRootDict(reply);
    else
        ui::appendOrUpdateDict(getRootDict(), reply);
    for (engine::Dictionary& mission : engine::dictionariesOf(getRootDict()->array(kDailyList)))
        game::loadDetailForMission(&mission);
    reloadControls(getRootDict());
}

void MissionPanel::onMissionLists(engine::Dictionary* reply) {
    auto* proxy = ConnectorProxy::Instance();
    // The tutorial's listener is registered before the request goes out, so it is in place when
    // the answer comes.
    if (ProtocolCallback* guide = ui::ScreenHost::current().guideListener())
        proxy->PushCommand(guide, msg::ListDailyMission, msg::ListDailyMission);
    sendRequest({msg::ListDailyMission});
    if (!getRootDict()) setRootDict(engine::Dictionary::create());
    if (reply) ui::appendOrUpdateDict(getRootDict(), reply);
    // This also completes the mission texts, so it comes before the base class handles the reply.
    // The old selections are cleared in between, so that choose() sees only a selection made after
    // that.
    const Waiting waiting = firstWaitingReward();
    for (const int tag : {kMainList, kOtherList})
        if (ui::ListContainer* shown = list(tag)) shown->cancelSelection();
    PanelPage::onSucceed(getPageDataCommand(), reply);
    choose(waiting);
}

// Completes the main lists on the way. Only a mission that one of the lists shows counts:
// one chosen by its index in a list that shows another array would be some other mission.
MissionPanel::Waiting MissionPanel::firstWaitingReward() {
    const engine::Dictionary* table = StaticGameData::sharedInstance()->getMissionDetail();
    Waiting first;
    if (!table) return first;
    for (const char* name : kMainLists) {
        engine::Array* missions = getRootDict()->array(name);
        addMissionDetails(missions, *table);
        // If "m2" has a finished mission but no list shows "m2", and "m3" is shown with one at
        // index 1, the result is {"m3", 1}. Once a mission is found only this inner search stops;
        // the outer loop still completes the remaining lists.
        for (std::size_t i = 0; missions && first.index < 0 && i < missions->count(); ++i) {
            const engine::Dictionary* mission = missions->dictAt(i);
            if (mission && mission->intValue("isComplete") == 1 && listShowing(name))
                first = {name, static_cast<int>(i)};
        }
    }
    return first;
}

ui::ListContainer* MissionPanel::listShowing(const std::string& array) const {
    for (const int tag : {kMainList, kOtherList})
        if (ui::ListContainer* shown = list(tag); shown && shown->getKey() == array) return shown;
    return nullptr;
}

// Index -1 means no reward waits, and the main list's first cell is taken. Otherwise the waiting
// mission is selected only if neither list has a selection yet.
void MissionPanel::choose(const Waiting& waiting) {
    ui::ListContainer* main = list(kMainList);
    ui::ListContainer* other = list(kOtherList);
    if (waiting.index < 0) {
        // An empty list has no first cell to choose.
        if (main && main->getItems() && !main->getItems()->empty()) main->selectCellAtIndex(0);
        return;
    }
    const bool chosen =
        (main && main->selectedIndex() >= 0) || (other && other->selectedIndex() >= 0);
    if (ui::ListContainer* shown = listShowing(waiting.array); shown && !chosen)
        shown->selectCellAtIndex(waiting.index);
}

void MissionPanel::onGuide(engine::Control* sender) {
    const auto* config = ui::configureOf(sender);
    const engine::Dictionary* mission = config ? config->getDictValue() : nullptr;
    if (!mission) return;
    // Keeps the page alive through the jump, so that close() still has an object to work on.
    const engine::Ref<MissionPanel> keep(this);
    if (MainPanel* hub = MainPanel::curMainPanel())
        hub->missonGuide(mission->intValue("navigation"));
    close(false);
}

const engine::SelectorTable<MissionPanel> MissionPanel::selectors{
    {"gotoRelatedPanel", &MissionPanel::gotoRelatedPanel},
    {"onGuide", &MissionPanel::onGuide},
};

}  // namespace game
