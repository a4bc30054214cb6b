// The game as the host runs it: at launch it shows the studio logo, builds the main scene
// meanwhile and starts the network module; when the logo is done the main scene takes
// over. In the background drawing and sound pause.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "game/shell/ShiningLogoSceneDelegate.h"

namespace game {

class GameApplication : public engine::AppDelegate, public ShiningLogoSceneDelegate {
  public:
    using MainSceneFactory = std::function<engine::Ref<engine::Scene>()>;
    // Starts the network thread: 0, or negative when it cannot.
    using NetworkStart = std::function<int()>;

    explicit GameApplication(MainSceneFactory makeMainScene = defaultMainScene(),
                             NetworkStart startNetwork = defaultNetworkStart());

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void shiningLogoSceneDidFinishShiningLogos(ShiningLogoScene* logo) override;

    // The main scene while the logo shows; null once it runs.
    engine::Scene* getMainScene() const { return mainScene_; }

    static MainSceneFactory defaultMainScene();
    static NetworkStart defaultNetworkStart();

  private:
    void startNetworkModule();

    MainSceneFactory makeMainScene_;
    NetworkStart startNetwork_;
    engine::Ref<engine::Scene> mainScene_;
};

}  // namespace game
