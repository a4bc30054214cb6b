// The tutorial's driver: it holds the script (GuideSteps.cpp) and the tutorial status the
// server reports for the account, keeps the list of open windows in which the script finds
// its controls, plays one action after another, and drives the mask (MaskLayer) that dims
// the screen and lets only the highlighted control be touched. Every screen tells it when
// a control was operated; screens read the status (above 0: a tutorial runs).
//
// Replies it takes: the role data (260) starts a tutorial at the chapter of the server's
// checkpoint, the player list (2049) gives the first own player's position, and the daily
// mission list (5890), for which the mission screen registers it, ends the tutorial.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "game/tutorial/GuideTipPanelDelegate.h"
#include "network/ProtocolCallback.h"

namespace engine {
class Dictionary;
}

namespace ui {
class Panel;
}

namespace game {

class GuideAction;
class MaskLayer;
class WaitAction;

class GuideManager final : public engine::Object,
                           public GuideTipPanelDelegate,
                           public ProtocolCallback {
  public:
    // The path of the match court's close button.
    static constexpr std::string_view kCourtClosePath = "match_stadium.close";
    static constexpr int kCourtCloseTag = 20003;

    // The process's driver: no tutorial, no script, position unknown.
    static GuideManager* sharedInstance();
    // The chapter a tutorial starts at for the server's checkpoint (not 0).
    static int chapterOf(int checkpoint);

    // Builds the script once; later calls change nothing.
    void initGuideSteps();

    // --- the open windows, in the order they were shown
    void registerPanel(ui::Panel* panel);
    void removePanel(ui::Panel* panel);
    void clearPanels() { openPanels_.clear(); }
    // The first open window of that name, or null.
    ui::Panel* openPanel(std::string_view name) const;

    // --- playing
    // The first action with that step id; nothing when there is none.
    void playGuide(int stepId);
    void playStep(int index);
    void playNextAction();
    // Advances when the control is the highlighted one; any other, null included, changes
    // nothing.
    void finishOperatingControl(engine::Node* control);
    void markControl(std::string_view path, int index);
    void markWithTip(std::string_view path, std::string_view picture, int placement);
    void playTip(std::string_view picture);
    // Closes every open window but the hub and its side panels.
    void closePanels();
    // A new account starts without the last one's tutorial: nothing of it stays on screen.
    void resetForNextAccount();

    // The control at the path (GuideControlFinder.cpp), or null; an index of 0 or more
    // picks that cell of a list or grid.
    engine::Node* findControl(std::string_view path, int index) const;

    // --- replies
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    void guideTipPanelDidTapNext(GuideTipPanel* panel) override;

    // --- fields
    engine::Array* getStepActions() const { return stepActions_; }
    void setStepActions(engine::Ref<engine::Array> actions) { stepActions_ = std::move(actions); }
    int getGuideStatus() const { return guideStatus_; }
    void setGuideStatus(int status) { guideStatus_ = status; }
    bool isRunning() const { return guideStatus_ > 0; }
    int getCurrentStep() const { return currentStep_; }
    void setCurrentStep(int index) { currentStep_ = index; }
    int getSuitVariant() const { return suitVariant_; }
    engine::Node* getMarkedControl() const { return markedControl_.get(); }
    // A tip page shows, or a wait runs: what plays on screen (a match) holds meanwhile.
    bool holdsPlay() const {
        const engine::Node* page = tipPanel_.get();
        return (page && page->parent()) || waiting_;
    }

  private:
    GuideManager() = default;

    void playAction(const GuideAction& action);
    void playMark(const GuideAction& action);
    bool cannotReach(std::string_view path) const;
    void keepTipClearOfNextControl();
    void releaseMarkedControl();
    static const engine::ScheduleKey& watchKey();
    void checkMarkedControl();
    void playWait(const WaitAction& wait);
    static const engine::ScheduleKey& waitKey();
    void endWaitOnceTheCourtShows();
    void stopWaiting();
    MaskLayer* mask() const;
    void onRoleData(const engine::Dictionary& d);
    void onPlayerList(const engine::Dictionary& d);
    void onDailyMissions();

    // GuideControlFinder.cpp
    engine::Node* findInPanels(std::string_view path) const;
    engine::Node* courtCloseButton() const;

    int guideStatus_ = 0;
    engine::Ref<engine::Array> stepActions_;
    int currentStep_ = 0;
    // Neither is owned: a window or control that goes is simply not found. The windows are
    // held as objects: one whose destruction has begun is no longer a Panel, and its
    // children's destructors may close other windows while it lasts.
    std::vector<engine::WeakRef<engine::Object>> openPanels_;
    engine::WeakRef<engine::Node> markedControl_;
    int savedTouchPriority_ = 0;
    int suitVariant_ = -1;
    engine::WeakRef<engine::Node> tipPanel_;
    bool waiting_ = false;
};

}  // namespace game
