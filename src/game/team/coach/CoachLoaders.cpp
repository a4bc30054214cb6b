/*
 * Ties the coaching page's layout class names to the loaders that create them.
 */
#include "game/team/coach/CoachLoaders.h"

#include "game/team/coach/CoachChooser.h"
#include "game/team/coach/CoachPage.h"
#include "game/team/coach/CoachTeamPlayer.h"
#include "ui/page/Panel.h"

namespace game {

void registerCoachLoaders(engine::NodeLoaderLibrary& library) {
    // Names are matched as text, so renaming one here means renaming it in the layouts too.
    library.registerNodeLoader("CoachPage", CoachPageLoader::loader());
    library.registerNodeLoader("CoachTeamPlayer", CoachTeamPlayerLoader::loader());
    library.registerNodeLoader("CoachChooser", CoachChooserLoader::loader());
}

}  // namespace game
