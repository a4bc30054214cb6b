/*
 * Brings up a headless client for each test and takes it down again, while one practice server and
 * one login serve the whole program. start() stops the clocks, makes the backend, the scene and
 * the resources, and logs in only if no server runs yet; openHub() then shows the hub and waits
 * for its figures. Waiting goes through until(), which steps frames between its checks. TearDown()
 * clears what outlives a test: the server's records, the account data and the pointers to the
 * fixture that start() handed to the engine.
 */
#include "game/hub/HubFixture.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/controls/ControlButton.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/ResourceLocator.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Resources.h"
#include "game/data/JsonData.h"
#include "game/data/NotificationCenter.h"
#include "game/data/StaticGameData.h"
#include "game/shell/GameLoaders.h"
#include "game/shell/SearchPaths.h"
#include "network/AcModuleManager.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/login.h"
#include "support/SceneSearch.h"
#include "support/Shots.h"
#include "support/TextDictionary.h"

namespace hub_test {

namespace {

// logIn() gives this token to the server's role and sends the same one with the login, so the two
// must stay equal.
constexpr const char* kToken = "qelmor-hub";
// The clocks stand still at an afternoon in December 2026 for the client and the practice
// server alike, so that a time the server gives is read back as it was meant; a test that
// has set them to its own time before keeps it.
constexpr auto kStartTime = std::chrono::seconds(1'798'034'400);

// An engine clock within a second of the system's has not been moved by a test, and only then is
// it frozen. A test that set it an hour ahead keeps its hour.
void freezeTheClocks() {
    const auto off = engine::wallClock() - std::chrono::system_clock::now();
    if (std::chrono::abs(off) < std::chrono::seconds(1))
        engine::testclock::freeze(engine::WallTime(kStartTime));
}

// The packaged files as the game finds them: the built tree and the game's search paths.
void useBuiltResources() {
    auto& files = engine::ResourceLocator::shared();
    files.setRoot(TIPOFF_RESOURCE_DIR);
    game::addResourceSearchPaths();
    engine::setResourceFinder(
        [](std::string_view name) { return engine::resolveResource(name).value_or(""); });
}

// Named by each program at its start (HubFixture.h).
std::string& shotFolder() {
    // Made at the first call, so that useShotFolder() can also be called while other statics are
    // still being set up.
    static std::string folder;
    return folder;
}

struct LoginListener : ProtocolCallback {
    int Callback(int, engine::Dictionary*, int code) override {
        result = code;
        answered = true;
        return 0;
    }
    bool answered = false;
    // Not 0, the code of a successful login, so that a missing answer cannot pass for one.
    int result = -1;
};

}  // namespace

int64_t HubScreenHost::serverTime() {
    return game::NotificationCenter::sharedInstance()->currentServerTime();
}

void HubTest::start(int width, int height) {
    freezeTheClocks();
    // The sink holds this fixture, so TearDown() has to remove it before the fixture goes.
    engine::setLogSink([this](std::string_view line) { log.emplace_back(line); });
    // Pictures and texts belong to the backend that made them; each test has its own.
    engine::Director::instance().textureCache().removeAll();
    engine::Director::instance().textCache().clear();
    engine::Director::instance().textureCache().setPictureScale(
        engine::readPictureScale(TIPOFF_RESOURCE_DIR));
    backend = engine::SdlBackend::createHeadless(width, height);
    ASSERT_TRUE(backend);
    auto& director = engine::Director::instance();
    // The director gets a plain pointer and the fixture stays the owner; TearDown() takes the
    // pointer back before the backend is destroyed.
    director.setBackend(backend.get());
    director.setSurfaceSize(width, height);
    scene = engine::Scene::create();
    director.runWithScene(scene);
    director.stepFrame();
    useBuiltResources();
    ui::ScreenHost::install(&host);
    game::registerGameLoaders();
    game::JsonData::curDataJson()->load("managerExp_info");

    // One server and one login for the whole program: the network module is process-wide.
    if (!sharedServer()) logIn();
    // A failed ASSERT inside logIn() returns only from logIn(), so start() checks for itself
    // before it takes the pointer.
    ASSERT_TRUE(sharedServer());
    server = sharedServer().get();
}

namespace {
class StopTheSharedServer final : public ::testing::Environment {
    void TearDown() override { HubTest::stopSharedServer(); }
};
// Registered before main runs; gtest owns the object and calls its TearDown after the last test.
// The variable is there only so that the call is made.
[[maybe_unused]] auto* const stopper = ::testing::AddGlobalTestEnvironment(new StopTheSharedServer);
}  // namespace

// Null until the first login and again after stopSharedServer(). It is returned by reference so
// that both can change the one holder.
std::unique_ptr<practice::PracticeServer>& HubTest::sharedServer() {
    static std::unique_ptr<practice::PracticeServer> running;
    return running;
}

void HubTest::logIn() {
    auto started = practice::PracticeServer::start({});
    ASSERT_TRUE(started);
    started->addRole(kToken, "林远");
    sharedServer() = std::move(started);
    server = sharedServer().get();
    ASSERT_EQ(AcModuleManager::InstancePtr()->Init(), 0);
    AcConnector::SetConnectWait([] {});
    auto& connector = *AcModuleManager::InstancePtr()->GetConnector();
    connector.SetHost("127.0.0.1");
    // The port is asked of the running server, so the server has to be started first.
    connector.SetPort(server->gamePort());
    // Registered before the login is sent, so that nothing the server sends along with its answer
    // is missed.
    game::NotificationCenter::sharedInstance()->registerNotifications();
    LoginListener login;
    ConnectorProxy::Instance()->SendCommand(
        &login, msg::PlayerLogin, support::textDictionary({{"token", kToken}}), msg::PlayerLogin);
    ASSERT_TRUE(until([&] { return login.answered; }));
    ASSERT_EQ(login.result, 0);
    // The login's answer is not enough: the host's serverTime() reads the notification center,
    // which must have the server's time first.
    ASSERT_TRUE(
        until([] { return game::NotificationCenter::sharedInstance()->getServerTime() > 0; }));
}

void HubTest::TearDown() {
    if (HasFailure())
        for (const std::string& line : log) std::fprintf(stderr, "log: %s\n", line.c_str());
    // The nodes go first and one more frame runs while the backend, the host and the resource
    // finder are still in place.
    if (scene) scene->removeAllChildren();
    frames();
    // The server and the account data live on into the next test. Requests left in the record
    // would be counted there, where tests expect exact numbers such as none or a second one.
    server->forgetAll();
    server->clearReceived();
    game::StaticGameData::sharedInstance()->clearAccountData();
    scene = nullptr;
    engine::Director::instance().setBackend(nullptr);
    engine::setResourceFinder(nullptr);
    ui::ScreenHost::install(nullptr);
    engine::setLogSink(nullptr);
    engine::testclock::release();
}

// Returns null with the failure recorded, since a fatal ASSERT cannot be used in a function that
// returns a value. Callers assert on the result.
game::MainPanel* HubTest::openHub() {
    auto hubWindow = ui::Panel::create("gui_map2");
    EXPECT_TRUE(hubWindow);
    if (!hubWindow) return nullptr;
    hubWindow->removeChildByTag(ui::kWindowBackgroundTag);
    hub = dynamic_cast<game::MainPanel*>(hubWindow->getPage());
    EXPECT_TRUE(hub);
    if (!hub) return nullptr;
    hub->show();
    EXPECT_TRUE(until([&] {
        const engine::Dictionary* root = hub->getRootDict();
        return root && !root->text("_money").empty() && root->text("nextAwardTime") != "-1";
    }));
    // The day's sign-in opens with the hub; the player closes it.
    if (ui::Panel* signIn = window("activity_signin")) signIn->close(false);
    frames();
    // Leaves only the controls that the test itself operates from here on.
    host.operated.clear();
    return hub;
}

void HubTest::frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::instance().stepFrame();
}

// Checks before each frame and once more after the last, so a condition that already holds costs
// no frame. The sleep gives the server's thread time to work: the default 3000 frames last at
// least three seconds.
bool HubTest::until(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (done()) return true;
        engine::Director::instance().stepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// The centre is taken in the node's own units and then converted: a 200 by 80 button is touched at
// (100, 40) of its box. Began and ended share one touch id and one point, which makes it a tap and
// not a drag.
void HubTest::tap(engine::Node* node) {
    ASSERT_TRUE(node);
    const engine::Size size = node->contentSize();
    const engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(1, at);
    touches.touchEnded(1, at);
    frames();
}

// Hidden nodes are passed over, so a text that is laid out but not shown is not found.
engine::Node* HubTest::findFirst(const std::function<bool(engine::Node*)>& match) const {
    return support::findFirst(scene.get(), match, support::Hidden::skipped);
}

engine::Node* HubTest::findText(std::string_view text) const {
    return findFirst([&](engine::Node* node) { return support::showsText(node, text); });
}

// Looks only at the scene's direct children; a panel nested deeper is not found, and of two with
// the same layout the first is returned.
ui::Panel* HubTest::window(std::string_view layout) const {
    for (const auto& child : scene->children())
        if (auto* panel = dynamic_cast<ui::Panel*>(child.get());
            panel && panel->getPanelName() == layout)
            return panel;
    return nullptr;
}

ui::Panel* HubTest::showFeatureWindow(std::string_view layout) {
    auto panel = ui::Panel::create(layout);
    panel->show();
    return panel;
}

void useShotFolder(const char* folder) {
    shotFolder() = folder;
}

std::string HubTest::shot(std::string_view name) {
    if (shotFolder().empty()) {
        ADD_FAILURE() << "no shot folder: the program's sources are built without TIPOFF_SHOT_DIR";
        return {};
    }
    return support::writeShot(*backend, shotFolder(), name);
}

// Covers the lines since start() or since the test last cleared the log.
bool HubTest::logged(std::string_view text) const {
    for (const std::string& line : log)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace hub_test
