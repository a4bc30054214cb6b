// The mail window and the manager profile at the hub against the practice server: the hub
// shown, the mail's and the profile's classes known, and nothing the player did to his
// mail in an earlier test remembered.
#pragma once

#include <string>
#include <string_view>

#include "game/hub/HubFixture.h"
#include "game/social/mail/MailPage.h"
#include "game/social/mail/MailTabPanel.h"
#include "ui/page/PanelPage.h"

namespace mail_test {

class MailTest : public hub_test::HubTest {
  protected:
    void SetUp() override;

    // A control of the hub by its layout name.
    engine::Node* hubButton(std::string_view name) const;
    game::MailTabPanel* mailWindow() const;
    game::MailPage* listPage() const;
    // Taps the hub's mail button; true once the first tab shows its mail.
    bool openMail();
    // Chooses the tab and waits for its list.
    bool chooseTab(int tab);
    // Waits for the text among the shown ones and taps it.
    bool tapText(std::string_view text);
    bool shows(std::string_view text) const { return findText(text) != nullptr; }
    // Whether a toast on screen says these words (its lines joined).
    bool toastSays(std::string_view words) const;
    // The page of the open window of that layout.
    ui::PanelPage* pageOf(std::string_view layout) const;
    // Puts the text into the named field, as the keyboard's return leaves it.
    bool typeInto(std::string_view field, const std::string& text);
    // The fields of the last request of that id the server received.
    engine::Ref<engine::Dictionary> lastBody(int id) const;
};

}  // namespace mail_test
