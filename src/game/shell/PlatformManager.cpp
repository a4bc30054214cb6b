/*
 * Carries calls between the game and the application around it, in both directions. Outward calls
 * pass straight to the engine's host bridge, while the callbacks installed by the constructor
 * bring the host's calls in. A reported login replaces the kept user first and then reaches the
 * observers, so the user id and the character id already answer for the new user when they are
 * told. The server id and web address are just stored here until the login panel is opened.
 */
#include "game/shell/PlatformManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/HostBridge.h"
#include "engine/io/HostCallbacks.h"
#include "game/data/StaticGameData.h"
#include "game/shell/GameSettings.h"
#include "game/shell/MainScene.h"
#include "game/shell/PlatformObserver.h"

namespace game {

namespace {
engine::HostBridge& host() {
    return engine::hostBridge();
}
}  // namespace

PlatformManager* PlatformManager::sharedInstance() {
    static PlatformManager* shared = new PlatformManager();  // lives as long as the process
    return shared;
}

PlatformManager::PlatformManager() {
    // The callbacks capture a bare `this`, which holds because the shared instance is never
    // deleted. The last one bypasses the manager: it reports whether the main scene closed a
    // window, and false while there is no scene.
    engine::HostCallbacks::install({
        [this](std::string_view userId) { playerLoginSucceed(userId); },
        [this] { return platformManagerGetCharacterId(); },
        [this] { platformManagerBackToStartView(); },
        [] {
            MainScene* scene = MainScene::currentScene();
            return scene != nullptr && scene->closeTopWindow();
        },
    });
}

void PlatformManager::showLoginPanel(bool autoStart) {
    // Server and address go first, so that the host has both by the time its login opens.
    host().setServerId(serverId_);
    host().setWebURL(webURL_);
    host().showLoginPanel(autoStart);
}

void PlatformManager::showActivityPanel() {
    const auto* manager = StaticGameData::sharedInstance()->getManagerInfo();
    // Without manager information the page is still opened, with an empty id.
    host().showActivitiesPage(manager ? manager->text("managerId") : std::string());
}

void PlatformManager::openURL(std::string_view address) {
    host().openURL(address);
}
void PlatformManager::keyBackClicked() {
    host().keyBackClicked();
}
void PlatformManager::closeSplash() {
    host().closeSplash();
}
void PlatformManager::logout() {
    host().logout();
}
std::string PlatformManager::bundleVersion() {
    return host().bundleVersion();
}
std::string PlatformManager::bundleBuildNumber() {
    return host().bundleBuildNumber();
}

void PlatformManager::addObserver(PlatformObserver* observer) {
    if (observer && !isObserving(observer)) observers_.push_back(observer);
}

void PlatformManager::removeObserver(PlatformObserver* observer) {
    const auto found = std::find(observers_.begin(), observers_.end(), observer);
    if (found != observers_.end()) observers_.erase(found);
}

bool PlatformManager::isObserving(const PlatformObserver* observer) const {
    return std::find(observers_.begin(), observers_.end(), observer) != observers_.end();
}

// Every report is told, also a second login of the same process or a retry: a login page
// that asked for the platform login waits for exactly this.
void PlatformManager::playerLoginSucceed(std::string_view userId) {
    auto user = engine::Dictionary::create();
    user->setText("uid", std::string(userId));
    user_ = user;
    // The copy keeps the loop valid while the list changes, and the check before each call skips
    // whoever has left meanwhile. With A and B listed, if A removes B, B is still in the copy but
    // is not called. An observer added during the loop first hears the next report.
    const auto told = observers_;  // an observer may add or remove observers
    for (auto* observer : told)
        if (isObserving(observer)) observer->platformManagerDidFinishLoginWithUser(user);
}

const std::string& PlatformManager::userId() const {
    // Static, because a reference is returned and must outlive the call.
    static const std::string none;
    return user_ ? user_->text("uid") : none;
}

std::optional<std::string> PlatformManager::platformManagerGetCharacterId() const {
    // Checked first, so that the empty id userId() gives without a user does not reach the
    // settings.
    if (!user_) return std::nullopt;
    return GameSettings::shared().characterId(userId());
}

void PlatformManager::platformManagerBackToStartView() {
    if (backToStartView_) return backToStartView_();
    engine::log("platform: back to the start view, but no start view is shown yet");
}

}  // namespace game
