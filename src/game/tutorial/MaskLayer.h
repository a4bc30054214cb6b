// The tutorial's mask: while an action highlights a control, the screen is dimmed but for a
// hole over it, a pulsing circle and a bobbing hand point at it, a tip picture stands beside
// it, and only that control takes touches. During a wait the mask blocks every touch
// without dimming. One mask for the process, on the root layer above every window.
#pragma once

#include <string_view>
#include <vector>

#include "engine/controls/ControlButton.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"

namespace game {

class MaskLayer : public engine::ControlButton {
  public:
    // Above every window added without a z-order.
    static constexpr int kZOrder = 11;
    static constexpr int kTipTag = 10001, kClipTag = 10002, kOverlayTag = 1;
    // The blocking button swallows what the highlighted control (raised above it) leaves.
    static constexpr int kBlockingPriority = -10, kMarkedPriority = -11;

    // Made on first use; a new one after killInstance.
    static MaskLayer* sharedInstance();
    // The instance, without making one: null before the first use or after killInstance.
    static MaskLayer* currentInstance();
    // The instance, added hidden to the root layer at kZOrder if it has no parent yet.
    static MaskLayer* attachedTo(engine::Node* root);
    // Off the scene and forgotten: the tutorial is over.
    static void killInstance();

    bool init() override;
    // Highlights the node; null shows the blank, blocking mask of a wait.
    void markControl(engine::Node* node);
    // The tip picture beside the highlight, placed 0 to 4 (see tipPlace); empty removes it.
    // It moves off the highlighted control if it would cover it.
    void markWithTip(std::string_view picture, int placement);
    // The tip moves off this node too (what the player goes on to), where it can.
    void keepTipClearOf(engine::Node& node);
    // Hides the whole mask, which then takes no touches.
    void cancelMark();
    void resetCircle2Scale();
    void test() {}

    engine::Sprite* getStencil() const { return stencil_; }
    void setStencil(engine::Sprite* sprite) { stencil_ = sprite; }
    engine::Sprite* getCircle1() const { return circle1_; }
    void setCircle1(engine::Sprite* sprite) { circle1_ = sprite; }
    engine::Sprite* getCircle2() const { return circle2_; }
    void setCircle2(engine::Sprite* sprite) { circle2_ = sprite; }
    engine::Sprite* getHand() const { return hand_; }
    void setHand(engine::Sprite* sprite) { hand_ = sprite; }
    engine::Sprite* getTipSprite() const { return tipSprite_; }
    void setTipSprite(engine::Sprite* sprite) { tipSprite_ = sprite; }

  protected:
    MaskLayer() = default;

  private:
    void addMarks();
    void addOverlay(engine::Node* stencil);
    void addBlockingButton();
    void showMarks(bool shown);
    void animateMarks(bool animated);
    void placeMarks(engine::Vec2 centre, float scale);
    void keepOnScreen(engine::Node& tip) const;
    engine::Rect boxOf(const engine::Node& node) const;
    void placeTipClear(float = 0);

    engine::Ref<engine::Sprite> stencil_, circle1_, circle2_, hand_, tipSprite_;
    engine::Ref<engine::Node> overlay_;
    // The highlighted control, then what the tip must leave in sight.
    std::vector<engine::WeakRef<engine::Node>> keptClear_;
};

}  // namespace game
