// A practice server of its own for each test, and clients logged in to accounts of their own
// on it, with the one question every such test asks: this request's reply and result.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "GameClient.h"
#include "PracticeServer.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace practice_test {

class AccountServerTest : public testing::Test {
  protected:
    // The name every role of the test's accounts is given.
    explicit AccountServerTest(std::string roleName) : roleName_(std::move(roleName)) {}

    void SetUp() override;
    // A client logged in to the account of that token, its role made first.
    std::unique_ptr<GameClient> loggedIn(const std::string& token);
    // The reply's fields and its result code (0xffff when no reply came).
    engine::Ref<engine::Dictionary> ask(GameClient& client, uint16_t id, uint16_t& result,
                                        engine::Ref<engine::Dictionary> fields = nullptr);
    uint16_t resultOf(GameClient& client, uint16_t id,
                      engine::Ref<engine::Dictionary> fields = nullptr);

    std::unique_ptr<practice::PracticeServer> server;

  private:
    std::string roleName_;
};

}  // namespace practice_test
