// The shell's one way for a feature to open another feature's window by its layout name. A
// tab window made in code is known by the layout of its first page and the function that
// makes it, and opens on the tab asked for (a tab it does not have is logged); any other
// layout opens as a framed window of its own.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/Panel.h"
#include "ui/page/TabPanel.h"

namespace game {

using TabWindowMaker = std::function<engine::Ref<ui::TabPanel>()>;

// The tab window the layout's name stands for, once it is built; an empty maker forgets it.
void registerTabWindow(std::string_view layout, TabWindowMaker make);

// Shows the window of the layout, a tab window on its tab `tab` (0 the first); null when it
// cannot be made.
ui::Panel* openScreen(std::string_view layout, int tab = 0);

// Shows the framed window of the layout with its page given the root before it loads (the
// piece a player's page hands to its detail); null when it cannot be made.
ui::Panel* openScreenWithRoot(std::string_view layout, engine::Ref<engine::Dictionary> root);

}  // namespace game
