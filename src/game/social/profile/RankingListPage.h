// A page of the rankings window that the profile opens (the managers' and the clubs'
// lists): the page base, driven by its layout, whose rows lead on to the profile of the
// manager they show.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class RankingListPage : public ui::PageOf<RankingListPage> {
  public:
    static const engine::SelectorTable<RankingListPage> selectors;

    // The profile of the row's manager: the ranking's "id" is his role id.
    void showManagerInfo(engine::Control* sender);
};

using RankingListPageLoader = ui::PageLoaderFor<RankingListPage>;

}  // namespace game
