/*
 * Forwards the screen framework's questions to the game's singletons and to whichever main scene,
 * hub or team panel is current. It keeps no state of its own: each call looks its target up
 * afresh, so panels may come and go between calls. The scene and hub requests do nothing while
 * their target is absent.
 */
#include "game/shell/ShellScreenHost.h"

#include "engine/core/String.h"
#include "game/data/NotificationCenter.h"
#include "game/data/StaticGameData.h"
#include "game/hub/MainPanel.h"
#include "game/shell/MainScene.h"
#include "game/team/bag/InventoryInfoPanel.h"
#include "game/team/lineup/FormInfoPanel.h"
#include "game/tutorial/GuideManager.h"

namespace game {

engine::Node* ShellScreenHost::rootLayer() {
    // Before the main scene exists, windows go on the layer the base class chooses.
    if (auto* scene = MainScene::currentScene()) return scene;
    return ScreenHost::rootLayer();
}

const engine::Dictionary* ShellScreenHost::managerInfo() {
    return StaticGameData::sharedInstance()->getManagerInfo();
}

int64_t ShellScreenHost::serverTime() {
    return NotificationCenter::sharedInstance()->currentServerTime();
}

void ShellScreenHost::playMatchReport(const std::string& report, int64_t startTime) {
    // Without a main scene there is nowhere to replay the report, and it is dropped.
    if (auto* scene = MainScene::currentScene())
        scene->showWolrdClgReport(engine::String::create(report), startTime);
}

int ShellScreenHost::guideStatus() {
    return GuideManager::sharedInstance()->getGuideStatus();
}

void ShellScreenHost::registerPanel(ui::Panel* panel) {
    GuideManager::sharedInstance()->registerPanel(panel);
}

void ShellScreenHost::removePanel(ui::Panel* panel) {
    GuideManager::sharedInstance()->removePanel(panel);
}

void ShellScreenHost::finishOperatingControl(engine::Node* node) {
    GuideManager::sharedInstance()->finishOperatingControl(node);
}

// The guide manager is itself the protocol callback, so the listener is the same object the other
// guide calls go to.
ProtocolCallback* ShellScreenHost::guideListener() {
    return GuideManager::sharedInstance();
}

bool ShellScreenHost::isGuideControl(const engine::Node* node) {
    GuideManager* guide = GuideManager::sharedInstance();
    // The node is tested for null first, as a null node would otherwise equal an unset mark. A
    // mark counts just while the tutorial runs.
    return node && guide->isRunning() && guide->getMarkedControl() == node;
}

bool ShellScreenHost::guideHoldsPlay() {
    return GuideManager::sharedInstance()->holdsPlay();
}

void ShellScreenHost::replayPreviousGuideStep() {
    GuideManager* guide = GuideManager::sharedInstance();
    // Counts back from the step the guide is on: at step 7 this plays step 6.
    guide->playStep(guide->getCurrentStep() - 1);
}

ProtocolCallback* ShellScreenHost::hubListener() {
    // Null while no hub is open, so the caller has to check before using it.
    return MainPanel::curMainPanel();
}

void ShellScreenHost::refreshHubTopBar() {
    // The hub is looked up and tested in one go here and in the next two methods, since these
    // requests can come while another screen has taken its place.
    if (auto* hub = MainPanel::curMainPanel()) hub->updataMainInfo();
}

void ShellScreenHost::refreshHubCoolDowns() {
    if (auto* hub = MainPanel::curMainPanel()) hub->updateLeftBarInfo();
}

void ShellScreenHost::joinLeagueMatch() {
    if (auto* hub = MainPanel::curMainPanel()) hub->onLeagueMatch();
}

}  // namespace game

namespace game {

// This and the inventory's listener below follow the panel that is current at the moment of the
// call, so the result should be asked for anew and not kept.
ProtocolCallback* ShellScreenHost::formationScreen() {
    return FormInfoPanel::curFormInfoPanel();
}

ProtocolCallback* ShellScreenHost::inventoryScreen() {
    return InventoryInfoPanel::curInventoryInfoPanel();
}

}  // namespace game
