// One place on the guild war's path: the face of a grid cell showing a fighter. The path
// zig-zags: in every other row of the grid the cells step down from the row's top edge,
// in the rows between they step up from its bottom, each column 8 points further. A place
// without a fighter is hidden; the cell's pressed and chosen frames say whether the fighter
// belongs to the player's own league.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoader.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/page/SubPage.h"

namespace game {

class LeagueRankCell : public ui::SubPage {
  public:
    static constexpr const char* kOwnLeagueFrame = "game_pic/lianmengzhengba/lmzb_bg_y.png";
    static constexpr const char* kOtherLeagueFrame = "game_pic/lianmengzhengba/lmzb_bg_g.png";
    // The top edge of the cells in the rows that hang from it.
    static constexpr float kRowTop = 200;
    static constexpr int kColumnStep = 8;

    static engine::Ref<LeagueRankCell> create();

    using ui::SubPage::reloadData;
    void reloadData(engine::Dictionary* data) override;

  protected:
    LeagueRankCell() = default;

  private:
    // Cells are reused from row to row: the frames follow the fighter shown.
    void markLeague(engine::Dictionary& fighter);
};

using LeagueRankCellLoader =
    engine::LoaderFor<LeagueRankCell, ui::ConfigurableLoader<engine::LayerLoader>>;

}  // namespace game
