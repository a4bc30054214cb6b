// The caddy window's first tab while the manager is free: his caddies in the slot grid
// (CaddyListControl), the news strip and the caddy log. The layout's data command is the
// caddy list; the strip (2833) and the log (2832) are asked for beside it. An interaction
// or a release, from the caddy's detail window, brings the whole page up to date.
//
// Layout "caddy_mycaddy".
#pragma once

#include "ui/page/PageOf.h"

namespace game {

class CaddyPanel : public ui::PageOf<CaddyPanel> {
  public:
    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    // An interaction pays both sides: the hub's figures change, also once the page has gone.
    std::function<void()> effectOutside(int command) override;

  protected:
    ~CaddyPanel() override;
};

using CaddyPanelLoader = ui::PageLoaderFor<CaddyPanel>;

}  // namespace game
