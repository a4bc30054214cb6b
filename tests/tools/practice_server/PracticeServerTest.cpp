/*
 * Runs a practice server inside the test process and talks to it through its game port as a client
 * would. The fixture starts a new server for each test; a test then takes a client that is already
 * logged in, or builds its own to watch the login frame by frame. Tests steer the server directly,
 * with answers put in place, a responder, pushes and disconnects, and see the effect in what the
 * client reads next. Since the server works on its own thread, a test waits for a frame or a
 * recorded request before it checks anything. The port test stands outside the fixture because it
 * chooses its own ports.
 */
#include "PracticeServer.h"

#include <gtest/gtest.h>

#include "GameClient.h"
#include "LoginRules.h"
#include "ReportGenerator.h"
#include "ReportRules.h"
#include "engine/core/Array.h"
#include "engine/core/Clock.h"
#include "protocol/ids/arena.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/classic_boss.h"
#include "protocol/ids/friends.h"
#include "protocol/ids/login.h"
#include "protocol/ids/system.h"
#include "support/HeldPort.h"
#include "support/TextDictionary.h"

namespace {

using practice::Answer;
using practice::PracticeServer;
using practice_test::GameClient;
using practice_test::replyFields;
using support::textDictionary;
using namespace std::chrono_literals;

class PracticeServerTest : public testing::Test {
  protected:
    void SetUp() override {
        // Default options. A failed assertion in SetUp keeps the test body from running, so the
        // tests use the server without checking it again.
        server = PracticeServer::start({});
        ASSERT_TRUE(server);
    }
    // A client that has logged in with an account that has a role.
    std::unique_ptr<GameClient> loggedIn(const std::string& token = "qelmor1001") {
        // The role has to be there before the login is sent, or the answer would be kNoRole. The
        // login's reply and the time that follows are both taken off here, so they cannot be
        // mistaken for answers to the test's own requests. The checks are EXPECT because ASSERT
        // cannot be used in a function that returns a value.
        server->addRole(token, "老练经理");
        auto client = std::make_unique<GameClient>(server->gamePort());
        client->login(token);
        EXPECT_TRUE(client->readId(msg::PlayerLogin));
        EXPECT_TRUE(client->readId(msg::SysTimeNotify));
        return client;
    }

    // Outlives the clients a test holds as locals, since the fixture is destroyed after the test
    // body ends.
    std::unique_ptr<PracticeServer> server;
};

TEST_F(PracticeServerTest, NewAccountCreatesItsRoleThenLogsInWithItsName) {
    // The server shares this process's clock, so freezing it before the login lets the pushed time
    // be compared exactly.
    engine::testclock::freeze(engine::WallTime(std::chrono::seconds(1'700'000'000)));
    GameClient client(server->gamePort());
    client.login("qelmor42");
    const auto login = client.read();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->id, msg::PlayerLogin);
    // A token without a role is refused, but the connection stays open and the role is created on
    // it.
    EXPECT_EQ(login->result, practice::kNoRole);

    client.send(msg::CreateRole, textDictionary({{"managerName", "云天"}, {"managerPos", "1"}}));
    const auto created = client.read();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->result, 0);
    // The frame after the refused login was the creation's reply, so the time is pushed only once
    // the role exists.
    const auto time = client.read();
    ASSERT_TRUE(time);
    ASSERT_EQ(time->id, msg::SysTimeNotify);
    EXPECT_EQ(replyFields(*time)->text("time"), "1700000000");
    engine::testclock::release();

    client.send(msg::PlayerGameData);
    const auto data = client.read();
    ASSERT_TRUE(data);
    const auto fields = replyFields(*data);
    EXPECT_EQ(fields->text("managerName"), "云天");
    EXPECT_EQ(fields->text("teamName"), "江城飞龙");
    EXPECT_EQ(fields->text("isNewHand"), "9000") << "a role made here starts the tutorial";
    EXPECT_GE(fields->intValue("level"), 60);

    // The same request gives a different answer now: reading the data once has used up the
    // tutorial's start.
    client.send(msg::PlayerGameData);
    const auto again = client.read();
    ASSERT_TRUE(again);
    EXPECT_EQ(replyFields(*again)->text("isNewHand"), "0") << "once: the client runs it on";
}

TEST_F(PracticeServerTest, AnAccountWithARoleLogsInAndGetsTheServerTime) {
    GameClient client(server->gamePort());
    // Adding the role after the client has connected is early enough; only the login looks for it.
    server->addRole("qelmor7", "老练经理");
    client.login("qelmor7");
    const auto login = client.read();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->id, msg::PlayerLogin);
    EXPECT_EQ(login->result, 0);
    EXPECT_TRUE(login->body.empty());
    const auto time = client.read();
    ASSERT_TRUE(time);
    EXPECT_EQ(time->id, msg::SysTimeNotify);
    // The clock runs freely here, so a few seconds between the push and this check are allowed
    // for.
    EXPECT_NEAR(replyFields(*time)->int64Value("time"), engine::wallSeconds(), 5);
}

TEST_F(PracticeServerTest, RoleCreationRefusesABadNameAndALoginThatNeverCame) {
    GameClient stranger(server->gamePort());
    // Opens the stream but sends no login. The name is one that another test creates a role with,
    // so the refusal can only come from the missing login.
    stranger.sendStart();
    stranger.send(msg::CreateRole, textDictionary({{"managerName", "云天"}}));
    EXPECT_EQ(stranger.read()->result, practice::kNotLoggedIn);

    GameClient client(server->gamePort());
    client.login("qelmor43");
    // Takes the refused login's reply off before the creations are tried.
    client.read();
    // An empty name, one with a line break and one of nine characters. All go over the same
    // connection, so a refusal must leave it usable for another try.
    for (const char* name : {"", "名字\n换行", "一二三四五六七八九"}) {
        client.send(msg::CreateRole, textDictionary({{"managerName", name}}));
        EXPECT_EQ(client.readId(msg::CreateRole)->result, practice::kBadManagerName) << name;
    }
}

TEST_F(PracticeServerTest, ARequestWithoutAnEntryGetsItsReplyDefaults) {
    auto client = loggedIn();
    client->send(msg::ArenaProfessional);
    const auto reply = client->readId(msg::ArenaProfessional);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, 0);
    const auto fields = replyFields(*reply);
    ASSERT_TRUE(fields);
    // A list without data arrives as an empty array, not as a missing field.
    EXPECT_EQ(fields->array("competitorList")->count(), 0u);
}

TEST_F(PracticeServerTest, ARequestWithoutAReplyIsNotAnswered) {
    auto client = loggedIn();
    client->send(msg::ClassicRoleJoin);
    // Serves as an end mark: once its answer has come, a reply to the join would already have been
    // seen. The loop takes at most eight frames before it, so a server that keeps pushing fails
    // the test and does not hang it.
    client->send(msg::SysHeartBeat);
    // The join is followed by the pushes of the elite match, never by a reply of its own id.
    for (int frames = 0;; ++frames) {
        const auto next = client->read();
        ASSERT_TRUE(next && frames < 8) << "the heartbeat's answer follows";
        if (next->id == msg::SysHeartBeat) break;
        EXPECT_NE(next->id, msg::ClassicRoleJoin);
    }
}

TEST_F(PracticeServerTest, AnswersPutInPlaceReplaceTheFilesUntilForgotten) {
    auto client = loggedIn();
    // Answers are written as JSON like the entries of the data files. The number 61 reads back as
    // the text "61".
    server->reply(msg::ArenaLogin, R"({"buffers": [{"buffersId": 4, "overTime": 61}]})");
    client->send(msg::ArenaLogin);
    const auto fields = replyFields(*client->readId(msg::ArenaLogin));
    const auto* buffers = fields->array("buffers");
    ASSERT_EQ(buffers->count(), 1u);
    EXPECT_EQ(buffers->dictAt(0)->text("overTime"), "61");

    // A failure sends its result code without the file's fields, so the team name is empty below
    // even though the files have one.
    server->answer(msg::PlayerGameData, Answer::failure(10001));
    client->send(msg::PlayerGameData);
    const auto failed = client->readId(msg::PlayerGameData);
    EXPECT_EQ(failed->result, 10001);
    EXPECT_EQ(replyFields(*failed)->text("teamName"), "");

    // Removes the answer put in place, and the entry from the files shows through again.
    server->forget(msg::PlayerGameData);
    client->send(msg::PlayerGameData);
    EXPECT_EQ(replyFields(*client->readId(msg::PlayerGameData))->text("teamName"), "江城飞龙");
}

TEST_F(PracticeServerTest, ASilentAnswerSendsNothingAndADropClosesTheConnection) {
    auto client = loggedIn();
    server->answer(msg::ArenaLogin, Answer::silence());
    client->send(msg::ArenaLogin);
    // Proves the silence without waiting for a timeout: if the first frame to arrive answers the
    // heartbeat, nothing was sent for the request before it.
    client->send(msg::SysHeartBeat);
    EXPECT_EQ(client->read()->id, msg::SysHeartBeat);

    // A second answer for the same id replaces the first.
    server->answer(msg::ArenaLogin, Answer::drop());
    client->send(msg::ArenaLogin);
    EXPECT_TRUE(client->closedByServer());
}

TEST_F(PracticeServerTest, TheResponderDecidesFirstAndMayPassOn) {
    auto client = loggedIn();
    // An empty optional means no decision, and the request goes on to its usual answer; here only
    // the heartbeat is taken over.
    server->setResponder([](uint16_t id) -> std::optional<Answer> {
        if (id == msg::SysHeartBeat) return Answer::failure(1);
        return std::nullopt;
    });
    client->send(msg::SysHeartBeat);
    EXPECT_EQ(client->readId(msg::SysHeartBeat)->result, 1);
    client->send(msg::PlayerGameData);
    EXPECT_EQ(replyFields(*client->readId(msg::PlayerGameData))->text("teamName"), "江城飞龙");
}

TEST_F(PracticeServerTest, TheResponderMayPushAndDisconnectFromTheServersThread) {
    auto client = loggedIn();
    // Both calls re-enter the server from inside its own callback. A lock held around the
    // responder and taken again by push or disconnectAll would hang here.
    server->setResponder([this](uint16_t id) -> std::optional<Answer> {
        if (id == msg::ArenaLogin) server->push(msg::PushAddFriend, R"({"managerName": "林海"})");
        if (id == msg::SysHeartBeat) server->disconnectAll();
        return std::nullopt;
    });
    client->send(msg::ArenaLogin);
    EXPECT_TRUE(client->readId(msg::PushAddFriend));
    client->send(msg::SysHeartBeat);
    EXPECT_TRUE(client->closedByServer());
    // Clears the responder as well; left in place, it would cut off the new client at its
    // heartbeat below.
    server->forgetAll();
    auto again = loggedIn();
    again->send(msg::SysHeartBeat);
    EXPECT_TRUE(again->readId(msg::SysHeartBeat));
}

TEST_F(PracticeServerTest, APushReachesEveryClientThatLoggedIn) {
    auto first = loggedIn("qelmor1");
    auto second = loggedIn("qelmor2");
    GameClient notLoggedIn(server->gamePort());
    notLoggedIn.sendStart();

    // The return value counts the clients reached: two, as the third is connected but has not
    // logged in.
    EXPECT_EQ(server->push(msg::PushAddFriend, R"({"managerId": 9, "managerName": "林海"})"), 2);
    for (auto* client : {first.get(), second.get()}) {
        const auto push = client->readId(msg::PushAddFriend);
        ASSERT_TRUE(push);
        EXPECT_EQ(replyFields(*push)->text("managerName"), "林海");
    }
    // Nothing should come, so this read has to run out its time; the short limit keeps the test
    // quick.
    EXPECT_FALSE(notLoggedIn.read(200ms));
    // -1 marks an id that the server does not send at all, unlike 0, which means that no client
    // was there to receive it.
    EXPECT_EQ(server->push(msg::ClassicRoleJoin, "{}"), -1);
}

TEST_F(PracticeServerTest, WhatArrivedCanBeReadBackWithItsFields) {
    auto client = loggedIn("qelmor77");
    client->send(msg::PlayerLoginOut, textDictionary({{"managerId", "12"}}));
    // Sending returns before the server has read the request, so the record may only be looked at
    // after this wait.
    ASSERT_TRUE(server->waitFor(msg::PlayerLoginOut));

    const auto received = server->received();
    // Three records: the client's opening, kept under id 0 with its 122 bytes, then the login and
    // the logout.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].id, 0);
    EXPECT_EQ(received[0].body.size(), 122u);
    EXPECT_EQ(received[1].fields->text("token"), "qelmor77");
    EXPECT_EQ(server->received(msg::PlayerLoginOut).at(0).fields->text("managerId"), "12");
    EXPECT_EQ(server->count(msg::PlayerLogin), 1u);
    // Asks for a second login that never comes, so it gives false once the 50 ms are over.
    EXPECT_FALSE(server->waitFor(msg::PlayerLogin, 2, 50ms));

    server->clearReceived();
    EXPECT_TRUE(server->received().empty());
}

TEST_F(PracticeServerTest, DisconnectingEveryClientLetsThemComeBack) {
    auto client = loggedIn();
    // Closes the connections but keeps the server listening, so the same account can connect and
    // log in again.
    server->disconnectAll();
    EXPECT_TRUE(client->closedByServer());
    auto again = loggedIn();
    again->send(msg::SysHeartBeat);
    EXPECT_TRUE(again->readId(msg::SysHeartBeat));
}

TEST_F(PracticeServerTest, StoppingWithClientsConnectedReturns) {
    auto client = loggedIn();
    GameClient halfway(server->gamePort());
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // These two bytes leave the server waiting for the rest, and stop() must not wait with it.
    halfway.sendRaw(std::string("\x10\x00", 2));
    server->stop();
    EXPECT_TRUE(client->closedByServer());
    // After the stop a valid push reaches nobody and returns 0, not the -1 of an id that cannot be
    // pushed.
    EXPECT_EQ(server->push(msg::PushAddFriend, "{}"), 0);
}

TEST_F(PracticeServerTest, ABattleReportByNameIsTheSameMatchEachTime) {
    auto client = loggedIn();
    // Each call is a full request and reply, so two calls with one name compare two separate
    // answers of the server.
    const auto ask = [&](const char* name) {
        client->send(msg::BattleReport,
                     textDictionary({{"reportType", "101"}, {"reportName", name}}));
        const auto reply = client->readId(msg::BattleReport);
        EXPECT_TRUE(reply);
        return reply ? replyFields(*reply) : nullptr;
    };
    const auto first = ask("arena-7");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text("reportType"), "101");
    // The report follows from the name alone: the name gives the seed and the seed gives the
    // match. The test can therefore build the expected text itself.
    EXPECT_EQ(first->text("report"),
              practice::generateReport(practice::seedOfReportName("arena-7")));
    EXPECT_EQ(ask("arena-7")->text("report"), first->text("report"));
    EXPECT_NE(ask("arena-8")->text("report"), first->text("report"));

    // An answer put in place goes before the generated report, whatever name is asked for.
    server->reply(msg::BattleReport, R"({"report": "{}"})");
    EXPECT_EQ(ask("arena-7")->text("report"), "{}") << "an answer put in place stays";
}

// As two starts of the game in turn would: the second has the ports of the first, and a
// start while another listens on them takes others in place of failing. The test keeps both
// numbers from the rest of the machine throughout, so that a port the first start gave up is
// still free for the next, however busy the machine.
TEST(PracticeServerPorts, AStartTakesTheSamePortsAgainAndOthersOnlyWhileTheyAreHeld) {
    const support::HeldPort gamePort, httpPort;
    PracticeServer::Options wanted;
    wanted.gamePort = gamePort.port();
    wanted.httpPort = httpPort.port();
    wanted.anyPortIfTaken = true;
    auto first = PracticeServer::start(wanted);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gamePort(), wanted.gamePort);
    EXPECT_EQ(first->httpPort(), wanted.httpPort);

    // Both wanted ports are in use by the first server, so this start has to fall back for each of
    // them.
    const auto meanwhile = PracticeServer::start(wanted);
    ASSERT_TRUE(meanwhile) << "a taken port gives way";
    EXPECT_NE(meanwhile->gamePort(), wanted.gamePort);
    EXPECT_NE(meanwhile->httpPort(), wanted.httpPort) << "no port is shared with a listener";
    // A login shows that the server on the substitute port really serves clients and has not
    // merely started.
    GameClient client(meanwhile->gamePort());
    client.login("qelmor1");
    EXPECT_TRUE(client.readId(msg::PlayerLogin));

    // The first server must be gone before the next start, since its destruction is what frees the
    // ports.
    first.reset();
    const auto again = PracticeServer::start(wanted);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->gamePort(), wanted.gamePort);
    EXPECT_EQ(again->httpPort(), wanted.httpPort);

    // The server started last still listens on both wanted ports, so they are taken when the
    // strict start tries them.
    auto strict = wanted;
    strict.anyPortIfTaken = false;
    EXPECT_FALSE(PracticeServer::start(strict)) << "without the fallback a taken port fails";
}

}  // namespace
