// The chat at the hub against the practice server: the hub shown, the chat made with it
// (hidden), the blacklist answered with one manager (77) and no opening talk.
#pragma once

#include <string>
#include <string_view>

#include "game/hub/HubFixture.h"
#include "game/social/chat/ChatPanel.h"

namespace chat_test {

inline constexpr int kBlacklisted = 77;

class ChatTest : public hub_test::HubTest {
  protected:
    void SetUp() override { openChatAt(960, 640); }
    void TearDown() override;
    void openChatAt(int width, int height);

    // Pushes the line and waits until the page has handled it; the all list's size.
    std::size_t pushLine(uint16_t id, const std::string& fields);
    // A world line from another manager, pushed after the others, so that what was pushed
    // before it has been handled once it is stored.
    void pushMarker();
    std::size_t stored(int tab) const;
    // The laid-out text of a stored line of a tab (the newest with -1).
    std::string lineText(int tab, int index = -1) const;
    ui::ChatLabel* lineLabel(int tab, int index = -1) const;
    // The first link button of the line's label that shows the text.
    engine::Node* button(ui::ChatLabel* label, std::string_view text) const;
    // Selects the tab as a press of its button does.
    void pressTab(int tab);
    // Types the text into the chat's input and confirms it, as the keyboard's return does.
    void type(std::string_view text);
    void pressSend();
    // Game seconds in steps of a tenth, as frames of the director.
    void wait(float seconds);
    bool shows(std::string_view text) const { return findText(text) != nullptr; }

    game::ChatPanel* chat = nullptr;

  private:
    int markers_ = 0;
};

}  // namespace chat_test
