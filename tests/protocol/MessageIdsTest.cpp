// Code that needs only ids includes the id headers of their features alone and compiles no
// message class.
#include <gtest/gtest.h>

#include "protocol/ids/arena.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/chat.h"
#include "protocol/ids/login.h"
#include "protocol/ids/system.h"

// This would not compile if an id header brought in the message base or any class.
using AcProtocol = int;
using ArenaLoginRequest = int;

namespace {

static_assert(msg::PlayerLogin == 0x0101);
static_assert(msg::ArenaLogin == 0x0b01);
static_assert(msg::ArenaRemovecd == 0x0b0f);
static_assert(msg::SysTimeNotify == 0x0303, "a push is named as its class");
static_assert(msg::SysTime == 0x0384, "a request without a reply still has its id");
static_assert(msg::ChatAnnouncement == 0x0204, "Req drops like Request");

TEST(MessageIds, AreConstantsOnly) {
    EXPECT_EQ(msg::BattleReport, 0xf287);
}

}  // namespace
