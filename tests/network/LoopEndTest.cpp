// The network thread's end, and failures on it: the process goes on, and nothing uses a
// loop that has ended.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "network/ClientFixture.h"
#include "network/SendProtocol.h"

namespace network_test {
namespace {

using LoopEndTest = ClientTest;

TEST_F(LoopEndTest, OnceTheLoopHasEndedSendsClosesAndConnectsAreRefused) {
    RecordingListener listener;
    loggedIn(listener);
    event_shutdown(AcEvent::_event);
    server.send(frameBytes(kLogin, 0));  // wakes the loop, which then ends
    ASSERT_TRUE(waitUntil([] { return !AcEvent::IsRunning(); }));
    EXPECT_TRUE(server.seesEnd());

    AcUser* user = AcModuleManager::InstancePtr()->GetUser();
    EXPECT_EQ(SendStartProtocol(user), -1);
    EXPECT_EQ(SendProtocol(user, 0x0381, nullptr), -1);
    EXPECT_EQ(connector().Run(), -1);
    connector().Close();
    EXPECT_EQ(proxy().SendHeart(), -1);

    // The lost connection is offered again, and OK fails quietly.
    ASSERT_TRUE(framesUntil([&] { return host.prompts == 1; }));
    host.pressOk();
    frames(5);
    EXPECT_EQ(connector().fd(), 0);

    AcEvent::DestoryEvent();  // the loop is freed only now, after the thread is done
    EXPECT_EQ(SendProtocol(user, 0x0381, nullptr), -1);
    proxy().EraseCommand(&listener);
}

// The exception comes from the log, the one thing a frame on a foreign socket reaches.
TEST_F(LoopEndTest, AnExceptionOnTheNetworkThreadDropsThatConnectionNotTheProcess) {
    RecordingListener listener;
    loggedIn(listener);
    const int connection = server.release();
    engine::setLogSink([](std::string_view line) {
        if (line.find("fd error") != std::string_view::npos) throw std::runtime_error("log");
    });
    ac_socket* stray = socket_connecter_create(AcEvent::_event, "127.0.0.1", server.port(),
                                               client_recv, client_close);
    ASSERT_NE(stray, nullptr);
    ASSERT_TRUE(server.accept());
    server.send(frameBytes(0x0381, 0));
    EXPECT_TRUE(server.seesEnd()) << "the stray socket is closed";
    engine::setLogSink(nullptr);

    server.release();  // already closed
    frames(5);
    EXPECT_TRUE(AcEvent::IsRunning());
    EXPECT_NE(connector().fd(), 0) << "the connector's own connection stays";
    EXPECT_EQ(host.prompts, 0);
    EXPECT_EQ(proxy().SendHeart(), 0);
    close(connection);
    proxy().EraseCommand(&listener);
}

}  // namespace
}  // namespace network_test
