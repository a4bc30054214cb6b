// The caddy window's first tab while the manager is enslaved: his master (2829), his own
// caddy standing (2830) and the caddy log (2832), all asked for by the page itself. When the
// server says he is free again, or he buys his freedom, the window is rebuilt with the tabs
// of a free manager.
//
// Layout "caddy_mylord"; its required messages bring the three replies into the page.
#pragma once

#include "ui/page/PageOf.h"

namespace game {

class MasterPanel : public ui::PageOf<MasterPanel> {
  public:
    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;

  protected:
    ~MasterPanel() override;

  private:
    void takeMyInfo(engine::Dictionary* reply);
    void reopenCaddyWindow();
};

using MasterPanelLoader = ui::PageLoaderFor<MasterPanel>;

}  // namespace game
