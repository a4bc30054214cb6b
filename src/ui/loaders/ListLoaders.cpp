/*
 * Registers one loader for each list, grid and scroll grid class, so that a layout can name the
 * class.
 */
#include "ui/loaders/ListLoaders.h"

#include "ui/loaders/GridControlLoader.h"
#include "ui/loaders/ListContainerLoader.h"
#include "ui/loaders/LogListLoader.h"
#include "ui/loaders/ScrollGridLoader.h"

namespace ui {

void registerListLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("ListContainer", ListContainerLoader::loader());
    // FormListLoader builds on ListContainerLoader, so a property name added for lists works in
    // form lists too.
    library.registerNodeLoader("FormList", FormListLoader::loader());
    library.registerNodeLoader("GridScrollView", GridScrollViewLoader::loader());
    library.registerNodeLoader("MapScrollView", MapScrollViewLoader::loader());
    library.registerNodeLoader("GridControl", GridControlLoader::loader());
    library.registerNodeLoader("LogList", LogListLoader::loader());
}

}  // namespace ui
