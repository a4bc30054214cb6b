// A login, a request and its reply, with the connection cut at every byte position of the
// exchange in turn: the client offers one reconnect, and after OK the exchange works.
#include <gtest/gtest.h>

#include "network/ClientFixture.h"

namespace network_test {
namespace {

constexpr uint16_t kRemoveCd =
    0x0b0f;  // request { string type; } reply { int32 useTicket, minute }

class ExchangeTest : public ClientTest {
  protected:
    void SetUp() override {
        ClientTest::SetUp();
        proxy().PushCommand(&watcher, kLogin, kLogin);
    }
    void TearDown() override {
        proxy().EraseCommand(&watcher);
        proxy().EraseCommand(&listener);
        ClientTest::TearDown();
    }

    // The server's side of one step: reads or sends the bytes, or, when the cut falls
    // inside them, only those before it and then closes. False once cut.
    bool read(const Bytes& expected) {
        const std::size_t count = std::min(expected.size(), cutAt_ - position_);
        EXPECT_EQ(server.read(count), Bytes(expected.begin(), expected.begin() + count));
        return advance(expected.size());
    }
    bool send(const Bytes& bytes) {
        const std::size_t count = std::min(bytes.size(), cutAt_ - position_);
        server.send(Bytes(bytes.begin(), bytes.begin() + count));
        return advance(bytes.size());
    }
    bool advance(std::size_t length) {
        if (cutAt_ < position_ + length) {
            server.cut();
            return false;
        }
        position_ += length;
        return true;
    }

    // Runs the exchange from the login frames on: true when it completed.
    bool exchange(std::size_t cutAt) {
        cutAt_ = cutAt;
        position_ = 0;
        const std::size_t logins = watcher.calls.size();
        if (!read(loginBytes(kToken)) || !send(frameBytes(kLogin, 0))) return false;
        EXPECT_TRUE(framesUntil([&] { return watcher.calls.size() == logins + 1; }));
        proxy().SendCommand(&listener, kRemoveCd, fields({{"type", "x"}}), kRemoveCd);
        if (!read(frameBytes(kRemoveCd, 0, stringField("x")))) return false;
        const Bytes reply = {3, 0, 0, 0, 9, 0, 0, 0};
        if (!send(frameBytes(kRemoveCd, 0, reply))) return false;
        // A request lost with an earlier connection is answered as dropped first.
        EXPECT_TRUE(framesUntil(
            [&] { return !listener.calls.empty() && listener.calls.back().result == 0; }));
        return true;
    }

    static std::size_t exchangeLength() { return loginBytes(kToken).size() + 6 + 9 + 14; }

    RecordingListener watcher;
    RecordingListener listener;

  private:
    std::size_t cutAt_ = 0;
    std::size_t position_ = 0;
};

TEST_F(ExchangeTest, ACutAtAnyByteOffersOneReconnectAndTheExchangeWorksAfterOk) {
    for (std::size_t cutAt = 0; cutAt < exchangeLength(); ++cutAt) {
        SCOPED_TRACE("cut at byte " + std::to_string(cutAt));
        host.prompts = 0;
        listener.calls.clear();
        proxy().SendCommand(&watcher, kLogin, fields({{"token", kToken}}), kLogin);
        ASSERT_FALSE(exchange(cutAt));

        ASSERT_TRUE(framesUntil([&] { return host.prompts > 0; }));
        frames(20);
        EXPECT_EQ(host.prompts, 1);
        EXPECT_EQ(host.promptText, "与服务器断开连接, 是否重新连接?");

        listener.calls.clear();
        host.pressOk();
        ASSERT_TRUE(exchange(SIZE_MAX));
        ASSERT_FALSE(listener.calls.empty());
        for (std::size_t i = 0; i + 1 < listener.calls.size(); ++i)
            EXPECT_EQ(listener.calls[i].result, -1) << "only the lost request is answered so";
        const auto& reply = listener.calls.back();
        EXPECT_EQ(reply.tag, kRemoveCd);
        ASSERT_EQ(reply.result, 0);
        EXPECT_EQ(reply.dictionary->intValue("useTicket"), 3);
        EXPECT_EQ(reply.dictionary->intValue("minute"), 9);

        proxy().SendCommand(&listener, 0x0105, nullptr, 0x0105);  // logout
        EXPECT_TRUE(server.seesEnd());
        frames(3);
        EXPECT_EQ(host.prompts, 1);
    }
}

}  // namespace
}  // namespace network_test
