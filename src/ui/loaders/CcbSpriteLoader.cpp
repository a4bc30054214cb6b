/*
 * Connects layout properties to the data-bound sprite, the card and the two progress bars. Simple
 * values go straight to a setter, while text that holds a map or a rectangle is parsed first. A
 * name found in a table stops there, and other names go to the next loader: the configuration for
 * sprites and bars, the engine's sprite loader for cards.
 */
#include "ui/loaders/CcbSpriteLoader.h"

#include <string>

#include "engine/core/TextNumber.h"
#include "ui/config/ConfigStrings.h"
#include "ui/config/DictionaryHelpers.h"

namespace ui {

namespace {

using V = std::string_view;

std::string copy(V text) {
    return std::string(text);
}

// "key" is the configuration's, and the sprite shows the empty picture until its data comes.
void setKey(CcbSprite& sprite, V key) {
    // The entry for "key" does not pass the name on, so this call is what delivers the key.
    sprite.setKey(copy(key));
    sprite.showPlaceholder();
}

// "x,y,width,height"; fewer than four numbers leave the rectangle as it is.
void setBarRect(ProgressBar& bar, V text) {
    const auto parts = splitText(text, ",");
    // Must come before the indexing below. "10,20,300" has three parts and returns here;
    // "10,20,300,40" gives x 10, y 20, width 300 and height 40, and parts after the fourth are not
    // read.
    if (parts.size() < 4) return;
    const auto number = [&](std::size_t i) {
        return static_cast<float>(engine::parseDouble(parts[i]));
    };
    bar.setBarRect({number(0), number(1), number(2), number(3)});
}

// An empty handler still claims its name. Without these entries "textures" and "directory" would
// go on to the configuration and then to the engine's loader.
void ignore(DoubleProgressBar&, V) {}

}  // namespace

// "textures" is turned into a dictionary before the sprite sees it, so its text must be in the
// form dictFromConfigString reads.
const engine::LoaderTable<CcbSprite> kCcbSpriteProperties{
    .integers = {{"animation scheme",
                  [](CcbSprite& sprite, int scheme) { sprite.setAnimationScheme(scheme); }}},
    .checks = {{"jpg", [](CcbSprite& sprite, bool on) { sprite.setIsJpg(on); }}},
    .strings = {{"textures",
                 [](CcbSprite& sprite, V map) { sprite.setTextures(dictFromConfigString(map)); }},
                {"directory",
                 [](CcbSprite& sprite, V dir) { sprite.setTextureDirectory(copy(dir)); }},
                {"scale count",
                 [](CcbSprite& sprite, V name) { sprite.setScaleCount(copy(name)); }},
                {"key", setKey}},
};

// A card takes no conditions or keys from its layout: its other strings go nowhere.
const engine::LoaderTable<CustomCard> kCustomCardProperties{
    .strings = {{"title", [](CustomCard& card, V pos) { card.setPos(copy(pos)); }},
                {"ccb", [](CustomCard& card, V layout) { card.setCcb(copy(layout)); }},
                {"arr key", [](CustomCard& card, V key) { card.setArrKey(copy(key)); }},
                {"selected image",
                 [](CustomCard& card, V file) { card.setSelectedImage(copy(file)); }},
                {"name", [](CustomCard& card, V name) { card.setName(copy(name)); }}},
};

// The bar starts on its default well; the layout's "image" then replaces the picture.
const engine::LoaderTable<ProgressBar> kProgressBarProperties{
    .floats = {{"total", [](ProgressBar& bar, float total) { bar.setTotalValue(total); }}},
    .checks = {{"horizontal", [](ProgressBar& bar, bool on) { bar.setHorizontal(on); }}},
    .strings = {{"texture", [](ProgressBar& bar, V file) { bar.setTexture(copy(file)); }},
                {"bar rect", setBarRect},
                {"total key", [](ProgressBar& bar, V key) { bar.setTotalKey(copy(key)); }}},
};

// The loader for this table stands on BarLoader, not on ProgressBarLoader, so entries of the
// single bar's table, such as "total" or "bar rect", are not consulted here.
const engine::LoaderTable<DoubleProgressBar> kDoubleProgressBarProperties{
    .checks = {{"show label", [](DoubleProgressBar& bar, bool on) { bar.setShowsLabel(on); }},
               {"show second bar",
                [](DoubleProgressBar& bar, bool on) { bar.setShowsSecondBar(on); }}},
    .strings = {{"textures", ignore},
                {"directory", ignore},
                {"scale table",
                 [](DoubleProgressBar& bar, V table) { bar.setScaleTable(copy(table)); }}},
};

}  // namespace ui
