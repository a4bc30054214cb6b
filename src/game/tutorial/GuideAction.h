// One action of the tutorial's script: a tip page, a wait, a highlighted control the player
// must operate, or closing the open windows. The script is a list of them, built in code
// (GuideSteps.cpp) and played in order.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class GuideAction : public engine::Object {
  public:
    enum Type { kTip = 0, kWait = 1, kMark = 2, kClose = 3 };
    // Every action of the built-in script stands for no list row.
    static constexpr int kNoIndex = -1;

    static engine::Ref<GuideAction> create(int stepId, int type, std::string picture,
                                           std::string controlPath, int tipPlacement);

    int getStepId() const { return stepId_; }
    int getType() const { return type_; }
    const std::string& getPicture() const { return picture_; }
    const std::string& getControlPath() const { return controlPath_; }
    int getIndex() const { return index_; }
    int getTipPlacement() const { return tipPlacement_; }

    // The form played for a manager whose first own player's "suit1" is 1; null for the
    // actions that have one form only.
    GuideAction* getSuit1Form() const { return suit1Form_; }
    void setSuit1Form(engine::Ref<GuideAction> form) { suit1Form_ = std::move(form); }
    // This action as it plays for that "suit1" value (-1 while the player list is unknown).
    const GuideAction& formFor(int suit1) const;

  protected:
    GuideAction(int stepId, int type, std::string picture, std::string controlPath,
                int tipPlacement);

  private:
    int stepId_, type_;
    std::string picture_, controlPath_;
    int index_ = kNoIndex;
    int tipPlacement_;
    engine::Ref<GuideAction> suit1Form_;
};

// A wait: the screen is blocked, not dimmed, for a while.
class WaitAction final : public GuideAction {
  public:
    static engine::Ref<WaitAction> create(int stepId, float waitSeconds);
    float getWaitSeconds() const { return waitSeconds_; }

  private:
    WaitAction(int stepId, float waitSeconds)
        : GuideAction(stepId, kWait, {}, {}, 0), waitSeconds_(waitSeconds) {}
    float waitSeconds_;
};

// Closes every window but the hub and its side panels.
class CloseAction final : public GuideAction {
  public:
    static engine::Ref<CloseAction> create(int stepId);

  private:
    explicit CloseAction(int stepId) : GuideAction(stepId, kClose, {}, {}, 0) {}
};

}  // namespace game
