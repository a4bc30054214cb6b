// The league's group mail: one text to every member at once. Opening it asks what sending
// costs today (2329 with "isSend" 0, whose "num" the page shows); a sent mail (2329 with
// "isSend" 1 in the answer) closes it.
//
// Layout "league_mail", opened from the league page.
#pragma once

#include "ui/page/PageOf.h"

namespace game {

class MailPanel : public ui::PageOf<MailPanel> {
  public:
    void onSucceed(int tag, engine::Dictionary* reply) override;

  protected:
    ~MailPanel() override;
};

using MailPanelLoader = ui::PageLoaderFor<MailPanel>;

}  // namespace game
