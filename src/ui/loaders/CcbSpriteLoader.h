// The loaders of the data-bound pictures. CcbSpriteLoader: "jpg", "animation scheme",
// "textures", "directory", "scale count" and "key" (which also shows the empty picture).
// CustomCardLoader: "title" (the position), "ccb", "arr key", "selected image" and "name";
// a card takes no other string. ProgressBarLoader: "total", "horizontal", "texture", "bar
// rect", "total key". DoubleProgressBarLoader: "show label", "show second bar", "scale
// table"; it ignores "textures" and "directory". The bars' integers skip the configuration.
#pragma once

#include "engine/layout/NineSliceLoader.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/layout/TableLoader.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/widgets/CcbSprite.h"
#include "ui/widgets/CustomCard.h"
#include "ui/widgets/DoubleProgressBar.h"
#include "ui/widgets/ProgressBar.h"

namespace ui {

extern const engine::LoaderTable<CcbSprite> kCcbSpriteProperties;
extern const engine::LoaderTable<CustomCard> kCustomCardProperties;
extern const engine::LoaderTable<ProgressBar> kProgressBarProperties;
extern const engine::LoaderTable<DoubleProgressBar> kDoubleProgressBarProperties;

using CcbSpriteLoader =
    engine::TableLoader<CcbSprite, ConfigurableLoader<engine::SpriteLoader>, kCcbSpriteProperties>;
using CustomCardLoader =
    engine::TableLoader<CustomCard, engine::SpriteLoader, kCustomCardProperties>;

using BarLoader = ConfigurableLoader<engine::NineSliceLoader, configStrings | configChecks>;
using ProgressBarLoader = engine::TableLoader<ProgressBar, BarLoader, kProgressBarProperties>;
using DoubleProgressBarLoader =
    engine::TableLoader<DoubleProgressBar, BarLoader, kDoubleProgressBarProperties>;

}  // namespace ui
