// What the connector proxy asks of the game, answered by the shell: the reconnect prompt
// and notices are alerts on the main scene, and the tutorial is asked whether it runs.
#pragma once

#include "network/ProxyHost.h"

namespace game {

class ShellProxyHost final : public ProxyHost {
  public:
    void showReconnectPrompt(const std::string& text, std::function<void()> onOk,
                             std::function<void()> onCancel) override;
    void showNotice(const std::string& text) override;
    bool tutorialRunning() const override;
};

}  // namespace game
