/*
 * Drives the world challenge's stage page: moving between stages, choosing an opponent, starting a
 * fight and showing the buttons that fit the training state. Controls reach the handlers by name
 * through the selector table, and a handler checks the page's state before it sends a request. The
 * root dictionary holds the stage's data, from which a reload decides what is visible. Stamina
 * lives in the shared manager record instead, so it can be lowered without a page.
 */
#include "game/compete/world/WorldChallengePanel.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/TextNumber.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/StaticGameData.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/challenge.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace game {

namespace {

using engine::Dictionary;

// Set by the constructor and cleared by the destructor; the page does not own itself through it.
WorldChallengePanel* current = nullptr;

int managerStamina() {
    const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    return manager ? manager->intValue("stamina") : 0;
}

}  // namespace

// Both figures come from replies and may be anything 32 bits hold: the difference is taken
// in 64 bits, and a cost below nothing spends nothing.
void spendStamina(int amount) {
    Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    if (!manager) return;
    const int64_t left = manager->int64Value("stamina") - std::max(0, amount);
    manager->setInt("stamina", std::max<int64_t>(0, left));
}

// The returned function captures nothing of the page, so it can run after the page is destroyed.
// Stamina is lowered before the top bar is refreshed, so that the bar can show the new figure.
// Other commands get an empty function.
std::function<void()> WorldChallengePanel::effectOutside(int command) {
    if (command != msg::ChallengeFight && command != msg::ChallengeTrain) return {};
    return [] {
        ui::ScreenHost& host = ui::ScreenHost::current();
        host.refreshHubCoolDowns();
        spendStamina(1);
        host.refreshHubTopBar();
    };
}

WorldChallengePanel* WorldChallengePanel::curWorldChallengePanel() {
    return current;
}

WorldChallengePanel::WorldChallengePanel() {
    current = this;
}

WorldChallengePanel::~WorldChallengePanel() {
    unscheduleAllSelectors();
    ConnectorProxy::Instance()->EraseCommand(this);
    // A newer page may already have taken the pointer, and closing the older one must not clear
    // it.
    if (current == this) current = nullptr;
}

const engine::SelectorTable<WorldChallengePanel> WorldChallengePanel::selectors{
    {"loadPreviousStage", &WorldChallengePanel::loadPreviousStage},
    {"loadNextStage", &WorldChallengePanel::loadNextStage},
    {"fight", &WorldChallengePanel::fight},
    {"multiTimesTrain", &WorldChallengePanel::multiTimesTrain},
    {"increaseTrainTimes", &WorldChallengePanel::increaseTrainTimes},
    {"decreaseTrainTimes", &WorldChallengePanel::decreaseTrainTimes},
    {"increaseTrainTimesToMax", &WorldChallengePanel::increaseTrainTimesToMax},
    {"beginMultiTimesTrainning", &WorldChallengePanel::beginMultiTimesTrainning},
    {"finishTrainningRightNow", &WorldChallengePanel::finishTrainningRightNow},
    {"stopTrainning", &WorldChallengePanel::stopTrainning},
};

// Gives callers a root they can read without a null check, even before any stage data has been
// set.
Dictionary* WorldChallengePanel::ensureRoot() {
    if (!getRootDict()) setRootDict(Dictionary::create());
    return getRootDict();
}

// The fight and training buttons make way for the training's own while one runs.
void WorldChallengePanel::reloadControls(Dictionary* data) {
    // Each reload puts the picker back to the full stamina: with 12 points both the limit and the
    // count become 12, and a smaller count picked before is lost.
    trainMax_ = trainCount_ = managerStamina();
    PanelPage::reloadControls(data);
    const Dictionary* root = getRootDict();
    const bool training = root && root->intValue("training") == 1;
    if (engine::Node* actions = getChildByTag(kActionBar)) actions->setVisible(!training);
    if (training && trainingView_) trainingView_->setVisible(false);
}

// Another opponent closes the picker; the buttons it stood in for come back.
void WorldChallengePanel::reloadRelatedControls(engine::Control* sender) {
    if (dynamic_cast<ui::ListContainer*>(sender) && trainingView_) {
        trainingView_->setVisible(false);
        const Dictionary* root = getRootDict();
        engine::Node* actions = getChildByTag(kActionBar);
        // A running training keeps the buttons hidden even when another opponent is chosen.
        if (actions && !(root && root->intValue("training") == 1)) actions->setVisible(true);
    }
    PanelPage::reloadRelatedControls(sender);
}

// Works on the root already held, without a request, which also reads the stamina anew.
void WorldChallengePanel::alertPanelDidFinishAndClose(engine::Object*) {
    reloadControls(getRootDict());
}

void WorldChallengePanel::send(int id, Dictionary* fields) {
    // The request takes its own reference to the fields, so a caller's local one may end straight
    // after the call.
    sendRequest({id, engine::Ref<Dictionary>(fields)});
}

void WorldChallengePanel::sendStage(int stage) {
    auto fields = Dictionary::create();
    fields->setInt("challengeId", stage);
    send(getPageDataCommand(), fields);
}

void WorldChallengePanel::loadPreviousStage(engine::Control*) {
    // From stage 1 this asks for stage 0, the lowest; at 0 nothing is sent.
    if (stageId_ >= 1) sendStage(stageId_ - 1);
}

void WorldChallengePanel::loadNextStage(engine::Control*) {
    const Dictionary* root = getRootDict();
    const int next = engine::parseInt(ui::textForKeyPath(root, "challenge.nextChallengeId"));
    // The next id only has to be positive, as the stage asked for is counted from stageId_: 4
    // leads to 5. It also needs allPassed_ to be set.
    if (next >= 1 && allPassed_) sendStage(stageId_ + 1);
}

Dictionary* WorldChallengePanel::selectedTeam() {
    auto* list = controlNamed<ui::ListContainer>("list");
    return list ? list->getDictValue() : nullptr;
}

// Without an opponent chosen nothing goes out, so the button stays as it was.
void WorldChallengePanel::fight(engine::Control* sender) {
    Dictionary* team = selectedTeam();
    if (!team) return;
    // The chosen team's dictionary itself serves as the request's fields, so the stage id is
    // written into it before sending.
    team->set("challengeId", ensureRoot()->object("challengeId"));
    // Unlike send(), this hands the pressed button over with the request.
    sendRequest({msg::ChallengeFight, engine::Ref<Dictionary>(team), engine::Ref(sender)});
}

}  // namespace game
