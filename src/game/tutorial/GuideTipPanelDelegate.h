// Told when the player has read a tutorial tip page and pressed its "next".
#pragma once

namespace game {

class GuideTipPanel;

class GuideTipPanelDelegate {
  public:
    virtual ~GuideTipPanelDelegate() = default;
    virtual void guideTipPanelDidTapNext(GuideTipPanel*) {}
};

}  // namespace game
