#include "game/compete/world/WorldChallengePanel.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/TextNumber.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/world/WorldChallengeStage.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "network/ConnectorProxy.h"
#include "protocol/MessageIds.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace game {

namespace {

using engine::Dictionary;

constexpr int kLastStageToAdvance = 10;
constexpr int kReloadPeriod = 3600;
WorldChallengePanel* current = nullptr;

StageTables stageTables() {
    auto* tables = JsonData::curDataJson();
    const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    return {tables->dictionary("team_npc"), tables->dictionary("setting_tactics"),
            StaticGameData::sharedInstance()->getChallengeData(),
            manager ? manager->intValue("level") : 0};
}

int managerStamina() {
    const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    return manager ? manager->intValue("stamina") : 0;
}

}  // namespace

void spendStamina(int amount) {
    Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    if (!manager) return;
    manager->setInt("stamina", std::max(0, manager->intValue("stamina") - amount));
}

engine::Ref<WorldChallengePanel> WorldChallengePanel::create() {
    auto page = engine::Ref<WorldChallengePanel>::adopt(new WorldChallengePanel);
    return page->init() ? page : nullptr;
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
    if (current == this) current = nullptr;
}

engine::ControlHandler WorldChallengePanel::resolveControlSelector(engine::Object* target,
                                                                   std::string_view name) {
    using P = WorldChallengePanel;
    static const engine::SelectorTable<P> selectors{
        {"loadPreviousStage", &P::loadPreviousStage},
        {"loadNextStage", &P::loadNextStage},
        {"fight", &P::fight},
        {"multiTimesTrain", &P::multiTimesTrain},
        {"increaseTrainTimes", &P::increaseTrainTimes},
        {"decreaseTrainTimes", &P::decreaseTrainTimes},
        {"increaseTrainTimesToMax", &P::increaseTrainTimesToMax},
        {"beginMultiTimesTrainning", &P::beginMultiTimesTrainning},
        {"finishTrainningRightNow", &P::finishTrainningRightNow},
        {"stopTrainning", &P::stopTrainning},
    };
    return selectors.bind(this, target, name).orElse([&] {
        return PanelPage::resolveControlSelector(target, name);
    });
}

Dictionary* WorldChallengePanel::ensureRoot() {
    if (!getRootDict()) setRootDict(Dictionary::create());
    return getRootDict();
}

// The fight and training buttons make way for the training's own while one runs.
void WorldChallengePanel::reloadControls(Dictionary* data) {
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
        if (actions && !(root && root->intValue("training") == 1)) actions->setVisible(true);
    }
    PanelPage::reloadRelatedControls(sender);
}

void WorldChallengePanel::alertPanelDidFinishAndClose(engine::Object*) {
    reloadControls(getRootDict());
}

void WorldChallengePanel::send(int id, Dictionary* fields) {
    ConnectorProxy::Instance()->SendCommand(this, id, fields, id);
}

void WorldChallengePanel::sendStage(int stage) {
    auto fields = Dictionary::create();
    fields->setInt("challengeId", stage);
    send(getPageDataCommand(), fields);
}

void WorldChallengePanel::loadPreviousStage(engine::Control*) {
    if (stageId_ >= 1) sendStage(stageId_ - 1);
}

void WorldChallengePanel::loadNextStage(engine::Control*) {
    const Dictionary* root = getRootDict();
    const int next = engine::parseInt(ui::textForKeyPath(root, "challenge.nextChallengeId"));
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
    holdUntilReply(sender, msg::ChallengeFight);
    team->set("challengeId", ensureRoot()->object("challengeId"));
    send(msg::ChallengeFight, team);
}

void WorldChallengePanel::onSucceed(int tag, Dictionary* reply) {
    const engine::Ref<WorldChallengePanel> keep(this);
    if (tag == getPageDataCommand()) {
        if (reply) takeStage(reply);
        return PanelPage::onSucceed(tag, reply);
    }
    switch (tag) {
        case msg::ChallengeFight:
            return takeFight();
        case msg::ChallengeTrain:
            return takeTraining(reply);
        case msg::ChallengeTrainQuick:
            return takeQuickFinish(reply);
        case msg::ChallengeTrainEnd:
            return takeTrainingEnd(reply);
        case msg::PushChallengeFightReward:
            return takeFightReward(reply);
        case msg::AutoReportInfo:
            return takeRunningReport(reply);
        default:
            return PanelPage::onSucceed(tag, reply);
    }
}

void WorldChallengePanel::takeStage(Dictionary* reply) {
    stageId_ = reply->intValue("challengeId");
    const StageTables tables = stageTables();
    if (reply->array("challengeTeams"))
        allPassed_ = decorateStage(*reply, tables).allPassed;
    else
        decorateStage(*reply, tables);
    Dictionary* root = getRootDict();
    engine::Ref<engine::Array> logs(root ? root->array("logs") : nullptr);
    if (!logs) {
        logs = engine::Array::create();
        reply->set("logs", logs);
    }
    const Dictionary* trainee = reply->dict("current_training_team");
    const int reward =
        trainee ? engine::parseInt(ui::textForKeyPath(trainee, "detail.rewardTrainPoint")) : 0;
    logTraining(*logs, reward, reply->intValue("trainNums"), loggedTrainings_);
    if (const int wait = reply->intValue("needTime") % kReloadPeriod; wait > 0)
        scheduleOnce(&WorldChallengePanel::reloadLater, static_cast<float>(wait));
    // The reply is the root to be: without a training running, no log shows.
    if (reply->intValue("training") == 0) {
        if (root) root->remove("logs");
        reply->remove("logs");
        loggedTrainings_ = 0;
    }
}

void WorldChallengePanel::reloadLater(float) {
    loadPageData();
}

void WorldChallengePanel::takeFight() {
    ui::ScreenHost& host = ui::ScreenHost::current();
    host.refreshHubCoolDowns();
    spendStamina(1);
    ConnectorProxy::Instance()->PushCommand(this, msg::BattleReport, msg::BattleReport);
    host.refreshHubTopBar();
    engine::Array* teams = ensureRoot()->array("challengeTeams");
    bool allPassed = teams && !teams->empty();
    if (teams)
        for (const auto& item : *teams)
            if (auto* team = dynamic_cast<Dictionary*>(item.get());
                !team || team->intValue("isPass") == 0)
                allPassed = false;
    if (stageId_ < kLastStageToAdvance && allPassed) return loadNextStage(nullptr);
    loadPageData();
}

void WorldChallengePanel::takeTraining(Dictionary* reply) {
    ui::ScreenHost& host = ui::ScreenHost::current();
    host.refreshHubCoolDowns();
    Dictionary* root = ensureRoot();
    root->setInt("needTime", static_cast<int64_t>(trainCount_) * kSecondsPerTraining);
    root->setText("training", "1");
    spendStamina(1);
    if (const int added = reply ? reply->intValue("num") : 0; added > 0)
        root->setInt("num", static_cast<int64_t>(root->intValue("num")) + added);
    host.refreshHubTopBar();
    loadPageData();
}

void WorldChallengePanel::takeQuickFinish(Dictionary* reply) {
    spendStamina(reply ? reply->intValue("needStamina") : 0);
    ui::ScreenHost::current().refreshHubTopBar();
    loadPageData();
}

void WorldChallengePanel::takeTrainingEnd(Dictionary* reply) {
    spendStamina(reply ? reply->intValue("challengeTrainStamina") : 0);
    Dictionary* root = ensureRoot();
    root->setText("training", "0");
    reloadControls(root);
    forgetLog();
}

void WorldChallengePanel::forgetLog() {
    if (Dictionary* root = getRootDict()) root->remove("logs");
    loggedTrainings_ = 0;
}

void WorldChallengePanel::takeFightReward(Dictionary* reply) {
    Dictionary* root = getRootDict();
    engine::Array* logs = root ? root->array("logs") : nullptr;
    if (logs && reply) {
        auto line = Dictionary::create();
        line->setText("text", "获得训练点" + reply->text("rewardTrainPoint"));
        logs->add(line);
    }
    if (reply && reply->intValue("isLevelUp") == 1) ui::ScreenHost::current().refreshHubTopBar();
    reloadControls(root);
}

// A fight still being played on the server is joined where it stands.
void WorldChallengePanel::takeRunningReport(Dictionary* reply) {
    engine::Array* reports = reply ? reply->array("reportInfo") : nullptr;
    const Dictionary* root = getRootDict();
    if (root && root->intValue("challengeFightEndTime") > 0) {
        setIsReplay(true);
        if (const Dictionary* running = reports ? reports->dictAt(0) : nullptr) {
            auto fields = Dictionary::create();
            fields->set("reportType", running->object("type"));
            fields->set("reportName", running->object("reportUrl"));
            send(msg::BattleReport, fields);
        }
    } else if (!reports || reports->empty()) {
        ConnectorProxy::Instance()->PushCommand(this, msg::BattleReport, msg::BattleReport);
        unschedule(&WorldChallengePanel::reloadLater);
    }
    ui::ScreenHost::current().refreshHubTopBar();
}

}  // namespace game
