// The world challenge's training: the picker of how many trainings to run, and the
// requests that start, hurry and stop them.
#include "engine/core/Format.h"
#include "game/compete/world/WorldChallengePanel.h"
#include "protocol/ids/challenge.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/Panel.h"

namespace game {

// The pressed button's parent is the group that the picker replaces, so a sender without a parent
// does nothing. The picker is built on the first press and merely shown again later, with the
// count last chosen.
void WorldChallengePanel::multiTimesTrain(engine::Control* sender) {
    engine::Node* group = sender ? sender->parent() : nullptr;
    if (!group) return;
    group->setVisible(false);
    if (!trainingView_) makeTrainingView(group);
    if (!trainingView_) return;
    trainingView_->setVisible(true);
    showTrainingCount();
}

// The picker takes the place of the buttons it came from.
void WorldChallengePanel::makeTrainingView(engine::Node* at) {
    engine::Ref<engine::Node> view = ui::nodeFromCcb(kTrainingLayout);
    if (!view) return;
    view->setPosition(at->position());
    // Added beside the group under the same parent, so the copied position and z-order mean the
    // same for both.
    engine::Node* holder = at->parent() ? at->parent() : this;
    holder->addChild(view, at->zOrder(), 0);
    trainingView_ = view;
    // Either label may be null if the layout has no matching node; showTrainingCount checks for
    // that.
    countLabel_ = dynamic_cast<engine::Label*>(view->getChildByTag(kCountLabel));
    durationLabel_ = dynamic_cast<ui::TimerLabel*>(view->getChildByTag(kDurationLabel));
}

// Called after each change of trainCount_, so the count and the total duration stay in step.
void WorldChallengePanel::showTrainingCount() {
    if (countLabel_) countLabel_->setString(engine::format("%d次", trainCount_));
    if (durationLabel_)
        durationLabel_->setInterval(static_cast<unsigned>(trainCount_) * kSecondsPerTraining,
                                    false);
}

void WorldChallengePanel::increaseTrainTimes(engine::Control*) {
    if (trainCount_ < trainMax_) ++trainCount_;
    showTrainingCount();
}

void WorldChallengePanel::decreaseTrainTimes(engine::Control*) {
    // At least one training remains chosen.
    if (trainCount_ > 1) --trainCount_;
    showTrainingCount();
}

void WorldChallengePanel::increaseTrainTimesToMax(engine::Control*) {
    trainCount_ = trainMax_;
    showTrainingCount();
}

// Does nothing without a selected team. The count and stage id are written into the team's own
// dictionary, which is then sent as the request. trainCount_ matters again afterwards, when
// takeTraining works out the remaining time from it.
void WorldChallengePanel::beginMultiTimesTrainning(engine::Control*) {
    engine::Dictionary* team = selectedTeam();
    if (!team) return;
    team->setInt("num", trainCount_);
    team->set("challengeId", ensureRoot()->object("challengeId"));
    send(msg::ChallengeTrain, team);
}

// Stamina is deducted when the reply reaches takeQuickFinish, not here.
void WorldChallengePanel::finishTrainningRightNow(engine::Control*) {
    send(msg::ChallengeTrainQuick, nullptr);
}

void WorldChallengePanel::stopTrainning(engine::Control*) {
    send(msg::ChallengeTrainEnd, nullptr);
}

}  // namespace game
