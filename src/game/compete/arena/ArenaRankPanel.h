// The arena's second tab: the ranking of one arena level at a time, chosen with a row of
// level buttons (segment tag n shows level n + 1). The rank list (2821) is the layout's data
// command and takes the root's "level".
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class ArenaRankPanel : public ui::PageOf<ArenaRankPanel> {
  public:
    bool init() override;
    void segmentedButtonAction(engine::Control* sender) override;
    // Shows the reply; the root keeps the level asked for.
    void onSucceed(int tag, engine::Dictionary* reply) override;

    int getLevel() const { return level_; }

  protected:
    ~ArenaRankPanel() override;

  private:
    void setLevel(int level);

    int level_ = 1;
};

using ArenaRankPanelLoader = ui::PageLoaderFor<ArenaRankPanel>;

}  // namespace game
