// Whatever a client sends, the practice server stays up and goes on serving others.
#include <gtest/gtest.h>

#include <random>

#include "GameClient.h"
#include "GameLoop.h"
#include "PracticeServer.h"
#include "protocol/ids/login.h"
#include "protocol/ids/system.h"
#include "support/LogCapture.h"

namespace {

using practice::Frame;
using practice::frameBytes;
using practice::PracticeServer;
using practice_test::GameClient;
using namespace std::chrono_literals;

// Each test talks to its own freshly started server over real connections, with the role qelmor1
// already present for the clients that log in.
class BadInputTest : public testing::Test {
  protected:
    void SetUp() override {
        server = PracticeServer::start({});
        // The fatal check ends SetUp here if no server came up, so the next line never
        // dereferences a null pointer.
        ASSERT_TRUE(server);
        server->addRole("qelmor1", "老练经理");
    }
    // A well-behaved client still gets its heartbeat answered.
    void expectStillServing() {
        // A new connection is opened on purpose: it shows that the server still accepts clients,
        // not just that an old one survived.
        GameClient client(server->gamePort());
        client.login("qelmor1");
        client.send(msg::SysHeartBeat);
        EXPECT_TRUE(client.readId(msg::SysHeartBeat));
    }

    // Declared before the server, so it is destroyed after it and stays in place while the server
    // shuts down.
    support::LogCapture log;  // keeps the expected complaints out of the test output
    std::unique_ptr<PracticeServer> server;
};

// The opening frame has id 0 and a body of 122 zero bytes. The count is spelled out because a
// plain literal would end at its first zero.
std::string startFrame() {
    return frameBytes({0, 0, std::string(122, '\0')});
}

TEST_F(BadInputTest, AConnectionThatBreaksTheProtocolIsClosed) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no start frame", frameBytes({msg::SysHeartBeat, 0, ""})},
        {"a short start frame", frameBytes({0, 0, std::string(12, '\0')})},
        {"a head announcing 65535 bytes",
         startFrame() + std::string("\xff\xff\x81\x03\x00\x00", 6)},
    };
    // Every case needs its own connection, since the one before has been closed by the server.
    for (const auto& broken : cases) {
        GameClient client(server->gamePort());
        client.sendRaw(broken.bytes);
        EXPECT_TRUE(client.closedByServer()) << broken.what;
    }
    expectStillServing();
}

TEST_F(BadInputTest, UnknownIdsAndBodiesThatDoNotDecodeAreNotAnswered) {
    GameClient client(server->gamePort());
    client.login("qelmor1");
    // Takes the time notice off the stream, so that it cannot be mistaken for an answer to the bad
    // frames below.
    client.readId(msg::SysTimeNotify);
    client.sendRaw(frameBytes({0x7777, 0, "abc"}));
    client.sendRaw(frameBytes({0, 0, std::string(122, '\0')}));
    client.sendRaw(frameBytes({msg::CreateRole, 0, std::string("\x09\x00", 2)}));
    // The heartbeat is the probe: had one of the three frames before it been answered, that answer
    // would be read first and its id would differ.
    client.send(msg::SysHeartBeat);
    const auto next = client.read();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id, msg::SysHeartBeat);
}

TEST_F(BadInputTest, CutFramesAndVanishingClientsLeaveTheServerServing) {
    {
        GameClient cut(server->gamePort());
        // Ten bytes are sent, a six-byte head and "half". The head announces a longer body than
        // those four bytes, and the client then leaves with the frame unfinished.
        cut.sendRaw(startFrame() + std::string("\x20\x00\x01\x01\x00\x00half", 10));
    }
    {
        GameClient byteByByte(server->gamePort());
        const std::string opening = startFrame();
        // The opening arrives in 123 or more separate sends, so the server has to join partial
        // reads before it can take the frame.
        for (char c : opening) byteByByte.sendRaw(std::string(1, c));
        byteByByte.send(msg::SysHeartBeat);
        EXPECT_TRUE(byteByByte.readId(msg::SysHeartBeat));
    }
    expectStillServing();
}

TEST_F(BadInputTest, RandomBytesNeverBringItDown) {
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random(20240601);
    for (int round = 0; round < 200; ++round) {
        GameClient client(server->gamePort());
        // Odd rounds open properly, so their noise is met after the start frame; even rounds put
        // the noise in its place. A length of 0 in an even round is a client that connects and
        // leaves.
        std::string bytes = round % 2 ? startFrame() : std::string();
        const auto length = std::uniform_int_distribution<std::size_t>(0, 300)(random);
        for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(random());
        client.sendRaw(bytes);
    }
    expectStillServing();
}

TEST_F(BadInputTest, ConnectionsBeyondTheLimitAreRefused) {
    // The pointers keep the connections open; a client that went out of scope would free its
    // place.
    std::vector<std::unique_ptr<GameClient>> crowd;
    for (std::size_t i = 0; i < practice::GameLoop::kMaxConnections; ++i)
        crowd.push_back(std::make_unique<GameClient>(server->gamePort()));
    GameClient oneTooMany(server->gamePort());
    EXPECT_TRUE(oneTooMany.closedByServer());
    // Frees the places, as the well-behaved client would otherwise meet the same limit.
    crowd.clear();
    expectStillServing();
}

}  // namespace
