// The friend screens at the hub against the practice server, on the mail's fixture (the hub
// with the mail's, the profile's and the friends' classes known), and the ways into the
// friends window as the player takes them, through his profile.
#pragma once

#include <string_view>

#include "MailFixture.h"
#include "game/social/friends/FriendsTabPanel.h"

namespace friends_test {

class FriendsTest : public mail_test::MailTest {
  protected:
    game::FriendsTabPanel* friendsWindow() const;
    ui::PanelPage* tabPage() const;
    // The hub's portrait, then the profile's button with that title; true once the window's
    // page has its data.
    bool openFromProfile(std::string_view button, int command);
    // The first shown control whose data has that value under the key, and that is a button
    // with the title (any control when the title is empty).
    engine::Node* buttonFor(std::string_view key, std::string_view value,
                            std::string_view title = {}) const;
    // Shown, on the scene and under no hidden parent.
    bool onScreen(const engine::Node* node) const;
    // The page of the window of that layout, detail windows included.
    ui::PanelPage* openPage(std::string_view layout) const;
    // Taps the alert's OK.
    bool accept();
};

}  // namespace friends_test
