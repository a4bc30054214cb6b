// The chat window: one window for the whole session, made when the hub first shows and
// released at logout. Closing it only takes it off the screen; its page goes on storing
// the lines that arrive. Closing it also closes the name menu.
#pragma once

#include "engine/core/Ref.h"
#include "ui/page/Panel.h"

namespace game {

class ChatPanel;

class ChattingPanel : public ui::Panel {
  public:
    // The window, made (hidden) on first use; null when the chat cannot be made here, the
    // hub's parts missing.
    static ChattingPanel* Instance();
    // The hub's chat button: shows the window, or closes it when it is on screen.
    static void ToggleVisible();
    // Lets the window go; the next Instance makes a new one.
    static void Destroy();
    // The window's page, when there is a window.
    static ChatPanel* page();

    using Panel::init;
    void close(bool flag) override;

  private:
    ChattingPanel() = default;
};

}  // namespace game
