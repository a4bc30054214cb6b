// Listeners that change the listener table from inside their own callback.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "network/ClientFixture.h"

namespace network_test {
namespace {

constexpr uint16_t kNotify = 0x0302;  // push { int32 type, showWay, infoId; string msg; }
constexpr uint16_t kRemoveCd = 0x0b0f;

// Twelve zero bytes for the three int32 fields, then the two length bytes of an empty string: a
// body of 14 and a frame of 20 bytes.
Bytes notifyFrame() {
    return frameBytes(kNotify, 0, Bytes(12, 0) + stringField(""));
}

class ListenerTest : public ClientTest {
  protected:
    // The base comes first: it sets the server's port and the connect wait that the login needs.
    void SetUp() override {
        ClientTest::SetUp();
        loggedIn(login_);
    }
    // The proxy outlives the test, so the listeners leave its table before they are destroyed, and
    // before the base runs its last frames. Some were erased by the test or never added.
    void TearDown() override {
        for (auto& listener : listeners) proxy().EraseCommand(&listener);
        proxy().EraseCommand(&login_);
        ClientTest::TearDown();
    }
    // One push, dispatched once the condition holds.
    void push(const std::function<bool()>& dispatched) {
        server.send(notifyFrame());
        ASSERT_TRUE(framesUntil(dispatched));
    }

    // Ascending addresses, as the walk goes.
    std::array<RecordingListener, 3> listeners;

  private:
    RecordingListener login_;
};

TEST_F(ListenerTest, AListenerErasedDuringTheWalkIsNotCalledAndTheOthersAre) {
    // Runs first, having the lowest address, and removes both the entry being called and the next
    // one.
    listeners[0].react = [&](RecordingListener& self, const auto&) {
        proxy().EraseCommand(&self);
        proxy().EraseCommand(&listeners[1]);
    };
    for (auto& listener : listeners) proxy().PushCommand(&listener, kNotify, kNotify);

    // listeners[2] is last in the walk, so once it has been called the other two have had their
    // turn.
    push([&] { return listeners[2].calls.size() == 1; });
    push([&] { return listeners[2].calls.size() == 2; });
    EXPECT_EQ(listeners[0].calls.size(), 1u);
    EXPECT_EQ(listeners[1].calls.size(), 0u);
    EXPECT_EQ(listeners[2].calls.size(), 2u);
}

// listeners[2] has the higher address, so the walk has yet to come to it when listeners[0] adds
// it. The tag 9 differs from the message id, which shows that the callback gets the tag given at
// registration.
TEST_F(ListenerTest, AListenerAddedBehindTheCurrentOneIsReachedInTheSameReply) {
    listeners[0].react = [&](RecordingListener&, const auto&) {
        proxy().PushCommand(&listeners[2], kNotify, 9);
    };
    proxy().PushCommand(&listeners[0], kNotify, kNotify);

    push([&] { return !listeners[0].calls.empty(); });
    // Checked without running another frame or sending another push, so the call must come from
    // the same reply.
    ASSERT_EQ(listeners[2].calls.size(), 1u);
    EXPECT_EQ(listeners[2].calls[0].tag, 9);
}

TEST_F(ListenerTest, AListenerDestroyedInsideItsCallbackIsNeverTouchedAgain) {
    auto doomed = std::make_unique<RecordingListener>();
    doomed->react = [&](RecordingListener& self, const auto&) {
        // TearDown does not know this listener, so it has to leave the table here. The reset stays
        // last because it destroys the listener along with the running lambda; Callback reads no
        // member after react returns.
        proxy().EraseCommand(&self);
        doomed.reset();
    };
    proxy().PushCommand(doomed.get(), kNotify, kNotify);
    proxy().PushCommand(&listeners[0], kNotify, kNotify);

    push([&] { return !listeners[0].calls.empty(); });
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(listeners[0].calls.size(), 1u);
}

TEST_F(ListenerTest, ASendFromInsideACallbackGoesOutAndItsReplyComesBack) {
    listeners[1].react = [&](RecordingListener&, const auto& call) {
        // The reply to this request arrives in the same callback; without the check on the tag it
        // would set off another request.
        if (call.tag == kNotify) proxy().SendCommand(&listeners[1], kRemoveCd, nullptr, kRemoveCd);
    };
    proxy().PushCommand(&listeners[1], kNotify, kNotify);

    push([&] { return !listeners[1].calls.empty(); });
    // The null dictionary goes out as an empty string field: six bytes of head and two of length
    // make the eight read here.
    EXPECT_EQ(server.read(8), frameBytes(kRemoveCd, 0, stringField("")));
    server.send(frameBytes(kRemoveCd, 0, Bytes(8, 0)));
    ASSERT_TRUE(framesUntil([&] { return listeners[1].calls.size() == 2; }));
    EXPECT_EQ(listeners[1].calls[1].tag, kRemoveCd);
}

// The entry being answered is no longer pending, so the request sent from inside its
// callback is answered too, and only once.
TEST_F(ListenerTest, AOneShotResendFromInsideItsOwnCallbackIsAnswered) {
    listeners[0].react = [&](RecordingListener& self, const auto&) {
        // Callback records the call before it reacts, so the size is 1 on the first reply and 2 on
        // the second, which sends nothing more.
        if (self.calls.size() == 1) proxy().SendCommand(&self, kRemoveCd, nullptr, kRemoveCd);
    };
    proxy().SendCommand(&listeners[0], kRemoveCd, nullptr, kRemoveCd);
    EXPECT_EQ(server.read(8).size(), 8u);
    server.send(frameBytes(kRemoveCd, 0, Bytes(8, 0)));
    ASSERT_TRUE(framesUntil([&] { return listeners[0].calls.size() == 1; }));
    EXPECT_EQ(server.read(8).size(), 8u) << "the resend goes out";

    server.send(frameBytes(kRemoveCd, 0, Bytes(8, 0)));
    ASSERT_TRUE(framesUntil([&] { return listeners[0].calls.size() == 2; }));
    // A third reply with no request waiting for it. The log line shows that it was handled, so the
    // count below is not merely checked too early.
    server.send(frameBytes(kRemoveCd, 0, Bytes(8, 0)));
    ASSERT_TRUE(framesUntil([&] { return logged("msg_id:0xB0F has not object."); }));
    EXPECT_EQ(listeners[0].calls.size(), 2u);
}

}  // namespace
}  // namespace network_test
