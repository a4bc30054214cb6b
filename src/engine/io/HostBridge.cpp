/*
 * Keeps the process's single bridge in an owning pointer that starts with the logging one and is
 * never null, so hostBridge dereferences it without a check. Installing a bridge destroys the one
 * before it, so a reference obtained earlier must not be used afterwards. The swap takes no lock.
 */
#include "engine/io/HostBridge.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

void logCall(const char* call, std::string_view argument = "") {
    // A view need not end in a NUL, so its length is passed along.
    log("host: %s(%.*s)", call, static_cast<int>(argument.size()), argument.data());
}

// Stands in for a host that has not installed its bridge (tests, early start-up).
class LoggingHostBridge final : public HostBridge {
  public:
    void showLoginPanel(bool autoStart) override {
        logCall("showLoginPanel", autoStart ? "1" : "0");
    }
    void logout() override { logCall("logout"); }
    void openURL(std::string_view address) override { logCall("openURL", address); }
    void showActivitiesPage(std::string_view managerId) override {
        logCall("showActivitiesPage", managerId);
    }
    void keyBackClicked() override { logCall("keyBackClicked"); }
    void closeSplash() override { logCall("closeSplash"); }
    void setServerId(std::string_view serverId) override { logCall("setServerId", serverId); }
    void setWebURL(std::string_view host) override { logCall("setWebURL", host); }
    std::string bundleVersion() override { return {}; }
    std::string bundleBuildNumber() override { return {}; }
};

// Built on first use, so it is ready even for a call made while other statics are being set up.
std::unique_ptr<HostBridge>& installed() {
    static std::unique_ptr<HostBridge> bridge = std::make_unique<LoggingHostBridge>();
    return bridge;
}

}  // namespace

HostBridge& hostBridge() {
    return *installed();
}

void installHostBridge(std::unique_ptr<HostBridge> bridge) {
    installed() = bridge ? std::move(bridge) : std::make_unique<LoggingHostBridge>();
}

}  // namespace engine
