#include "game/shell/MainSceneFactory.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "game/data/GameTables.h"
#include "game/shell/PlatformManager.h"

namespace game {

// Until the main scene's screens exist, the logo leads to the night with the tables loaded.
engine::Ref<engine::Scene> makeMainScene() {
    loadJsonData();
    auto scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(engine::Director::kNight));
    PlatformManager::sharedInstance()->closeSplash();
    return scene;
}

}  // namespace game
