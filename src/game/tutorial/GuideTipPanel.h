// A full-screen tutorial tip: the club's assistant slides in from the right, the tip's
// picture and a "next" button from the left, over a dimmed screen. "Next" slides them out
// again and then tells the delegate.
#pragma once

#include <string_view>

#include "engine/controls/ControlButton.h"
#include "engine/core/Ref.h"
#include "game/tutorial/GuideTipPanelDelegate.h"
#include "network/ProtocolCallback.h"

namespace game {

class GuideTipPanel : public engine::ControlButton, public ProtocolCallback {
  public:
    static constexpr int kBackgroundTag = 11, kAssistantTag = 1, kPictureTag = 2, kNextTag = 3;
    static constexpr int kZOrder = 11, kTouchPriority = -99, kNextPriority = -100;

    // An empty picture shows the assistant and the button alone.
    static engine::Ref<GuideTipPanel> create(std::string_view picture);
    virtual bool init(std::string_view picture);

    // On the root layer, above every window.
    void show();
    void nextButtonTapped(engine::Control* sender);

    // Not owned.
    virtual GuideTipPanelDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(GuideTipPanelDelegate* delegate) { delegate_ = delegate; }

  protected:
    GuideTipPanel() = default;

  private:
    using ControlButton::init;
    void addBackground();
    void slideIn(engine::Node* node, engine::Vec2 from, engine::Vec2 to);
    void addNextButton();
    void remove();

    GuideTipPanelDelegate* delegate_ = nullptr;
    engine::Ref<engine::Node> background_;
    bool leaving_ = false;
};

}  // namespace game
