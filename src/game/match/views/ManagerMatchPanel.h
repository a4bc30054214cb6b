// The compact match view: a match shown in place as a score bar rather than on the court.
// Both clubs' names and attack and defence ratings, the quarter, the game clock and the two
// scores, advancing one scoring step at a time. Layouts place it by name inside a page (the
// manager room's "scorebar", the elite match's "matchPanel") and hand it the compact report
// that the server sends as the text of a battle report:
//
//     {"info": {"opponentId": 12, "managerOffAbility": 880, ..., "timestamp": 1767000000},
//      "Report": [{"data": [{"T": 700, "A": 2, "B": 0}, ...]}, ..., {}]}
//
// "Report" holds the quarters in playing order and one end element without "data"; the
// last step of every quarter is not shown. Steps come every step time; joining a match
// under way skips five steps for every second it has run.
#pragma once

#include <optional>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Label.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/page/SubPage.h"
#include "ui/widgets/CcbLabelAtlas.h"

namespace game::match {

// What a page that shows its matches in this view and keeps a room lets the view do when a
// match ends there: mark the match finished and name the room to ask for again.
class ManagerMatchRoom {
  public:
    virtual ~ManagerMatchRoom() = default;
    virtual void setIsMatchFinish(int finished) = 0;
    virtual int currentRoomId() const = 0;
};

class ManagerMatchPanel : public ui::SubPage, public engine::MemberAssigner {
  public:
    static constexpr float kDefaultStepTime = 0.2f;
    static constexpr int kStepsPerSecond = 5;
    enum IconTag { kLeftIcon = 1001, kRightIcon = 1002 };

    static engine::Ref<ManagerMatchPanel> create();

    // Takes the report text; text that does not parse drops the previous report, so that a
    // later play shows nothing rather than an old match.
    void initData(std::string_view report);
    // From the first step.
    void play();
    // From the step reached after that many seconds of play; a negative time is the start.
    void play(int seconds);
    // Whether the report has a step left to show after that many seconds of play.
    bool holds(int seconds) const;

    bool getIsPlay() const { return isPlay_; }
    void setIsPlay(bool playing) { isPlay_ = playing; }
    float getStepTime() const { return stepTime_; }
    void setStepTime(float seconds) { stepTime_ = seconds; }
    int getQuarterIndex() const { return quarterIndex_; }
    int getStepIndex() const { return stepIndex_; }
    engine::Dictionary* getMatchDict() const { return match_; }
    ui::CcbLabelAtlas* getScoreLabel(bool left) const { return left ? scoreL_ : scoreR_; }

    // The view shows its report's facts only: the page's data passes it by.
    using ui::SubPage::reloadData;
    void reloadData(engine::Dictionary*) override {}

    // The failure notice's way to the team screen.
    void pressTeamMgr(engine::Control* sender);

    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;

  protected:
    ManagerMatchPanel() = default;
    ~ManagerMatchPanel() override;

  private:
    // A step of the report: the quarter and the step within it.
    struct Point {
        int quarter, offset;
    };
    std::optional<Point> pointAfter(int seconds) const;
    void myReloadData(engine::Dictionary* info);
    void playQuarter(int quarter);
    void playAction();
    void playNextStep(float);
    void updateView();
    void updateTime(int seconds);
    void updateScore(int left, int right);
    void showBlank();
    // Playing stops; in a room page the team bar comes back, and a match that reached its
    // end asks for the room again and shows its win or loss.
    void finish(bool reachedEnd);
    void showRoomResult();
    int quarterCount() const;

    engine::Ref<engine::Label> atkLeft_, atkRight_, defLeft_, defRight_, time_, quarter_;
    engine::Ref<engine::Label> nameLeft_, nameRight_;
    engine::Ref<engine::Dictionary> match_;
    engine::Ref<engine::Array> quarters_, actions_;
    engine::Ref<ui::CcbLabelAtlas> scoreL_, scoreR_;
    float stepTime_ = kDefaultStepTime;
    bool isPlay_ = false;
    int quarterIndex_ = 0, startOffset_ = 0, stepIndex_ = 0;
};

using ManagerMatchPanelLoader =
    engine::LoaderFor<ManagerMatchPanel, ui::ConfigurableLoader<engine::LayerLoader>>;

}  // namespace game::match
