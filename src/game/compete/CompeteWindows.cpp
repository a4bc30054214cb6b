/*
 * Creates a competitive window and shows it, doing nothing when create() returns null.
 */
#include "game/compete/CompeteWindows.h"

#include "engine/core/Array.h"
#include "game/compete/caddy/CaddyTabPanel.h"
#include "ui/page/Panel.h"
#include "ui/page/TabItem.h"
#include "ui/page/TabPanel.h"

namespace game {

void openArenaWindow() {
    // Each pair is a tab's title and its layout, in the order given to the panel.
    const auto tabs =
        ui::TabItem::list({{"竞技场", kArenaLayout}, {"竞技场排名", kArenaRankLayout}});
    if (auto window = ui::TabPanel::create(tabs)) window->show();
}

void openCaddyWindow() {
    if (auto window = CaddyTabPanel::create()) window->show();
}

void openCompeteWindow(std::string_view layout) {
    if (auto window = ui::Panel::create(layout)) window->show();
}

}  // namespace game
