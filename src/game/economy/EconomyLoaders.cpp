/*
 * Fills a node loader library with the loaders of the economy screens, each under the class name
 * by which a layout asks for it. It is to run before a layout that names one of these classes is
 * built from that library.
 */
#include "game/economy/EconomyLoaders.h"

#include "game/economy/activities/ActivityMainPanel.h"
#include "game/economy/activities/BuyStaminaPanel.h"
#include "game/economy/activities/NextDayGiftPage.h"
#include "game/economy/activities/SponsorPanel.h"
#include "game/economy/activities/WelfareLoaders.h"
#include "game/economy/market/MarketMainPanel.h"
#include "game/economy/missions/MissionPanel.h"
#include "game/economy/missions/RightTaskPanel.h"
#include "game/economy/plans/FinancialPanel.h"
#include "game/economy/plans/FinanicalGetPanel.h"
#include "game/economy/signin/AttendancePage.h"
#include "game/economy/signin/LivenessPage.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"

namespace game {

namespace {

// The group purchase: its layout shows the good, its steps and the join button (3856); what
// joining changes in the hub's money is the framework's answer to every purchase.
using GrouponPanelLoader = ui::PageLoaderFor<ui::PanelPage>;

}  // namespace

// The string is a key of its own, apart from the C++ type: renaming a class does not change it,
// and changing the string changes what a layout has to name.
void registerEconomyLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("ActivityMainPanel", ActivityMainPanelLoader::loader());
    library.registerNodeLoader("AttendancePage", AttendancePageLoader::loader());
    library.registerNodeLoader("LivenessPage", LivenessPageLoader::loader());
    library.registerNodeLoader("MarketMainPanel", MarketMainPanelLoader::loader());
    library.registerNodeLoader("NextDayGiftPage", NextDayGiftPageLoader::loader());
    library.registerNodeLoader("MissionPanel", MissionPanelLoader::loader());
    library.registerNodeLoader("RightTaskPanel", RightTaskPanelLoader::loader());
    library.registerNodeLoader("SponsorPanel", SponsorPanelLoader::loader());
    // This name has no class of its own: the alias above makes a plain PanelPage.
    library.registerNodeLoader("GrouponPanel", GrouponPanelLoader::loader());
    library.registerNodeLoader("BuyStaminaPanel", BuyStaminaPanelLoader::loader());
    library.registerNodeLoader("FinancialPanel", FinancialPanelLoader::loader());
    library.registerNodeLoader("FinanicalGetPanel", FinanicalGetPanelLoader::loader());
    // Gets the same library, so a caller that passes its own finds the welfare loaders there too.
    registerWelfareLoaders(library);
}

}  // namespace game
