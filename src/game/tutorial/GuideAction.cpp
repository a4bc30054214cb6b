/*
 * Builds the actions of the tutorial's script through factories, since the constructors are not
 * public; each factory adopts its new object into a Ref.
 */
#include "game/tutorial/GuideAction.h"

namespace game {

GuideAction::GuideAction(int stepId, int type, std::string picture, std::string controlPath,
                         int tipPlacement)
    : stepId_(stepId),
      type_(type),
      picture_(std::move(picture)),
      controlPath_(std::move(controlPath)),
      tipPlacement_(tipPlacement) {}

engine::Ref<GuideAction> GuideAction::create(int stepId, int type, std::string picture,
                                             std::string controlPath, int tipPlacement) {
    return engine::Ref<GuideAction>::adopt(
        new GuideAction(stepId, type, std::move(picture), std::move(controlPath), tipPlacement));
}

// A suit1 of 1 picks the other form only when one was set; other values, -1 included, play this
// action. The reference stays valid only while this action and its form do.
const GuideAction& GuideAction::formFor(int suit1) const {
    return suit1 == 1 && suit1Form_ ? *suit1Form_ : *this;
}

engine::Ref<WaitAction> WaitAction::create(int stepId, float waitSeconds) {
    return engine::Ref<WaitAction>::adopt(new WaitAction(stepId, waitSeconds));
}

engine::Ref<CloseAction> CloseAction::create(int stepId) {
    return engine::Ref<CloseAction>::adopt(new CloseAction(stepId));
}

}  // namespace game
