#include "ui/loaders/FrameworkLoaders.h"

namespace ui {

void registerFrameworkLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("PanelPage", PanelPageLoader::loader());
    library.registerNodeLoader("Panel", PanelLoader::loader());
    library.registerNodeLoader("SubPage", SubPageLoader::loader());
}

}  // namespace ui
