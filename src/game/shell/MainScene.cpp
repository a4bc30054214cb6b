#include "game/shell/MainScene.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"
#include "game/data/GameTables.h"
#include "game/hub/MainPanel.h"
#include "game/login/LoginPanel.h"
#include "game/login/PreLoginPanel.h"
#include "game/match/views/MatchReportPlayer.h"
#include "game/shell/GameLoaders.h"
#include "game/shell/PlatformManager.h"
#include "game/shell/SearchPaths.h"
#include "game/shell/ShellHosts.h"
#include "game/tutorial/GuideManager.h"
#include "game/tutorial/MaskLayer.h"
#include "network/ConnectorProxy.h"
#include "ui/page/Panel.h"

namespace game {

namespace {

MainScene* current = nullptr;

constexpr const char* kPreLoginLayout = "login_zolt";
constexpr const char* kHubPanel = "gui_map2";

}  // namespace

engine::Ref<engine::Scene> MainScene::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create()) scene->addChild(layer);
    PlatformManager::sharedInstance()->closeSplash();
    return scene;
}

engine::Ref<MainScene> MainScene::create() {
    auto layer = engine::Ref<MainScene>::adopt(new MainScene);
    return layer->init() ? layer : nullptr;
}

MainScene* MainScene::currentScene() {
    return current;
}

MainScene::~MainScene() {
    if (current == this) current = nullptr;
}

bool MainScene::init() {
    if (!Layer::init()) return false;
    current = this;
    installShellHosts();
    engine::Director::instance().setBackKeyHandler([this] { keyBackClicked(); });
    addResourceSearchPaths();
    registerGameLoaders();
    loadJsonData();
    showPreLoginPanel();
    GuideManager::sharedInstance()->initGuideSteps();
    MaskLayer::attachedTo(this);
    schedule(&MainScene::deliverWebAnswers);
    PlatformManager::sharedInstance()->setBackToStartView([] {
        if (auto* scene = currentScene()) scene->backToPreLoginPanel();
    });
    return true;
}

void MainScene::loadJsonData() {
    game::loadJsonData();
}

void MainScene::showPreLoginPanel() {
    auto panel = ui::Panel::create(kPreLoginLayout);
    panel->show();
    if (auto* page = panel->getPage()) return page->reloadControls(nullptr);
    // Without its first screen the game has no way forward: say so instead of a blank screen.
    engine::log("the pre-login screen \"%s\" cannot be read: the resources are incomplete",
                kPreLoginLayout);
    engine::showMessageBox("游戏资源不完整，无法打开登录界面，请重新安装。", "Error");
}

void MainScene::showLoginPanel(bool autoStart) {
    auto panel = ui::Panel::create(LoginPanel::kLayout);
    if (auto* page = dynamic_cast<LoginPanel*>(panel->getPage())) page->setIsAutoStart(autoStart);
    panel->show();
}

void MainScene::showMainPanel() {
    // Scheduling again replaces the running heartbeat, so a second hub keeps one rate; the
    // first beat comes one interval after the login, not at once.
    schedule(&MainScene::SendGameHeart, kHeartbeatSeconds, engine::kRepeatForever,
             kHeartbeatSeconds);
    auto panel = ui::Panel::create(kHubPanel);
    panel->removeChildByTag(ui::kWindowBackgroundTag);
    // The hub shows its window itself, once it has fitted it to the screen.
    if (auto* hub = dynamic_cast<MainPanel*>(panel->getPage()))
        hub->show();
    else
        panel->show();
}

// The web services' answers wait for the main thread; they are handed out once a frame.
void MainScene::deliverWebAnswers(float) {
    engine::HttpClient::shared().dispatchFinished();
}

void MainScene::SendGameHeart(float) {
    ConnectorProxy::Instance()->SendHeart();
}

void MainScene::RemoveHeart() {
    unschedule(&MainScene::SendGameHeart);
}

void MainScene::showWolrdClgReport(engine::String* report, int64_t serverTime) {
    if (report == nullptr) return;
    match::MatchReportPlayer::showReport(report->text(), serverTime, this);
}

void MainScene::backToPreLoginPanel() {
    for (const auto& child : children()) {
        engine::Ref<ui::Panel> panel(dynamic_cast<ui::Panel*>(child.get()));
        if (panel && panel->layoutName() == LoginPanel::kLayout) {
            panel->removeFromParent();
            return;
        }
    }
}

namespace {

// The screens the back key never closes: nothing would be left under them, or the player
// leaves them by his own choice only.
constexpr std::string_view kStaysOnBack[] = {"gui_map2", "gui_left_cdlist", "gui_right_task",
                                             kPreLoginLayout, LoginPanel::kLayout};

// The node drawn last among the root's visible windows (a window is a node that takes its
// touches before those under it: a panel, an alert, the court).
engine::Node* topWindow(const engine::Node& root) {
    engine::Node* top = nullptr;
    for (const auto& child : root.children())
        if (child->isVisible() && child->isTouchWindow() &&
            (!top || child->zOrder() >= top->zOrder()))
            top = child.get();
    return top;
}

}  // namespace

bool MainScene::closeTopWindow() {
    if (GuideManager::sharedInstance()->isRunning()) return false;
    const engine::Ref<ui::Panel> panel(dynamic_cast<ui::Panel*>(topWindow(*this)));
    if (!panel || std::ranges::find(kStaysOnBack, panel->layoutName()) != std::end(kStaysOnBack))
        return false;
    panel->close(false);
    return true;
}

void MainScene::keyBackClicked() {
    PlatformManager::sharedInstance()->keyBackClicked();
}

void MainScene::playNextActionAfterSeconds(float delay) {
    scheduleOnce(&MainScene::playNextGuideStep, delay);
}

void MainScene::cancelNextGuideStep() {
    unschedule(&MainScene::playNextGuideStep);
}

void MainScene::playNextGuideStep(float) {
    GuideManager::sharedInstance()->playNextAction();
}

}  // namespace game
