#include "game/shell/GameApplication.h"

#include "engine/core/Log.h"
#include "engine/io/Audio.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"
#include "game/shell/MainSceneFactory.h"
#include "game/shell/PlatformManager.h"
#include "game/shell/SearchPaths.h"
#include "game/shell/ShiningLogoScene.h"
#include "network/AcModuleManager.h"

namespace game {

namespace {
engine::Director& director() {
    return engine::Director::instance();
}
}  // namespace

GameApplication::MainSceneFactory GameApplication::defaultMainScene() {
    return makeMainScene;
}

GameApplication::NetworkStart GameApplication::defaultNetworkStart() {
    return [] { return AcModuleManager::InstancePtr()->Init(); };
}

GameApplication::GameApplication(MainSceneFactory makeMainScene, NetworkStart startNetwork)
    : makeMainScene_(std::move(makeMainScene)), startNetwork_(std::move(startNetwork)) {}

// The host has set up the director (surface, 1/60 s frames) before it calls this.
bool GameApplication::applicationDidFinishLaunching() {
    PlatformManager::sharedInstance();  // from now on the host's calls reach the game
    addResourceSearchPaths();
    auto logoScene = ShiningLogoScene::scene();
    mainScene_ = makeMainScene_();
    director().runWithScene(logoScene);
    if (auto* logo =
            dynamic_cast<ShiningLogoScene*>(logoScene->getChildByTag(ShiningLogoScene::kTag)))
        logo->setDelegate(this);
    startNetworkModule();
    return true;
}

// The game comes up without the network; logging in then fails where it is tried.
void GameApplication::startNetworkModule() {
    if (startNetwork_() < 0)
        engine::showMessageBox("Error", "MODULE_MGR_INSTANCE_PTR->Init() failed.");
}

void GameApplication::applicationDidEnterBackground() {
    director().enterBackground();
    engine::audio().pauseMusic();
    engine::audio().pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    director().enterForeground();
    engine::audio().resumeMusic();
    engine::audio().resumeAllEffects();
}

void GameApplication::shiningLogoSceneDidFinishShiningLogos(ShiningLogoScene*) {
    if (!mainScene_) return engine::log("start-up: no main scene to follow the logo");
    director().replaceScene(mainScene_);
    mainScene_ = nullptr;
}

}  // namespace game
