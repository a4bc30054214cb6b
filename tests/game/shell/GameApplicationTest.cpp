/*
 * Drives the application from launch to the main scene on a headless director, with the scene
 * factory and the network start usually supplied by the test. Launching builds the main scene and
 * puts the logo up; stepped frames then run the logo until the director switches to the scene that
 * was built at launch. Game time moves when a test calls seconds(), so the checks can sit on
 * either side of the logo's 0.35 + 0.9 + 0.35 = 1.6 s. The fixture keeps its own hold on the main
 * scene to compare it after the switch.
 */
#include "game/shell/GameApplication.h"
#include "game/shell/MainScene.h"

#include "ShellFixture.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/ColorLayer.h"
#include "game/data/JsonData.h"
#include "game/shell/ShiningLogoScene.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using game::GameApplication;
using game::ShiningLogoScene;

// The base onEnter still runs first, so the scene enters as usual and the counter just notes how
// often that happened.
struct CountingScene : engine::Scene {
    CountingScene() { init(); }
    void onEnter() override {
        Scene::onEnter();
        ++entered;
    }
    int entered = 0;
};

class StartUp : public testing_shell::ShellTest {
  protected:
    // The reference kept in main lets a test look at the scene after the application has dropped
    // its own. The lambda captures this, so the fixture must outlive the application.
    GameApplication::MainSceneFactory countingFactory() {
        return [this] {
            ++built;
            main = engine::make<CountingScene>();
            return engine::Ref<engine::Scene>(main.get());
        };
    }
    // The result is captured by value because the lambda is called after this function has
    // returned. Zero counts as a good start; -1 leads to the error box.
    static GameApplication::NetworkStart network(int result) {
        return [result] { return result; };
    }
    // The tag alone is not enough: the cast also makes sure that the tagged child is a logo. No
    // running scene or no such child gives false.
    bool logoRuns() const {
        auto* scene = director().runningScene();
        return scene &&
               dynamic_cast<ShiningLogoScene*>(scene->getChildByTag(ShiningLogoScene::kTag));
    }

    int built = 0;
    engine::Ref<CountingScene> main;
};

TEST_F(StartUp, TheLogoShinesForItsTimeThenTheSceneBuiltAtLaunchTakesOverOnce) {
    GameApplication app(countingFactory(), network(0));
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(built, 1) << "the main scene is made before the first frame";
    seconds(1.0 / 60);
    EXPECT_TRUE(logoRuns()) << "the first frame shows the logo";
    EXPECT_EQ(main->entered, 0);
    // One frame plus 90 makes 91 frames, about 1.52 s, still short of 1.6 s. The next 0.2 s adds
    // 12 frames and ends at about 1.72 s, past the switch.
    seconds(1.5);
    EXPECT_TRUE(logoRuns()) << "0.35 + 0.9 + 0.35 s have not passed yet";
    seconds(0.2);
    EXPECT_EQ(director().runningScene(), main.get());
    EXPECT_EQ(app.getMainScene(), nullptr) << "the application lets go of it";
    // The extra three seconds would show a second switch or a second build, as either would raise
    // a counter above 1.
    seconds(3);
    EXPECT_EQ(main->entered, 1);
    EXPECT_EQ(built, 1);
}

TEST_F(StartUp, TheLogoFadesInHoldsAndFadesOut) {
    GameApplication app(countingFactory(), network(0));
    app.applicationDidFinishLaunching();
    auto* layer = director().runningScene()->getChildByTag(ShiningLogoScene::kTag);
    ASSERT_NE(layer, nullptr);
    // Holding a reference keeps the backdrop valid across the stepped frames, whatever becomes of
    // its layer.
    engine::Ref<engine::Node> backdrop(layer->getChildByTag(ShiningLogoScene::kBackgroundTag));
    ASSERT_NE(backdrop, nullptr) << "white.png is packaged";
    seconds(1.0 / 60);
    EXPECT_LT(backdrop->opacity(), 80);
    seconds(0.5);
    EXPECT_EQ(backdrop->opacity(), 255) << "in after 0.35 s";
    seconds(0.6);
    EXPECT_EQ(backdrop->opacity(), 255) << "held until 1.25 s";
    // This brings the clock to 85 frames, about 1.42 s. The fade out began at 1.25 s, so roughly
    // half of its 0.35 s is over, and the opacity lies well between the two bounds.
    seconds(0.3);
    EXPECT_LT(backdrop->opacity(), 200) << "fading out";
    EXPECT_GT(backdrop->opacity(), 0);
}

TEST_F(StartUp, TheShippedMainSceneLoadsTheTablesAndClosesTheSplashBeforeTheLogoShows) {
    GameApplication app;
    app.applicationDidFinishLaunching();
    // No frame has been stepped yet, so the splash is closed by the launch itself. The same count
    // after the switch shows that it is not closed again.
    EXPECT_EQ(count("closeSplash"), 1);
    EXPECT_NE(game::JsonData::curDataJson()->dictionary("player_npc_info"), nullptr);
    seconds(1.7);
    auto* scene = director().runningScene();
    ASSERT_EQ(scene->childCount(), 1u);
    EXPECT_EQ(scene->children().front().get(), game::MainScene::currentScene());
    EXPECT_EQ(count("closeSplash"), 1);
}

TEST_F(StartUp, AFailedNetworkStartIsShownAndTheGameStillComesUp) {
    std::vector<std::pair<std::string, std::string>> boxes;
    // The presenter writes into a local vector by reference, so the previous one is put back
    // straight after the launch, before the vector can go out of scope.
    auto previous = engine::setMessageBoxPresenter(
        [&](std::string_view m, std::string_view t) { boxes.emplace_back(m, t); });
    GameApplication app(countingFactory(), network(-1));
    app.applicationDidFinishLaunching();
    engine::setMessageBoxPresenter(previous);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "Error");
    EXPECT_EQ(boxes[0].second, "MODULE_MGR_INSTANCE_PTR->Init() failed.");
    seconds(1.7);
    EXPECT_EQ(director().runningScene(), main.get());
}

TEST_F(StartUp, WithoutItsPicturesTheLogoStillTakesItsTimeAndLeadsOn) {
    support::TempDir empty;
    // The root has to change before the launch, since the logo looks for its pictures there. The
    // log capture must also be in place by then to see the two messages.
    useResources(empty.path());
    support::LogCapture log;
    GameApplication app(countingFactory(), network(0));
    app.applicationDidFinishLaunching();
    EXPECT_TRUE(log.contains("orvik.png is missing"));
    EXPECT_TRUE(log.contains("white.png is missing"));
    seconds(1.5);
    EXPECT_TRUE(logoRuns());
    seconds(0.2);
    EXPECT_EQ(director().runningScene(), main.get());
}

TEST_F(StartUp, TheBackgroundStopsFramesAndSoundUntilTheGameComesBack) {
    GameApplication app(countingFactory(), network(0));
    app.applicationDidFinishLaunching();
    app.applicationDidEnterBackground();
    EXPECT_TRUE(director().isInBackground());
    app.applicationWillEnterForeground();
    EXPECT_FALSE(director().isInBackground());
    // The whole list is compared, so an extra or reordered call fails as well. Music comes before
    // effects both when pausing and when resuming.
    EXPECT_EQ(soundCalls, (std::vector<std::string>{"pauseMusic", "pauseAllEffects", "resumeMusic",
                                                    "resumeAllEffects"}));
}

}  // namespace
