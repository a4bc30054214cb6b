/*
 * Forwards to MainScene::scene(), so that callers need not include MainScene.h.
 */
#include "game/shell/MainSceneFactory.h"

#include "game/shell/MainScene.h"

namespace game {

engine::Ref<engine::Scene> makeMainScene() {
    return MainScene::scene();
}

}  // namespace game
