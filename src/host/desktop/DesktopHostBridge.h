// The desktop's answers to what the game asks of the application around it. There is no
// platform account: the platform login reports the user given on the command line, on the
// next frame, as a phone's login page would after the player signed in. The back key (Escape)
// closes the window on top, as a phone's does. Web pages and logging out are written to the
// log.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/io/HostBridge.h"
#include "engine/scene/Node.h"

namespace host {

class DesktopHostBridge final : public engine::HostBridge {
  public:
    static constexpr const char* kDefaultUser = "10001";
    static constexpr const char* kVersion = "1.0.0";
    static constexpr const char* kBuildNumber = "1";

    explicit DesktopHostBridge(std::string userId = kDefaultUser);

    void showLoginPanel(bool autoStart) override;
    void logout() override;
    void openURL(std::string_view address) override;
    void showActivitiesPage(std::string_view managerId) override;
    void keyBackClicked() override;
    void closeSplash() override {}
    void setServerId(std::string_view serverId) override { serverId_ = serverId; }
    void setWebURL(std::string_view host) override { webURL_ = host; }
    std::string bundleVersion() override { return kVersion; }
    std::string bundleBuildNumber() override { return kBuildNumber; }

    const std::string& serverId() const { return serverId_; }
    const std::string& webURL() const { return webURL_; }

  private:
    std::string userId_, serverId_, webURL_;
    // What the login's report is scheduled on.
    engine::Ref<engine::Node> timer_;
};

}  // namespace host
