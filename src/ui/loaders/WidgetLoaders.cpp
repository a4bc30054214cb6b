/*
 * Fills a node loader library with the loaders of the data-bound widgets, pairing each class name
 * a layout may use with a loader made on the spot.
 */
#include "ui/loaders/WidgetLoaders.h"

namespace ui {

// Called without an argument it fills the shared library; passing another keeps the registrations
// apart from it.
void registerWidgetLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("TextField", TextFieldLoader::loader());
    library.registerNodeLoader("CcbButton", CcbButtonLoader::loader());
    library.registerNodeLoader("CcbSprite", CcbSpriteLoader::loader());
    library.registerNodeLoader("ChatLabel", ChatLabelLoader::loader());
    library.registerNodeLoader("CcbLabelTTF", CcbLabelTTFLoader::loader());
    // Both label names draw on CcbLabelTTFLoader, so a change to that class reaches nodes of
    // either name.
    library.registerNodeLoader("CcbLabel", CcbLabelTTFLoader::loader());
    library.registerNodeLoader("CcbLabelAtlas", CcbLabelAtlasLoader::loader());
    library.registerNodeLoader("TimerLabel", TimerLabelLoader::loader());
    library.registerNodeLoader("DoubleProgressBar", DoubleProgressBarLoader::loader());
    library.registerNodeLoader("IncreaseButton", IncreaseButtonLoader::loader());
    library.registerNodeLoader("NumberPickerControl", NumberPickerControlLoader::loader());
    library.registerNodeLoader("CustomCard", CustomCardLoader::loader());
    library.registerNodeLoader("ProgressBar", ProgressBarLoader::loader());
    library.registerNodeLoader("SwitchButton", SwitchButtonLoader::loader());
}

}  // namespace ui
