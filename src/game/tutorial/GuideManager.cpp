/*
 * Plays the tutorial's script one action at a time: playStep records the position, ends any
 * running wait and hands the action, in the form for the player's suit, to the method for its
 * type. A tip goes on when the player taps next, a mark when its control was operated or is gone,
 * a wait when its time is up or the court shows, and a close at once. All of them continue through
 * playNextAction, which counts from currentStep_. The script must be set, as by initGuideSteps,
 * before anything plays.
 */
#include "game/tutorial/GuideManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/shell/MainScene.h"
#include "game/tutorial/GuideAction.h"
#include "game/tutorial/GuideSteps.h"
#include "game/tutorial/GuideTipPanel.h"
#include "game/tutorial/MaskLayer.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace game {

namespace {

// The windows that stay when the tutorial closes the others.
constexpr std::string_view kStaying[] = {"gui_map2", "gui_left_cdlist", "gui_right_task"};

}  // namespace

GuideManager* GuideManager::sharedInstance() {
    static const auto driver = engine::Ref<GuideManager>::adopt(new GuideManager);
    return driver;
}

void GuideManager::initGuideSteps() {
    if (!stepActions_) stepActions_ = buildGuideSteps();
}

// Entries whose window is gone are swept out here, so the list does not grow with dead ones. A
// window registered twice has two entries, and removePanel takes out the earlier.
void GuideManager::registerPanel(ui::Panel* panel) {
    std::erase_if(openPanels_, [](const auto& open) { return !open; });
    if (panel) openPanels_.emplace_back(panel);
}

void GuideManager::removePanel(ui::Panel* panel) {
    auto found =
        std::ranges::find_if(openPanels_, [&](const auto& open) { return open.get() == panel; });
    if (found != openPanels_.end()) openPanels_.erase(found);
}

ui::Panel* GuideManager::openPanel(std::string_view name) const {
    for (const auto& open : openPanels_)
        if (auto* panel = dynamic_cast<ui::Panel*>(open.get());
            panel && panel->getPanelName() == name)
            return panel;
    return nullptr;
}

void GuideManager::playGuide(int stepId) {
    if (!stepActions_) return;
    for (std::size_t i = 0; i < stepActions_->count(); ++i)
        if (auto* action = stepActions_->at<GuideAction>(i);
            action && action->getStepId() == stepId)
            return playStep(static_cast<int>(i));
}

void GuideManager::playStep(int index) {
    auto* action = stepActions_ && index >= 0 ? stepActions_->at<GuideAction>(index) : nullptr;
    if (!action) return;
    // The position is set before the action plays, because a close or a passed-over mark calls
    // playNextAction from within, which counts from it.
    currentStep_ = index;
    // The action is passed on by reference while windows close and further steps play; this
    // reference keeps it alive even if the script is replaced meanwhile.
    const engine::Ref<GuideAction> keep(action);
    stopWaiting();
    playAction(action->formFor(suitVariant_));
}

void GuideManager::playNextAction() {
    // Past the last action nothing happens: with 5 actions and currentStep_ at 4, 5 < 5 fails and
    // the position stays.
    if (stepActions_ && currentStep_ + 1 < static_cast<int>(stepActions_->count()))
        playStep(currentStep_ + 1);
}

void GuideManager::playAction(const GuideAction& action) {
    switch (action.getType()) {
        case GuideAction::kTip:
            return playTip(action.getPicture());
        case GuideAction::kWait:
            // The cast holds only for objects made by WaitAction::create; a plain GuideAction must
            // not carry kWait.
            return playWait(static_cast<const WaitAction&>(action));
        case GuideAction::kMark:
            return playMark(action);
        case GuideAction::kClose:
            closePanels();
            return playNextAction();
        default:
            return;
    }
}

// A step on a match court that has already closed cannot be done: the tutorial goes on
// without it instead of waiting for ever.
void GuideManager::playMark(const GuideAction& action) {
    const std::string& path = action.getControlPath();
    if (cannotReach(path)) {
        engine::log("tutorial step %d passed over: \"%s\" is not there", action.getStepId(),
                    path.c_str());
        return playNextAction();
    }
    // The order matters: keepTipClearOfNextControl does nothing until markControl has set
    // markedControl_, and the tip it moves must be there first.
    markControl(path, action.getIndex());
    markWithTip(path, action.getPicture(), action.getTipPlacement());
    keepTipClearOfNextControl();
}

// What the next step highlights, when it already shows (where a drag goes), stays in sight.
void GuideManager::keepTipClearOfNextControl() {
    const int next = currentStep_ + 1;
    auto* action = stepActions_ && next < static_cast<int>(stepActions_->count())
                       ? stepActions_->at<GuideAction>(next)
                       : nullptr;
    if (!action || !markedControl_) return;
    const GuideAction& form = action->formFor(suitVariant_);
    if (form.getType() != GuideAction::kMark) return;
    // The next control is only looked up, not marked, so a missing one raises no message box here.
    engine::Node* control = findControl(form.getControlPath(), form.getIndex());
    MaskLayer* m = MaskLayer::currentInstance();
    if (control && control->isShownOnScene() && m) m->keepTipClearOf(*control);
}

// The script's wait follows the world challenge's fight: it gives the match the time to
// come, and ends as soon as the match is on the court, so that the next tip meets the
// match at its start.
void GuideManager::playWait(const WaitAction& wait) {
    // Two things can end the wait, the scene's delayed call and the repeating check on the mask;
    // whichever comes first has to stop the other.
    waiting_ = true;
    MaskLayer* m = mask();
    if (m) m->markControl(nullptr);
    if (MainScene* scene = MainScene::currentScene())
        scene->playNextActionAfterSeconds(wait.getWaitSeconds());
    if (m)
        m->scheduleCall(
            waitKey(), [](float) { sharedInstance()->endWaitOnceTheCourtShows(); }, 0,
            engine::kRepeatForever, 0);
}

const engine::ScheduleKey& GuideManager::waitKey() {
    static const engine::ScheduleKey key = engine::ScheduleKey::named("tutorial wait");
    return key;
}

void GuideManager::endWaitOnceTheCourtShows() {
    if (!waiting_ || !courtCloseButton()) return;
    // The delayed call is cancelled before going on; otherwise it would fire later and advance the
    // script a second time.
    if (MainScene* scene = MainScene::currentScene()) scene->cancelNextGuideStep();
    playNextAction();
}

void GuideManager::stopWaiting() {
    waiting_ = false;
    // The current mask is asked for, not mask(), so that stopping a wait does not make a mask just
    // to unschedule from it.
    if (MaskLayer* m = MaskLayer::currentInstance()) m->unscheduleCall(waitKey());
}

bool GuideManager::cannotReach(std::string_view path) const {
    return path == kCourtClosePath && courtCloseButton() == nullptr;
}

// When the control is not found the error is shown and the former mark stays as it was.
void GuideManager::markControl(std::string_view path, int index) {
    engine::Node* control = findControl(path, index);
    if (!control) {
        const std::string name(path);
        engine::showMessageBox("Error",
                               engine::format("Can't find control named \"%s\"", name.c_str()));
        return;
    }
    // The former control is released before the new priority is read, since releasing writes the
    // saved value back and then clears it. Marking the same control twice thus still saves its own
    // priority.
    releaseMarkedControl();
    if (auto* layer = dynamic_cast<engine::Layer*>(control))
        savedTouchPriority_ = layer->touchPriority();
    markedControl_ = control;
    MaskLayer* m = mask();
    if (!m) return;
    m->markControl(control);
    m->scheduleCall(
        watchKey(), [](float) { sharedInstance()->checkMarkedControl(); }, 0,
        engine::kRepeatForever, 0);
}

const engine::ScheduleKey& GuideManager::watchKey() {
    static const engine::ScheduleKey key = engine::ScheduleKey::named("highlighted control");
    return key;
}

// A highlighted control that went unoperated (its window or the court closed by itself)
// would leave the screen blocked for good: its step is over.
void GuideManager::checkMarkedControl() {
    // The reference is weak and turns null once the control is destroyed; while the control lives
    // there is nothing to do.
    if (markedControl_) return;
    if (MaskLayer* m = MaskLayer::currentInstance()) m->cancelMark();
    releaseMarkedControl();
    playNextAction();
}

void GuideManager::markWithTip(std::string_view path, std::string_view picture, int placement) {
    if (path.empty()) return;
    if (MaskLayer* m = mask()) m->markWithTip(picture, placement);
}

void GuideManager::finishOperatingControl(engine::Node* control) {
    // Null is refused on its own, because a marked control that is gone also reads as null and
    // would match.
    if (!control || control != markedControl_.get()) return;
    if (MaskLayer* m = mask()) m->cancelMark();
    // Released before the next action plays, which may mark a control of its own that a later
    // release would undo.
    releaseMarkedControl();
    playNextAction();
}

// The control gets back its own place among the touch handlers.
void GuideManager::releaseMarkedControl() {
    if (MaskLayer* m = MaskLayer::currentInstance()) m->unscheduleCall(watchKey());
    // The lock keeps the control alive while its priority is restored; if it is already gone, only
    // the saved state is cleared.
    const engine::Ref<engine::Node> control = markedControl_.lock();
    markedControl_.reset();
    if (auto* layer = dynamic_cast<engine::Layer*>(control.get())) {
        layer->setTouchPriority(savedTouchPriority_);
        engine::Director::instance().touchDispatcher().forceHandler(layer, savedTouchPriority_,
                                                                    true);
    }
    savedTouchPriority_ = 0;
}

void GuideManager::playTip(std::string_view picture) {
    auto page = GuideTipPanel::create(picture);
    if (!page) return;
    page->setDelegate(this);
    page->show();
    // This reference does not own the page; holdsPlay counts the tip only while the page still has
    // a parent.
    tipPanel_ = page.get();
}

void GuideManager::guideTipPanelDidTapNext(GuideTipPanel* page) {
    const engine::Ref<engine::Node> keep(page);
    // The next action plays before the old page goes. The page passed in is the one removed, as
    // tipPanel_ may by now point to the next tip.
    playNextAction();
    if (page) page->removeFromParent();
}

// Each window stays alive until the whole walk is done.
void GuideManager::closePanels() {
    // The walk goes over a copy, since a closing window may take itself or others out of
    // openPanels_ and upset a loop over it.
    std::vector<engine::Ref<ui::Panel>> walk;
    for (const auto& open : openPanels_)
        if (auto* panel = dynamic_cast<ui::Panel*>(open.get())) walk.emplace_back(panel);
    for (const auto& panel : walk) {
        const std::string& name = panel->getPanelName();
        // A window without a name is left open too.
        if (!name.empty() && std::ranges::find(kStaying, name) == std::end(kStaying))
            panel->close(false);
    }
}

// The mask is made again after a tutorial's end destroyed it, and goes on the root layer.
MaskLayer* GuideManager::mask() const {
    return MaskLayer::attachedTo(ui::ScreenHost::current().rootLayer());
}

}  // namespace game
