/*
 * Starts a server for each test, logs clients in to it and exchanges single requests with them. A
 * role is added before its client logs in, and the login's answer is awaited before the client is
 * handed over. Result codes are all read in one place, which the shorter form reuses.
 */
#include "AccountServerTest.h"

#include <utility>

#include "protocol/ids/login.h"

namespace practice_test {

void AccountServerTest::SetUp() {
    server = practice::PracticeServer::start({});
    ASSERT_TRUE(server);
}

std::unique_ptr<GameClient> AccountServerTest::loggedIn(const std::string& token) {
    server->addRole(token, roleName_);
    auto client = std::make_unique<GameClient>(server->gamePort());
    client->login(token);
    EXPECT_TRUE(client->readId(msg::PlayerLogin));
    return client;
}

engine::Ref<engine::Dictionary> AccountServerTest::ask(GameClient& client, uint16_t id,
                                                       uint16_t& result,
                                                       engine::Ref<engine::Dictionary> fields) {
    client.send(id, fields);
    const auto frame = client.readId(id);
    result = frame ? frame->result : 0xffff;
    return frame ? replyFields(*frame) : nullptr;
}

uint16_t AccountServerTest::resultOf(GameClient& client, uint16_t id,
                                     engine::Ref<engine::Dictionary> fields) {
    // The 0 never reaches the caller, since ask overwrites it whether or not a reply comes.
    uint16_t result = 0;
    ask(client, id, result, std::move(fields));
    return result;
}

}  // namespace practice_test
