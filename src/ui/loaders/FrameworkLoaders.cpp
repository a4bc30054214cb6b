/*
 * Registers the framework's loaders with a library, under the class names that layouts use.
 */
#include "ui/loaders/FrameworkLoaders.h"

#include "ui/loaders/ListLoaders.h"
#include "ui/loaders/WidgetLoaders.h"

namespace ui {

void registerPageLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("PanelPage", PanelPageLoader::loader());
    library.registerNodeLoader("Panel", PanelLoader::loader());
    library.registerNodeLoader("SubPage", SubPageLoader::loader());
}

// Fills only the library passed in; a class added to one of these groups needs no change here.
void registerFrameworkLoaders(engine::NodeLoaderLibrary& library) {
    registerPageLoaders(library);
    registerWidgetLoaders(library);
    registerListLoaders(library);
}

}  // namespace ui
