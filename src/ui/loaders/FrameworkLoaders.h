// The loaders of the framework's own layout classes, and the one place that registers every
// class of the framework under the name layouts use.
#pragma once

#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/SubPage.h"

namespace ui {

// A window named in a layout is a plain window without a page; every property is the
// engine's.
using PanelLoader = engine::LoaderFor<Panel, engine::NodeLoader>;
// Sub-pages have no names of their own: all of their properties are their configuration's.
using SubPageLoader = engine::LoaderFor<SubPage, ConfigurableLoader<engine::LayerLoader>>;

// "PanelPage", "Panel" and "SubPage".
void registerPageLoaders(engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

// Every class of the framework: the pages (above), the widgets (registerWidgetLoaders) and the
// lists (registerListLoaders), 23 names. The game shell registers its own classes before it
// reads the first layout: the feature pages (PageLoaderFor), the cards, cells and lists of
// its screens ("ChatTextField", "SkillEnchantmentCell", "FormPlayerCard", "FormTacticsCard",
// "ManagerRoomCard", "RoomTeamInfoCard", "EliteCardList", "CaddyListControl",
// "LeagueRankCell", "ManagerMatchPanel", "MatchResultView", "ChatLoudSpeaker",
// "QuickChatLabel") and the court views ("PlayerCardView", "MatchScene", "HighlightView").
void registerFrameworkLoaders(
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace ui
