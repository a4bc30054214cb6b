// What the game asks of the phone's application, as calls of the static methods of the
// host's helper class. Each method is looked up by name and signature on every call; when
// the host lacks it, the call does nothing and a text answer is empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/HostBridge.h"

namespace host::jni {

class JniHostBridge final : public engine::HostBridge {
  public:
    void showLoginPanel(bool autoStart) override;
    void logout() override;
    void openURL(std::string_view address) override;
    void showActivitiesPage(std::string_view managerId) override;
    void keyBackClicked() override;
    void closeSplash() override;
    void setServerId(std::string_view serverId) override;
    void setWebURL(std::string_view host) override;
    std::string bundleVersion() override;
    std::string bundleBuildNumber() override;

  private:
    static void call(const char* method);
    static void callWithText(const char* method, std::string_view text);
    static std::string callForText(const char* method);
};

}  // namespace host::jni
