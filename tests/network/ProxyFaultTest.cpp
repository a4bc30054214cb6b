// What the proxy does with requests it cannot send, across logouts and lost connections.
#include <gtest/gtest.h>

#include <poll.h>

#include "network/ClientFixture.h"
#include "network/Traffic.h"

namespace network_test {
namespace {

constexpr uint16_t kRemoveCd = 0x0b0f;  // request { string type; } reply { int32, int32 }
constexpr uint16_t kCreateRole = 0x0103;
constexpr uint16_t kLogout = 0x0105;
constexpr uint16_t kNotify = 0x0302;

const Bytes kRemoveCdRequest = frameBytes(kRemoveCd, 0, stringField(""));
const Bytes kRemoveCdReply = frameBytes(kRemoveCd, 0, Bytes(8, 0));

class ProxyFaultTest : public ClientTest {
  protected:
    void TearDown() override {
        for (auto* listener : {&a, &b, &c, &login_}) proxy().EraseCommand(listener);
        ClientTest::TearDown();
    }
    int send(RecordingListener& listener, int tag = kRemoveCd) {
        return proxy().SendCommand(&listener, kRemoveCd, nullptr, tag);
    }
    static bool droppedOnce(const RecordingListener& listener) {
        return listener.calls.size() == 1 && listener.calls[0].result == -1 &&
               listener.calls[0].dictionary == nullptr;
    }
    // The connection goes away from the server's side and the client has noticed; no frame
    // runs meanwhile, so queued replies stay queued.
    void loseConnection() {
        server.cut();
        ASSERT_TRUE(waitUntil([&] { return connector().fd() == 0; }));
    }

    // Until the network thread has handed that many frames in all to the proxy's queue,
    // with no frame run meanwhile: false when more come, or fewer within the server's patience.
    static bool handedOver(uint64_t frames) {
        waitUntil([&] { return Traffic::framesReceived >= frames; });
        return Traffic::framesReceived == frames;
    }

    RecordingListener a, b, c, login_;
};

TEST_F(ProxyFaultTest, ARefusedSendIsAnsweredOnTheNextFrameNotFromInsideTheSend) {
    loggedIn(login_);
    auto tooLong = fields({{"managerName", std::string(65500, 'x')}});
    EXPECT_EQ(proxy().SendCommand(&a, kCreateRole, tooLong, kCreateRole), 0);
    EXPECT_TRUE(a.calls.empty());
    frames();
    EXPECT_TRUE(droppedOnce(a));
    EXPECT_EQ(server.readAvailable(), Bytes{});
}

TEST_F(ProxyFaultTest, RequestsDroppedAroundThePromptAreAnsweredAndTheLastIsCancelled) {
    EXPECT_EQ(send(a), 0);  // held for resending, then replaced
    EXPECT_EQ(send(b), 0);  // held, then dropped when the prompt comes up
    EXPECT_TRUE(a.calls.empty());
    frames(2);
    EXPECT_EQ(host.prompts, 1);
    EXPECT_TRUE(droppedOnce(a));
    EXPECT_TRUE(droppedOnce(b));

    EXPECT_EQ(send(c), 0);  // while the prompt is up: held, and answered by cancel
    frames(2);
    EXPECT_EQ(host.prompts, 1);
    host.pressCancel();
    EXPECT_TRUE(droppedOnce(c));
    frames(2);
    EXPECT_EQ(a.calls.size() + b.calls.size() + c.calls.size(), 3u);
}

TEST_F(ProxyFaultTest, AnErasedListenerIsNotAnsweredForItsDroppedRequest) {
    send(a);
    send(b);
    proxy().EraseCommand(&a);
    frames(3);
    EXPECT_TRUE(a.calls.empty());
}

TEST_F(ProxyFaultTest, InTheTutorialARequestWaitingForALostConnectionIsDroppedNotSwallowing) {
    host.tutorial = true;
    connector().SetToken(kToken);
    EXPECT_EQ(send(a), 0);  // logs in and waits for the login reply
    EXPECT_EQ(server.read(loginBytes(kToken).size()), loginBytes(kToken));
    EXPECT_EQ(send(b), 0);  // refused while a request waits
    frames();
    EXPECT_TRUE(droppedOnce(b));

    loseConnection();
    ASSERT_TRUE(framesUntil([&] { return !a.calls.empty(); }));
    EXPECT_TRUE(droppedOnce(a));
    EXPECT_EQ(host.prompts, 0);

    EXPECT_EQ(send(c), 0);  // a later request logs in again and goes out after the login
    EXPECT_EQ(server.read(loginBytes(kToken).size()), loginBytes(kToken));
    server.send(frameBytes(kLogin, 0));
    Bytes sent;
    ASSERT_TRUE(framesUntil([&] {
        sent = sent + server.readAvailable(0);
        return sent.size() >= kRemoveCdRequest.size();
    }));
    EXPECT_EQ(sent, kRemoveCdRequest);
    server.send(kRemoveCdReply);
    ASSERT_TRUE(framesUntil([&] { return !c.calls.empty(); }));
    EXPECT_EQ(c.calls[0].result, 0);
}

TEST_F(ProxyFaultTest, LogoutClearsQueuedRepliesAndTheHeldRequest) {
    loggedIn(login_);
    proxy().PushCommand(&a, kNotify, kNotify);
    const Bytes notify = frameBytes(kNotify, 0, Bytes(12, 0) + stringField(""));
    const uint64_t before = Traffic::framesReceived;
    server.send(notify + notify + notify);
    ASSERT_TRUE(framesUntil([&] { return a.calls.size() == 1; }));
    ASSERT_TRUE(handedOver(before + 3)) << "the other two are queued";
    ASSERT_EQ(a.calls.size(), 1u) << "and wait for frames to hand them out";

    loseConnection();
    frames(2);
    ASSERT_EQ(host.prompts, 1);
    send(b);  // held while the prompt is up
    proxy().SendCommand(&login_, kLogout, nullptr, kLogout);
    frames(3);
    EXPECT_EQ(a.calls.size(), 1u);
    EXPECT_TRUE(droppedOnce(b));

    send(c);  // nothing is held while logged out
    frames(2);
    EXPECT_TRUE(droppedOnce(c));
    EXPECT_EQ(host.prompts, 1);

    login(login_, "another");
    server.send(frameBytes(kLogin, 0));
    frames(10);
    EXPECT_EQ(server.readAvailable(), Bytes{}) << "nothing of the last account is sent";
    EXPECT_EQ(a.calls.size(), 1u);
}

TEST_F(ProxyFaultTest, APushOverAPendingOneShotEntryMakesItPersistent) {
    loggedIn(login_);
    send(a, 1);
    proxy().PushCommand(&a, kRemoveCd, 2);
    EXPECT_EQ(server.read(kRemoveCdRequest.size()), kRemoveCdRequest);
    server.send(kRemoveCdReply + kRemoveCdReply);
    ASSERT_TRUE(framesUntil([&] { return a.calls.size() == 2; }));
    EXPECT_EQ(a.calls[1].tag, 2);
}

TEST_F(ProxyFaultTest, ACloseWithoutASocketLeavesNoMarkToHideTheNextLoss) {
    connector().Close();
    loggedIn(login_);
    loseConnection();
    ASSERT_TRUE(framesUntil([&] { return host.prompts == 1; }));
}

TEST_F(ProxyFaultTest, LogoutBringsUpNoPromptButTheNextLossDoes) {
    loggedIn(login_);
    proxy().SendCommand(&login_, kLogout, nullptr, kLogout);
    EXPECT_TRUE(server.seesEnd());
    frames(10);
    EXPECT_EQ(host.prompts, 0);

    loggedIn(login_);
    loseConnection();
    ASSERT_TRUE(framesUntil([&] { return host.prompts == 1; }));
}

TEST_F(ProxyFaultTest, AForcedLoginLeavesExactlyOneConnection) {
    loggedIn(login_);
    const int first = server.release();
    loggedIn(login_);
    const int second = connector().fd();

    pollfd old{first, POLLIN, 0};
    ASSERT_EQ(poll(&old, 1, 2000), 1);
    char byte;
    EXPECT_EQ(read(first, &byte, 1), 0) << "the old connection is closed";
    close(first);
    frames(10);
    EXPECT_EQ(connector().fd(), second) << "its close leaves the new one alone";
    EXPECT_EQ(host.prompts, 0);
    send(a);
    EXPECT_EQ(server.read(kRemoveCdRequest.size()), kRemoveCdRequest);
}

// A request whose connection went away before its answer is answered as dropped once the
// login on the new connection answers; one answered before the loss keeps its answer.
TEST_F(ProxyFaultTest, ARequestLostWithItsConnectionIsDroppedAfterTheNextLogin) {
    loggedIn(login_);
    send(a);
    proxy().SendCommand(&b, kCreateRole, nullptr, kCreateRole);
    ASSERT_EQ(server.read(kRemoveCdRequest.size()), kRemoveCdRequest);
    ASSERT_TRUE(framesUntil([&] { return !server.readAvailable().empty(); }));  // the role's
    // The reply comes before the end of the stream, so it is queued before the loss is seen.
    server.send(kRemoveCdReply);
    loseConnection();
    ASSERT_TRUE(framesUntil([&] { return host.prompts == 1; }));
    EXPECT_TRUE(a.calls.empty() && b.calls.empty());
    host.pressOk();
    EXPECT_EQ(server.read(loginBytes(kToken).size()), loginBytes(kToken));
    server.send(frameBytes(kLogin, 0));

    ASSERT_TRUE(framesUntil([&] { return !b.calls.empty(); }));
    frames(5);
    ASSERT_EQ(a.calls.size(), 1u);
    EXPECT_EQ(a.calls[0].result, 0) << "its answer came before the loss";
    EXPECT_TRUE(droppedOnce(b));
}

// A request without an answer of its own goes only over the connection there is: without one
// it is refused at once, and nothing is kept to go after the reconnect.
TEST_F(ProxyFaultTest, SendNowGoesOverTheLiveConnectionAndKeepsNothingWithoutOne) {
    loggedIn(login_);
    EXPECT_EQ(proxy().SendNow(kRemoveCd, nullptr), 0);
    EXPECT_EQ(server.read(kRemoveCdRequest.size()), kRemoveCdRequest);
    loseConnection();
    EXPECT_EQ(proxy().SendNow(kRemoveCd, nullptr), -1);
    ASSERT_TRUE(framesUntil([&] { return host.prompts == 1; }));
    host.pressOk();
    EXPECT_EQ(server.read(loginBytes(kToken).size()), loginBytes(kToken));
    server.send(frameBytes(kLogin, 0));
    frames(10);
    EXPECT_EQ(server.readAvailable(), Bytes{}) << "nothing went after the reconnect";
    EXPECT_EQ(proxy().SendNow(kRemoveCd, nullptr), 0);
    EXPECT_EQ(server.read(kRemoveCdRequest.size()), kRemoveCdRequest);
}

}  // namespace
}  // namespace network_test
