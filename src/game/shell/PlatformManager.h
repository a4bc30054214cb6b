// The game's one way to the application around it: the platform's login and logout, web
// pages, the back key, the splash screen and the version texts go to the host through the
// engine's host bridge; the host's three calls back (a user logged in, the character id,
// back to the start view) arrive here. It keeps the platform user and the chosen server and
// tells the observers (the login page) of every login the host reports.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

class PlatformObserver;

class PlatformManager {
  public:
    // Made on first use, which also makes it the receiver of the host's calls.
    static PlatformManager* sharedInstance();

    // Hands the chosen server to the host, then opens the platform login (at once when
    // auto-starting).
    void showLoginPanel(bool autoStart);
    void closeLoginPanel() {}
    // The host's activities page for the manager of the static store.
    void showActivityPanel();
    void closeActivityPanel() {}
    void openURL(std::string_view address);
    void keyBackClicked();
    void closeSplash();
    void logout();
    std::string bundleVersion();
    std::string bundleBuildNumber();

    // Observers are not owned; each is listed once, in the order it came.
    void addObserver(PlatformObserver* observer);
    void removeObserver(PlatformObserver* observer);

    // --- the host's calls
    // Keeps {"uid": userId} as the user and tells every observer, each time.
    void playerLoginSucceed(std::string_view userId);
    // The user id with the account's suffix; nothing without a user.
    std::optional<std::string> platformManagerGetCharacterId() const;
    void platformManagerBackToStartView();
    // The main scene's return to the pre-login screen.
    void setBackToStartView(std::function<void()> handler) {
        backToStartView_ = std::move(handler);
    }

    engine::Dictionary* getUser() const { return user_; }
    void setUser(engine::Dictionary* user) { user_ = user; }
    // The user's id; empty without a user.
    const std::string& userId() const;
    const std::string& getServerId() const { return serverId_; }
    void setServerId(std::string id) { serverId_ = std::move(id); }
    const std::string& getWebURL() const { return webURL_; }
    void setWebURL(std::string host) { webURL_ = std::move(host); }

  private:
    PlatformManager();
    bool isObserving(const PlatformObserver* observer) const;

    std::vector<PlatformObserver*> observers_;
    engine::Ref<engine::Dictionary> user_;
    std::string serverId_, webURL_;
    std::function<void()> backToStartView_;
};

}  // namespace game
