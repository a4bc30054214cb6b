// What the server's replies do to the tutorial, and what an account's end leaves of it.
#include "engine/core/Dictionary.h"
#include "game/hub/MainPanel.h"
#include "game/shell/MainScene.h"
#include "game/tutorial/GuideManager.h"
#include "game/tutorial/MaskLayer.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/gifts.h"
#include "protocol/ids/login.h"
#include "protocol/ids/missions.h"
#include "protocol/ids/players.h"

namespace game {

namespace {

struct Chapter {
    int checkpoint, stepId;
};
constexpr Chapter kChapters[] = {
    {9000, 12000},  {12004, 13000}, {13003, 15000}, {13004, 15000},
    {14003, 15000}, {15005, 16000}, {24000, 19000},
};
constexpr int kLastChapter = 20000;

}  // namespace

int GuideManager::chapterOf(int checkpoint) {
    for (const Chapter& chapter : kChapters)
        if (chapter.checkpoint == checkpoint) return chapter.stepId;
    return kLastChapter;
}

int GuideManager::Callback(int tag, engine::Dictionary* reply, int result) {
    if (result != 0) return 0;
    if (tag == msg::ListDailyMission) return onDailyMissions(), 0;
    if (!reply) return 0;
    if (tag == msg::PlayerGameData) onRoleData(*reply);
    if (tag == msg::PlayerList) onPlayerList(*reply);
    return 0;
}

// A running tutorial is not replaced by a later login's checkpoint.
void GuideManager::onRoleData(const engine::Dictionary& d) {
    if (isRunning()) return;
    guideStatus_ = d.intValue("isNewHand");
    if (guideStatus_ == 0) {
        if (MainPanel* hub = MainPanel::curMainPanel()) hub->openLeftRightBar();
        return;
    }
    playGuide(chapterOf(guideStatus_));
}

void GuideManager::onPlayerList(const engine::Dictionary& d) {
    const engine::Array* players = d.array("managerPlayer");
    if (const engine::Dictionary* first = players ? players->dictAt(0) : nullptr)
        suitVariant_ = first->intValue("suit1");
}

// Every mission list comes here once the mission screen has registered the driver; only
// one that arrives while a tutorial runs ends it.
void GuideManager::onDailyMissions() {
    if (!isRunning()) return;
    guideStatus_ = 0;
    releaseMarkedControl();
    stopWaiting();
    MaskLayer::killInstance();
    MainPanel* hub = MainPanel::curMainPanel();
    if (!hub) return;
    hub->openLeftRightBar();
    hub->updataMainInfo();
    hub->sendRequest({msg::GiftOnlineShow, engine::Dictionary::create()});
}

void GuideManager::resetForNextAccount() {
    guideStatus_ = 0;
    currentStep_ = 0;
    suitVariant_ = -1;
    openPanels_.clear();
    releaseMarkedControl();
    if (auto page = tipPanel_.lock()) page->removeFromParent();
    stopWaiting();
    if (MainScene* scene = MainScene::currentScene()) scene->cancelNextGuideStep();
    MaskLayer::killInstance();
}

}  // namespace game
