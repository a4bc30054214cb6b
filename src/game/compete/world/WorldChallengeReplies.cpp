// The world challenge's replies: the stage, a fight, the training's start, hurry and end,
// the points a fight earned, and a fight still being played on the server.
#include "engine/core/Array.h"
#include "engine/core/TextNumber.h"
#include "game/compete/world/WorldChallengePanel.h"
#include "game/compete/world/WorldChallengeStage.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/challenge.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace game {

namespace {

using engine::Dictionary;

// The comparison with this is strict: clearing stage 9 moves on, while clearing stage 10 loads the
// same page again.
constexpr int kLastStageToAdvance = 10;
constexpr int kReloadPeriod = 3600;

// Gathered afresh for each stage reply, since logging out clears the manager data and the registry
// can be replaced. Without manager data the level counts as 0, so teams with a level limit above 0
// stay out of reach.
StageTables stageTables() {
    auto* tables = JsonData::curDataJson();
    const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    return {tables->dictionary("team_npc"), tables->dictionary("setting_tactics"),
            StaticGameData::sharedInstance()->getChallengeData(),
            manager ? manager->intValue("level") : 0};
}

}  // namespace

void WorldChallengePanel::onSucceed(int tag, Dictionary* reply) {
    // Holds a reference for the whole call, so the panel outlives a handler that makes the screen
    // let go of it.
    const engine::Ref<WorldChallengePanel> keep(this);
    // The page's command comes from a method, so it cannot be a case label. The stage fields must
    // be in the reply before PanelPage::onSucceed receives it.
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

// Works on the reply itself, which still has to become the root. The decoration comes first
// because the log reads the training team that decorateStage puts into the reply.
void WorldChallengePanel::takeStage(Dictionary* reply) {
    stageId_ = reply->intValue("challengeId");
    const StageTables tables = stageTables();
    // A reply without a team list says nothing about passing, so allPassed_ keeps its earlier
    // value while the other fields are still filled in.
    if (reply->array("challengeTeams"))
        allPassed_ = decorateStage(*reply, tables).allPassed;
    else
        decorateStage(*reply, tables);
    addTrainingLog(*reply);
    // Waits for the part of needTime beyond whole periods: 4000 seconds gives 4000 % 3600 = 400.
    if (const int wait = reply->intValue("needTime") % kReloadPeriod; wait > 0)
        scheduleOnce(&WorldChallengePanel::reloadLater, static_cast<float>(wait));
    // The reply is the root to be: without a training running, no log shows.
    if (reply->intValue("training") == 0) {
        // Clears the old root and the counter. The reply needs its own removal, as addTrainingLog
        // may just have given it a new array.
        forgetLog();
        reply->remove("logs");
    }
}

// The log lives in the root while a training runs; the first reply of one starts it.
void WorldChallengePanel::addTrainingLog(Dictionary& reply) {
    Dictionary* root = getRootDict();
    engine::Ref<engine::Array> logs(root ? root->array("logs") : nullptr);
    if (!logs) {
        logs = engine::Array::create();
        reply.set("logs", logs);
    }
    const Dictionary* trainee = reply.dict("current_training_team");
    // Points for one training, taken from the detail decorateStage attached; with no training team
    // it is 0 and logTraining writes no points line.
    const int reward =
        trainee ? engine::parseInt(ui::textForKeyPath(trainee, "detail.rewardTrainPoint")) : 0;
    logTraining(*logs, reward, reply.intValue("trainNums"), loggedTrainings_);
}

void WorldChallengePanel::reloadLater(float) {
    loadPageData();
}

// The fight's own reply is not read: the choice between the next stage and a reload rests on the
// team list already in the root.
void WorldChallengePanel::takeFight() {
    // Registers the panel for the battle report, with the message id as the tag too.
    ConnectorProxy::Instance()->PushCommand(this, msg::BattleReport, msg::BattleReport);
    engine::Array* teams = ensureRoot()->array("challengeTeams");
    // Starts false for a null or empty list, so a stage without teams never counts as cleared.
    bool allPassed = teams && !teams->empty();
    // An entry that is no dictionary counts as unpassed, which keeps the page on this stage.
    for (const auto& item : engine::itemsOf(teams))
        if (auto* team = dynamic_cast<Dictionary*>(item.get());
            !team || team->intValue("isPass") == 0)
            allPassed = false;
    if (stageId_ < kLastStageToAdvance && allPassed) return loadNextStage(nullptr);
    loadPageData();
}

// Writes the expected state into the root at once, so it is there before the page data is loaded
// again. The duration uses the count chosen in the picker and is multiplied in 64 bits.
void WorldChallengePanel::takeTraining(Dictionary* reply) {
    Dictionary* root = ensureRoot();
    root->setInt("needTime", static_cast<int64_t>(trainCount_) * kSecondsPerTraining);
    root->setText("training", "1");
    // The reply carries an increase, not a total: a root at 3 and a reply of 2 give 5. The sum is
    // made in 64 bits so it cannot overflow an int.
    if (const int added = reply ? reply->intValue("num") : 0; added > 0)
        root->setInt("num", static_cast<int64_t>(root->intValue("num")) + added);
    loadPageData();
}

void WorldChallengePanel::takeQuickFinish(Dictionary* reply) {
    spendStamina(reply ? reply->intValue("needStamina") : 0);
    ui::ScreenHost::current().refreshHubTopBar();
    loadPageData();
}

// Unlike the start and the quick finish, this does not load the page again; it marks the training
// as ended in the root and redraws the controls from that.
void WorldChallengePanel::takeTrainingEnd(Dictionary* reply) {
    spendStamina(reply ? reply->intValue("challengeTrainStamina") : 0);
    Dictionary* root = ensureRoot();
    root->setText("training", "0");
    reloadControls(root);
    forgetLog();
}

// The log and its counter go together: with a counter left at 5, the next training's first five
// results would get no points line.
void WorldChallengePanel::forgetLog() {
    if (Dictionary* root = getRootDict()) root->remove("logs");
    loggedTrainings_ = 0;
}

void WorldChallengePanel::takeFightReward(Dictionary* reply) {
    Dictionary* root = getRootDict();
    engine::Array* logs = root ? root->array("logs") : nullptr;
    // Without a log in the root no training is being logged, so the reward adds no line, but the
    // top bar and controls below are still brought up to date.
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
        // Just the first report is joined. Its type and reportUrl are sent on under the names the
        // battle report request uses.
        if (const Dictionary* running = reports ? reports->dictAt(0) : nullptr) {
            auto fields = Dictionary::create();
            fields->set("reportType", running->object("type"));
            fields->set("reportName", running->object("reportUrl"));
            send(msg::BattleReport, fields);
        }
    } else if (!reports || reports->empty()) {
        // Neither a running fight nor a report: the panel registers for the report and cancels the
        // timed reload set in takeStage.
        ConnectorProxy::Instance()->PushCommand(this, msg::BattleReport, msg::BattleReport);
        unschedule(&WorldChallengePanel::reloadLater);
    }
    ui::ScreenHost::current().refreshHubTopBar();
}

}  // namespace game
