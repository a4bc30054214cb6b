// The mail writer ("mail_part_wrtie"): a recipient, a title and a text, sent as plain text.
// The mail window's reply, the friend screens and the manager profile open it with the
// recipient ("senderName") and the title to start with ("rtitle"); the quick friend picker
// fills the recipient ("friendName", "friendId") as it closes. It keeps a copy of what it
// was given, so the mail or the profile it came from stays as it was. A picked friend's id
// goes only with the name it was picked with: a recipient edited since goes by name alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class MailWritePart : public ui::PageOf<MailWritePart> {
  public:
    static constexpr std::string_view kLayout = "mail_part_wrtie";
    // Titles and names shorter than this many bytes are refused before they are sent.
    static constexpr std::size_t kShortest = 2;

    void reloadControls(engine::Dictionary* data) override;
    void controlAction(engine::Control* sender) override;
    void openPanel(engine::Control* sender) override;
    void detailPanelDidClose(ui::PanelPage* page) override;

  private:
    // The text of the named field; none when it is missing or has none.
    std::optional<std::string> fieldText(std::string_view name);
    // Drops the picked friend when the recipient no longer reads his name.
    void forgetFriendRenamed();
};

using MailWritePartLoader = ui::PageLoaderFor<MailWritePart>;

}  // namespace game
