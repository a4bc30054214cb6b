// One tab of the mail window ("mail_main"): the player's mail of one kind, page by page.
// A row opens the mail (marking it read first); a new mail, a deletion or a check for new
// mail reloads the tab from its first page; a battle report that reaches it is replayed.
#pragma once

#include <string>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"

namespace game {

class MailPage : public ui::PageOf<MailPage> {
  public:
    bool init() override;
    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<MailPage> selectors;
    void detailPanelDidClose(ui::PanelPage*) override {}

    // A row's tap: the tapped mail, read from now on, in its detail page.
    virtual void myOpenPanel(engine::Control* list);
    // Asks for that page of the list afresh.
    void GetMailListIdx(int page);
    // With a value: sets the key of the mail of that id and shows it (an empty text back).
    // Without: the mail's value of the key. An unknown id gives an empty text.
    std::string performMail(std::string_view mailId, std::string_view key, std::string_view value);

    int getMailType() const { return mailType_; }
    void setMailType(int type) { mailType_ = type; }

  private:
    void requestPage(int page);
    void onMailList(engine::Dictionary& reply);

    int mailType_ = 0;
};

using MailPageLoader = ui::PageLoaderFor<MailPage>;

}  // namespace game
