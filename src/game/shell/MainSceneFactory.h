// The one place where the main scene is made. The launch builds it while the logo is being
// prepared, so that it is complete (tables loaded, splash screen closed) before the logo's
// first frame.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace game {

engine::Ref<engine::Scene> makeMainScene();

}  // namespace game
