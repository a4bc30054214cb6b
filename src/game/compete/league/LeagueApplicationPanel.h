// The review page of the league window: the applications to join, each accepted or refused
// (2312). An answer changes the league that the window keeps: it asks for it again, so that
// its league page counts the members the answer let in.
//
// Layout "league_application".
#pragma once

#include <functional>

#include "ui/page/PageOf.h"

namespace game {

class LeagueApplicationPanel : public ui::PageOf<LeagueApplicationPanel> {
  public:
  protected:
    ~LeagueApplicationPanel() override;
    std::function<void()> effectOutside(int command) override;
};

using LeagueApplicationPanelLoader = ui::PageLoaderFor<LeagueApplicationPanel>;

}  // namespace game
