#include "host/desktop/DesktopHostBridge.h"

#include "engine/core/Log.h"
#include "engine/io/HostCallbacks.h"
#include "engine/scene/Director.h"

namespace host {

namespace {
void logText(const char* what, std::string_view text) {
    engine::log("desktop: %s %.*s", what, static_cast<int>(text.size()), text.data());
}
}  // namespace

DesktopHostBridge::DesktopHostBridge(std::string userId)
    : userId_(std::move(userId)), timer_(engine::Node::create()) {}

// Asking twice before the report reports once.
void DesktopHostBridge::showLoginPanel(bool) {
    engine::Director::instance().scheduler().schedule(
        timer_, engine::ScheduleKey::named("platform login"),
        [user = userId_](float) { engine::HostCallbacks::playerLoginSucceed(user); }, 0, 0, 0,
        false);
}

void DesktopHostBridge::logout() {
    engine::log("desktop: the platform account stays signed in");
}

// Never handed to a browser or a shell: the address comes from the server.
void DesktopHostBridge::openURL(std::string_view address) {
    logText("a phone would open the web page", address);
}

void DesktopHostBridge::showActivitiesPage(std::string_view managerId) {
    logText("a phone would open the activities page for manager", managerId);
}

// A phone's back key closes the window on top; Escape does the same here.
void DesktopHostBridge::keyBackClicked() {
    if (!engine::HostCallbacks::closeTopWindow())
        engine::log("desktop: the back key has nothing to close here");
}

}  // namespace host
