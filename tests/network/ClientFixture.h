// The client's whole network side against a fake server over loopback: the module with its
// real network thread, the proxy with a recording host, and frames driven by the test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dictionary.h"
#include "network/AcModuleManager.h"
#include "network/ConnectorProxy.h"
#include "network/FakeServer.h"

namespace network_test {

// Records every reply; an optional reaction runs inside the callback.
class RecordingListener : public ProtocolCallback {
  public:
    struct Call {
        int tag;
        int result;
        engine::Ref<engine::Dictionary> dictionary;
    };
    int Callback(int tag, engine::Dictionary* dictionary, int result) override;

    std::vector<Call> calls;
    std::function<void(RecordingListener&, const Call&)> react;
};

// Counts prompts and notices and keeps the prompt's actions for the test to press.
class RecordingHost : public ProxyHost {
  public:
    void showReconnectPrompt(const std::string& text, std::function<void()> onOk,
                             std::function<void()> onCancel) override;
    void showNotice(const std::string& text) override { notices.push_back(text); }
    bool tutorialRunning() const override { return tutorial; }

    void pressOk();
    void pressCancel();
    bool promptUp() const { return cancel_ != nullptr; }

    int prompts = 0;
    std::string promptText;
    std::vector<std::string> notices;
    bool tutorial = false;

  private:
    std::function<void()> ok_;
    std::function<void()> cancel_;
};

inline constexpr uint16_t kLogin = 0x0101;
inline constexpr const char* kToken = "tok";

class ClientTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    ConnectorProxy& proxy() { return *ConnectorProxy::Instance(); }
    AcConnector& connector() { return *AcModuleManager::InstancePtr()->GetConnector(); }

    void frames(int count = 1);
    // Frames (with a short pause each) until the condition holds: false once both that many
    // frames and the server's patience have passed without it.
    bool framesUntil(const std::function<bool()>& done, int limit = 10000);
    // Waits without running a frame, so that queued replies stay queued, until the condition
    // holds: false when it does not within the server's patience.
    static bool waitUntil(const std::function<bool()>& done);
    // Sends the login request through the proxy and reads the two first frames at the
    // server: the bytes the server received.
    Bytes login(RecordingListener& listener, const std::string& token = kToken);
    // login, then the login reply, dispatched.
    void loggedIn(RecordingListener& listener);
    engine::Ref<engine::Dictionary> fields(
        std::initializer_list<std::pair<const char*, std::string>> entries);

    // True when a log line (from either thread) contains the text.
    bool logged(std::string_view text);
    int loggedCount(std::string_view text);

    FakeServer server;
    RecordingHost host;

  private:
    std::mutex logLock_;
    std::vector<std::string> log_;
};

// The first two frames of a connection for the token.
Bytes loginBytes(const std::string& token);

}  // namespace network_test
