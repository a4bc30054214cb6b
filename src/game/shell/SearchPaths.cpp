/*
 * Adds six resource folders to the engine's shared locator, the general ones ahead of the folders
 * nested in ui/Resources/.
 */
#include "game/shell/SearchPaths.h"

#include "engine/io/ResourceLocator.h"

namespace game {

void addResourceSearchPaths() {
    auto& files = engine::ResourceLocator::shared();
    for (const char* path : {"ui", "JSON", "ui/Resources/", "ui/Resources/ccbi/",
                             "ui/Resources/game_pic/", "ui/Resources/game_pic/particle/"})
        files.addSearchPath(path);
}

}  // namespace game
