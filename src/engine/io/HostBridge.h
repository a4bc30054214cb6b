// What the game asks of the application around it: the platform's login and logout, web
// pages, the back key, the splash screen, the chosen server and the version texts. The
// phone's and the desktop's hosts each install their own; the default only logs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class HostBridge {
  public:
    virtual ~HostBridge() = default;

    // Shows the platform's login; with autoStart it logs in at once.
    virtual void showLoginPanel(bool autoStart) = 0;
    virtual void logout() = 0;
    virtual void openURL(std::string_view address) = 0;
    virtual void showActivitiesPage(std::string_view managerId) = 0;
    // Lets the host decide what the back key does.
    virtual void keyBackClicked() = 0;
    virtual void closeSplash() = 0;
    virtual void setServerId(std::string_view serverId) = 0;
    virtual void setWebURL(std::string_view host) = 0;
    // Empty when the host does not tell.
    virtual std::string bundleVersion() = 0;
    virtual std::string bundleBuildNumber() = 0;
};

// The installed bridge, or one that logs each call and answers empty texts.
HostBridge& hostBridge();
// Installs the host's bridge; null goes back to the logging one.
void installHostBridge(std::unique_ptr<HostBridge> bridge);

}  // namespace engine
