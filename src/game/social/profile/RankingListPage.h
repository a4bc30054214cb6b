// A page of the rankings window that the profile opens (the managers' and the clubs'
// lists): the page base, driven by its layout, whose rows lead on to the profile of the
// manager they show.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"

namespace game {

class RankingListPage : public ui::PanelPage {
  public:
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

    // The profile of the row's manager: the ranking's "id" is his role id.
    void showManagerInfo(engine::Control* sender);
};

using RankingListPageLoader = ui::PageLoaderFor<RankingListPage>;

}  // namespace game
