// The activity hub and the gift pages on the economy fixture: the hub's activity button, the
// grid of activity tiles and a tile by its activity id.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataDmc.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/activities/ActivityMainPanel.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridCell.h"
#include "ui/lists/GridControl.h"

namespace economy_test {

class ActivitiesTest : public EconomyTest {
  protected:
    // The activity hub from the hub's dock, its tiles laid out.
    game::ActivityMainPanel* openActivities() {
        tap(dockButton("act"));
        game::ActivityMainPanel* page = activities();
        EXPECT_TRUE(page);
        frames(5);
        return page;
    }
    game::ActivityMainPanel* activities() const {
        ui::Panel* shown = window(game::ActivityMainPanel::kLayout);
        return shown ? dynamic_cast<game::ActivityMainPanel*>(shown->getPage()) : nullptr;
    }
    ui::GridControl* tiles() const {
        engine::Node* page = activities();
        return page ? dynamic_cast<ui::GridControl*>(support::findFirst(
                          page,
                          [](auto* node) {
                              return dynamic_cast<ui::GridControl*>(node) != nullptr;
                          }))
                    : nullptr;
    }
    // The shown entries' activity ids, in order.
    std::string shownIds() const {
        const engine::Dictionary* root = activities() ? activities()->getRootDict() : nullptr;
        std::string ids;
        for (const engine::Dictionary& entry :
             engine::dictionariesOf(root ? root->array("activities") : nullptr))
            ids += (ids.empty() ? "" : " ") + entry.text("actId");
        return ids;
    }
    // The tile of the activity, found by the entry it shows.
    ui::GridCell* tile(int actId) const {
        ui::GridControl* grid = tiles();
        const engine::Dictionary* root = activities() ? activities()->getRootDict() : nullptr;
        const engine::Array* entries = root ? root->array("activities") : nullptr;
        for (std::size_t i = 0; grid && entries && i < entries->count(); ++i)
            if (entries->dictAt(i)->intValue("actId") == actId)
                return grid->cellAtIndex(static_cast<int>(i));
        return nullptr;
    }
    void tapTile(int actId) {
        ui::GridCell* cell = tile(actId);
        EXPECT_TRUE(cell) << "no tile for " << actId;
        tap(cell);
        frames(5);
    }
    // Closes every window opened on top of the hub.
    void closeWindows() {
        const std::vector<engine::Ref<engine::Node>> open = scene->children();
        for (const auto& node : open)
            if (auto* shown = dynamic_cast<ui::Panel*>(node.get());
                shown && shown->getPage() && shown->getPage() != hub)
                shown->close(false);
        frames(3);
    }
    engine::Dictionary* nextDayCache() const {
        return game::DataDmc::curDataDmc()->dict(game::DataDmc::kNextDayInfo);
    }
};

}  // namespace economy_test
