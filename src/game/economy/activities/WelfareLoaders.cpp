/*
 * Makes the welfare pages known to the layout library by class name, and the tab window to the
 * shell by layout name.
 */
#include "game/economy/activities/WelfareLoaders.h"

#include "game/economy/activities/WeekTargetsPanel.h"
#include "game/economy/activities/WelfareGrowthPanel.h"
#include "game/economy/activities/WelfareMainPanel.h"
#include "game/economy/activities/WelfareTabPanel.h"
#include "game/shell/ScreenOpener.h"

namespace game {

void registerWelfareLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("WelfareMainPanel", WelfareMainPanelLoader::loader());
    library.registerNodeLoader("WelfareGrowthPanel", WelfareGrowthPanelLoader::loader());
    library.registerNodeLoader("WeekTargetsPanel", WeekTargetsPanelLoader::loader());
    // Only a factory is handed over here: WelfareTabPanel::create runs when the factory is called,
    // not at registration.
    registerTabWindow(WelfareTabPanel::kLotteryLayout,
                      [] { return engine::Ref<ui::TabPanel>(WelfareTabPanel::create()); });
}

}  // namespace game
