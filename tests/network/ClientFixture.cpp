#include "network/ClientFixture.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace network_test {

int RecordingListener::Callback(int tag, engine::Dictionary* dictionary, int result) {
    calls.push_back({tag, result, engine::Ref<engine::Dictionary>(dictionary)});
    if (react) react(*this, calls.back());
    return 0;
}

void RecordingHost::showReconnectPrompt(const std::string& text, std::function<void()> onOk,
                                        std::function<void()> onCancel) {
    ++prompts;
    promptText = text;
    ok_ = std::move(onOk);
    cancel_ = std::move(onCancel);
}

void RecordingHost::pressOk() {
    auto ok = std::exchange(ok_, nullptr);
    cancel_ = nullptr;
    ASSERT_TRUE(ok);
    ok();
}

void RecordingHost::pressCancel() {
    auto cancel = std::exchange(cancel_, nullptr);
    ok_ = nullptr;
    ASSERT_TRUE(cancel);
    cancel();
}

Bytes loginBytes(const std::string& token) {
    const Bytes start = frameBytes(0, 0, Bytes(122, 0));
    return start + frameBytes(kLogin, 0, stringField(token));
}

void ClientTest::SetUp() {
    engine::setLogSink([this](std::string_view line) {
        std::lock_guard guard(logLock_);
        log_.emplace_back(line);
    });
    ASSERT_EQ(AcModuleManager::InstancePtr()->Init(), 0);
    proxy().SetHost(&host);
    connector().SetHost("127.0.0.1");
    connector().SetPort(server.port());
    // The connect is done when the server has taken it (or at once when it refuses); the
    // server takes the connector's own connection, not a stranger's.
    AcConnector::SetConnectWait([this] {
        if (server.listening()) server.accept(FakeServer::kPatienceMs, localPort(connector().fd()));
    });
}

void ClientTest::TearDown() {
    // The network module and the proxy live as long as the process: what this test left
    // (its connection, the token it logged in with, a reconnect prompt still up) goes, so
    // that the next test in the program starts as the first did.
    // The prompt is looked for after the last frames: a loss the network thread saw just
    // before the close raises its prompt only there, and a prompt left up would keep every
    // later loss from offering one.
    connector().Close();
    connector().SetToken("");
    frames(2);
    if (host.promptUp()) host.pressCancel();
    proxy().SetHost(nullptr);
    engine::setLogSink(nullptr);
}

bool ClientTest::logged(std::string_view text) {
    return loggedCount(text) > 0;
}

int ClientTest::loggedCount(std::string_view text) {
    std::lock_guard guard(logLock_);
    int count = 0;
    for (const auto& line : log_) count += line.find(text) != std::string::npos;
    return count;
}

void ClientTest::frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::instance().stepFrame();
}

bool ClientTest::framesUntil(const std::function<bool()>& done, int limit) {
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(FakeServer::kPatienceMs);
    for (int i = 0; i < limit || std::chrono::steady_clock::now() < giveUp; ++i) {
        if (done()) return true;
        frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

bool ClientTest::waitUntil(const std::function<bool()>& done) {
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(FakeServer::kPatienceMs);
    while (!done() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

engine::Ref<engine::Dictionary> ClientTest::fields(
    std::initializer_list<std::pair<const char*, std::string>> entries) {
    auto dictionary = engine::Dictionary::create();
    for (const auto& [key, value] : entries) dictionary->setText(key, value);
    return dictionary;
}

Bytes ClientTest::login(RecordingListener& listener, const std::string& token) {
    proxy().SendCommand(&listener, kLogin, fields({{"token", token}}), kLogin);
    return server.read(loginBytes(token).size());
}

void ClientTest::loggedIn(RecordingListener& listener) {
    ASSERT_EQ(login(listener), loginBytes(kToken));
    server.send(frameBytes(kLogin, 0));
    ASSERT_TRUE(framesUntil([&] { return listener.calls.size() == 1; }));
    listener.calls.clear();
}

}  // namespace network_test
