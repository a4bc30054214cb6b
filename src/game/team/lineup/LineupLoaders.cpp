/*
 * Ties class names used in layouts to the loaders that build the line-up and tactics nodes. The
 * names are plain texts, so each must match the layouts letter for letter.
 */
#include "game/team/lineup/LineupLoaders.h"

#include "game/team/lineup/FormAddpointPanel.h"
#include "game/team/lineup/FormChooseMascotPanel.h"
#include "game/team/lineup/FormCopyPanel.h"
#include "game/team/lineup/FormPlayerCard.h"
#include "game/team/lineup/FormTacticsCard.h"
#include "game/team/lineup/FormTacticsPanel.h"

namespace game {

// Has to run before a layout naming one of these classes is loaded from the same library.
void registerLineupLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("FormPlayerCard", FormPlayerCardLoader::loader());
    library.registerNodeLoader("FormTacticsCard", FormTacticsCardLoader::loader());
    library.registerNodeLoader("FormChooseMascotPanel", FormChooseMascotPanelLoader::loader());
    library.registerNodeLoader("FormCopyPanel", FormCopyPanelLoader::loader());
    library.registerNodeLoader("FormTacticsPanel", FormTacticsPanelLoader::loader());
    library.registerNodeLoader("FormAddpointPanel", FormAddpointPanelLoader::loader());
}

}  // namespace game
