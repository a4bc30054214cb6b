// What the connector proxy needs from the game around it: the reconnect prompt, a notice
// and whether the tutorial runs. The game shell installs its implementation at start-up;
// with none installed the prompt and the notice are logged and the tutorial is off, so the
// network layer runs without a screen.
#pragma once

#include <functional>
#include <string>

class ProxyHost {
  public:
    virtual ~ProxyHost() = default;

    // A modal question with OK and cancel; exactly one of the two actions runs, later, on
    // the main thread.
    virtual void showReconnectPrompt(const std::string& text, std::function<void()> onOk,
                                     std::function<void()> onCancel) = 0;
    // A modal notice with an OK button only.
    virtual void showNotice(const std::string& text) = 0;
    virtual bool tutorialRunning() const = 0;
};
