// The client's own network side (module, connector, proxy) against the practice server:
// what a player's first start does, down to the wire.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "PracticeServer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "network/AcModuleManager.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/login.h"
#include "protocol/ids/system.h"
#include "support/TextDictionary.h"

namespace {

using support::textDictionary;

// Records each callback in order, so a test can wait for a number of calls and then look at them
// one by one.
struct Listener : ProtocolCallback {
    struct Call {
        int tag;
        int result;
        engine::Ref<engine::Dictionary> fields;
    };
    int Callback(int tag, engine::Dictionary* fields, int result) override {
        // The reference keeps the fields alive after the callback returns, since the test reads
        // them later.
        calls.push_back({tag, result, engine::Ref<engine::Dictionary>(fields)});
        return 0;
    }
    std::vector<Call> calls;
};

// The module manager and the proxy are single objects for the whole process, so what a test
// registers with them must be removed again before the fixture goes.
class RealClientTest : public testing::Test {
  protected:
    void SetUp() override {
        server = practice::PracticeServer::start({});
        ASSERT_TRUE(server);
        ASSERT_EQ(AcModuleManager::InstancePtr()->Init(), 0);
        // Replaces the connector's wait while connecting with nothing.
        AcConnector::SetConnectWait([] {});
        auto& connector = *AcModuleManager::InstancePtr()->GetConnector();
        connector.SetHost("127.0.0.1");
        connector.SetPort(server->gamePort());
        // The time is a push and answers no command, so it needs a registration of its own. A
        // separate listener keeps it out of the count of replies.
        proxy().PushCommand(&clock, msg::SysTimeNotify, msg::SysTimeNotify);
    }
    void TearDown() override {
        // The proxy was given pointers to members of this fixture; they must not stay behind when
        // it is destroyed.
        proxy().EraseCommand(&listener);
        proxy().EraseCommand(&clock);
    }
    static ConnectorProxy& proxy() { return *ConnectorProxy::Instance(); }

    // Frames until the listener has that many calls; false when they never come.
    bool answered(const Listener& who, std::size_t calls) {
        // Each pass steps one frame and sleeps 1 ms to let the server's thread work, so it gives
        // up after three seconds at the earliest. The number is the total since the start, which
        // is why the test waits for 1, 2 and then 3.
        for (int frame = 0; frame < 3000 && who.calls.size() < calls; ++frame) {
            engine::Director::instance().stepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return who.calls.size() >= calls;
    }
    void send(int id, const engine::Ref<engine::Dictionary>& fields = nullptr) {
        // The id is passed twice, as the command and as the tag, so the listener's recorded tag is
        // the message id.
        proxy().SendCommand(&listener, id, fields, id);
    }

    std::unique_ptr<practice::PracticeServer> server;
    Listener listener;
    Listener clock;
};

TEST_F(RealClientTest, FirstStartCreatesARoleAndReachesThePlayerData) {
    send(msg::PlayerLogin, textDictionary({{"token", "qelmor2024"}}));
    ASSERT_TRUE(answered(listener, 1));
    EXPECT_EQ(listener.calls[0].tag, msg::PlayerLogin);
    EXPECT_GT(listener.calls[0].result, 0);  // no role yet

    send(msg::CreateRole, textDictionary({{"managerName", "云天"}, {"managerPos", "1"}}));
    ASSERT_TRUE(answered(listener, 2));
    EXPECT_EQ(listener.calls[1].result, 0);
    ASSERT_TRUE(answered(clock, 1));
    EXPECT_GT(clock.calls[0].fields->int64Value("time"), 0);

    send(msg::PlayerGameData, engine::Dictionary::create());
    ASSERT_TRUE(answered(listener, 3));
    EXPECT_EQ(listener.calls[2].fields->text("managerName"), "云天");
    EXPECT_EQ(listener.calls[2].fields->text("isNewHand"), "9000") << "the tutorial's first";

    EXPECT_EQ(proxy().SendHeart(), 0);
    EXPECT_TRUE(server->waitFor(msg::SysHeartBeat));
    // The login is the second record; the first is the client's opening.
    EXPECT_EQ(server->received().at(1).fields->text("token"), "qelmor2024");
}

}  // namespace
