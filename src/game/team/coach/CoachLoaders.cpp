#include "game/team/coach/CoachLoaders.h"

#include "game/team/coach/CoachChooser.h"
#include "game/team/coach/CoachPage.h"
#include "game/team/coach/CoachTeamPlayer.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/Panel.h"

namespace game {

namespace {

using CoachPageLoader = ui::PageLoaderFor<CoachPage>;
using CoachTeamPlayerLoader = ui::PageLoaderFor<CoachTeamPlayer>;
using CoachChooserLoader = ui::PageLoaderFor<CoachChooser>;

}  // namespace

void registerCoachLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("CoachPage", CoachPageLoader::loader());
    library.registerNodeLoader("CoachTeamPlayer", CoachTeamPlayerLoader::loader());
    library.registerNodeLoader("CoachChooser", CoachChooserLoader::loader());
}

}  // namespace game
