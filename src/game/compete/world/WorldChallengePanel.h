// The world challenge's stage page: a ladder of stages, each a line of computer teams
// beaten one after another. For the next team the player fights (the server plays the
// match and its report is replayed) or trains against it, in trainings of 600 seconds, to
// earn training points; a running training can be finished at once or stopped.
//
// Layout "world_challenge": the list "list" of "teams" whose selected entry is the
// opponent, child 99 the fight and training buttons (hidden while a training runs), and
// the training picker "world_train_times 1" (child 10 its count, child 11 its duration).
#pragma once

#include "engine/controls/Control.h"
#include "engine/scene/Label.h"
#include "ui/page/PageOf.h"
#include "ui/widgets/TimerLabel.h"

namespace game {

class WorldChallengePanel : public ui::PageOf<WorldChallengePanel> {
  public:
    WorldChallengePanel();
    // The open stage page, or null.
    static WorldChallengePanel* curWorldChallengePanel();

    inline static constexpr int kActionBar = 99;
    inline static constexpr int kCountLabel = 10, kDurationLabel = 11;
    inline static constexpr int kSecondsPerTraining = 600;
    inline static constexpr const char* kTrainingLayout = "world_train_times 1";

    void reloadControls(engine::Dictionary* data) override;
    void reloadRelatedControls(engine::Control* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    // A fight and a training spend a stamina point and change the hub's figures and cool-downs,
    // also once the page has closed.
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<WorldChallengePanel> selectors;
    void alertPanelDidFinishAndClose(engine::Object* sender) override;

    void loadPreviousStage(engine::Control* sender);
    void loadNextStage(engine::Control* sender);
    void fight(engine::Control* sender);
    // --- the training picker (WorldChallengeTraining.cpp)
    void multiTimesTrain(engine::Control* sender);
    void increaseTrainTimes(engine::Control* sender);
    void decreaseTrainTimes(engine::Control* sender);
    void increaseTrainTimesToMax(engine::Control* sender);
    void beginMultiTimesTrainning(engine::Control* sender);
    void finishTrainningRightNow(engine::Control* sender);
    void stopTrainning(engine::Control* sender);

    int getTrainCount() const { return trainCount_; }
    int getTrainMax() const { return trainMax_; }
    int getStageId() const { return stageId_; }
    engine::Node* getTrainingView() const { return trainingView_; }

  protected:
    ~WorldChallengePanel() override;

  private:
    // --- replies (WorldChallengeReplies.cpp)
    void takeStage(engine::Dictionary* reply);
    void takeFight();
    void takeTraining(engine::Dictionary* reply);
    void takeQuickFinish(engine::Dictionary* reply);
    void takeTrainingEnd(engine::Dictionary* reply);
    void takeFightReward(engine::Dictionary* reply);
    void takeRunningReport(engine::Dictionary* reply);
    void addTrainingLog(engine::Dictionary& reply);
    void reloadLater(float);
    void sendStage(int stage);
    void send(int id, engine::Dictionary* fields);
    engine::Dictionary* selectedTeam();
    engine::Dictionary* ensureRoot();
    void forgetLog();
    // --- the training picker
    void showTrainingCount();
    void makeTrainingView(engine::Node* at);

    int trainCount_ = 0, trainMax_ = 0;
    engine::Ref<engine::Node> trainingView_;
    engine::Ref<engine::Label> countLabel_;
    engine::Ref<ui::TimerLabel> durationLabel_;
    int stageId_ = 0;
    int loggedTrainings_ = 0;
    bool allPassed_ = false;
};

using WorldChallengePanelLoader = ui::PageLoaderFor<WorldChallengePanel>;

// Lowers the manager's stamina, never below 0.
void spendStamina(int amount);

}  // namespace game
