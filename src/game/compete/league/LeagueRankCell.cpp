/*
 * Places a grid cell on a zig-zag path and gives it the frame of the player's own league or of
 * another. The grid cell and its row are found through the parents, so the face must already sit
 * in the grid when data arrives; without them, or without data, only the base class's reload runs.
 */
#include "game/compete/league/LeagueRankCell.h"

#include "engine/scene/NineSliceSprite.h"
#include "game/data/StaticGameData.h"
#include "ui/lists/GridCell.h"
#include "ui/lists/GridTableCell.h"

namespace game {

engine::Ref<LeagueRankCell> LeagueRankCell::create() {
    auto cell = engine::Ref<LeagueRankCell>::adopt(new LeagueRankCell);
    return cell->init() ? cell : nullptr;
}

void LeagueRankCell::reloadData(engine::Dictionary* data) {
    auto* gridCell = dynamic_cast<ui::GridCell*>(parent());
    auto* row = gridCell ? dynamic_cast<ui::GridTableCell*>(gridCell->parent()) : nullptr;
    if (row && data) {
        // A place without a fighter returns before the base reload; the cell is made visible again
        // below when it is reused for a fighter.
        if (!data->has("managerId")) {
            gridCell->setVisible(false);
            return;
        }
        gridCell->setVisible(true);
        const int column = gridCell->tag() - ui::kGridCellTagBase;
        const float height = gridCell->contentSize().height;
        const float anchorY = gridCell->anchorPoint().y;
        // With a height of 100 and an anchor of 0.5, column 2 stands at 200 - 50 - 16 = 134 in row
        // 0 and at 50 + 16 = 66 in row 1.
        const float y =
            row->getIndex() % 2 == 0
                ? static_cast<int>(kRowTop - (1 - anchorY) * height) - kColumnStep * column
                : static_cast<int>(anchorY * height) + kColumnStep * column;
        gridCell->setPosition({gridCell->position().x, y});
        markLeague(*data);
    }
    ui::SubPage::reloadData(data);
}

void LeagueRankCell::markLeague(engine::Dictionary& fighter) {
    // The answer is stored in the fighter's dictionary, so the comparison is made once for each
    // fighter; without manager data it is 0.
    if (!fighter.has("isSelf")) {
        const engine::Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
        fighter.setInt("isSelf",
                       manager && fighter.text("groupId") == manager->text("groupId") ? 1 : 0);
    }
    const bool own = fighter.intValue("isSelf") == 1;
    auto* gridCell = static_cast<ui::GridCell*>(parent());
    const char* frame = own ? kOwnLeagueFrame : kOtherLeagueFrame;
    gridCell->setBackgroundForState(engine::NineSliceSprite::create(frame),
                                    engine::ControlState::highlighted);
    gridCell->setBackgroundForState(engine::NineSliceSprite::create(frame),
                                    engine::ControlState::disabled);
}

}  // namespace game
