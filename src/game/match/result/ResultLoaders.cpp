#include "game/match/result/ResultLoaders.h"

#include "engine/layout/LayerLoader.h"
#include "game/match/result/MatchResultView.h"
#include "game/match/result/ResultDetailPanel.h"
#include "ui/loaders/ConfigurableLoader.h"

namespace game {

namespace {

// The view is a sub-page: every property beyond the layer's is its configuration's.
using MatchResultViewLoader =
    engine::LoaderFor<MatchResultView, ui::ConfigurableLoader<engine::LayerLoader>>;

}  // namespace

void registerResultLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("MatchResultView", MatchResultViewLoader::loader());
    library.registerNodeLoader("ResultDetailPanel", ResultDetailPanelLoader::loader());
}

}  // namespace game
