/*
 * Checks how pushed messages are cached and how the server's time is kept running between notices.
 * Messages go in through Callback with an id, a dictionary and a result, and are read back by id.
 * Most ids keep their last dictionary, while card effects are gathered in a list. The center is
 * shared by all the tests, so the fixture resets it before each one.
 */
#include "game/data/NotificationCenter.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Array.h"
#include "engine/core/Clock.h"
#include "game/data/JsonData.h"
#include "protocol/ids/challenge.h"
#include "protocol/ids/classic_boss.h"
#include "protocol/ids/system.h"
#include "support/TextDictionary.h"

namespace {

using namespace std::chrono_literals;
using game::NotificationCenter;
using support::textDictionary;

constexpr auto kNoticeArrives = std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + 8h;

class PushCache : public ::testing::Test {
  protected:
    // The clock is frozen first, so nothing below reads the real time. Fresh JSON data keeps card
    // rows loaded by one test out of the next.
    void SetUp() override {
        engine::testclock::freeze(kNoticeArrives);
        game::JsonData::create();
        center().reset();
    }
    void TearDown() override { engine::testclock::release(); }
    static NotificationCenter& center() { return *NotificationCenter::sharedInstance(); }
    // A result of 0 is a success; any other value stands for a failed delivery.
    static void deliver(int id, engine::Ref<engine::Dictionary> d, int result = 0) {
        center().Callback(id, d, result);
    }
    static int64_t deviceSeconds() { return engine::wallSeconds(); }
};

// A notice stores the server's time together with the device's, and the current time is the first
// plus what the device clock has moved since: 1700000000 and one hour give 1700003600.
TEST_F(PushCache, ServerTimeRunsOnFromTheLastNoticeWithTheDeviceClock) {
    EXPECT_EQ(center().currentServerTime(), deviceSeconds()) << "before any notice";
    deliver(msg::SysTimeNotify, textDictionary({{"time", "1700000000"}}));
    EXPECT_EQ(center().currentServerTime(), 1700000000);
    engine::testclock::advance(1h);
    EXPECT_EQ(center().currentServerTime(), 1700000000 + 3600);
    deliver(msg::SysTimeNotify, textDictionary({{"time", "1800000000"}}));
    EXPECT_EQ(center().currentServerTime(), 1800000000) << "a new notice replaces the pair";
    EXPECT_EQ(center().getLocalTime(), deviceSeconds());
    EXPECT_EQ(center().savedNotificationForMessageID(msg::SysTimeNotify)->text("time"),
              "1800000000");
}

// A bad result and a missing dictionary are both ignored. The clock therefore still runs from the
// first notice: 1700000000 + 10 = 1700000010, not from the 5 in the failed one.
TEST_F(PushCache, AFailedDeliveryIsNeitherKeptNorTrustedWithTheClock) {
    deliver(msg::SysTimeNotify, textDictionary({{"time", "1700000000"}}));
    engine::testclock::advance(10s);
    deliver(msg::SysTimeNotify, textDictionary({{"time", "5"}}), 12);
    deliver(msg::ClassicTeamInfoNotify, textDictionary({{"teamId", "3"}}), 1);
    center().Callback(msg::SysTimeNotify, nullptr, 0);
    EXPECT_EQ(center().currentServerTime(), 1700000010);
    EXPECT_EQ(center().savedNotificationForMessageID(msg::ClassicTeamInfoNotify), nullptr);
}

TEST_F(PushCache, EachPushKeepsItsLastDictionary) {
    EXPECT_EQ(center().savedNotificationForMessageID(msg::ClassicCurrentBossNotify), nullptr);
    deliver(msg::ClassicCurrentBossNotify, textDictionary({{"bossId", "1"}}));
    deliver(msg::ClassicCurrentBossNotify, textDictionary({{"bossId", "2"}}));
    deliver(msg::PushChallengeFightReward, textDictionary({{"award", "300"}}));
    EXPECT_EQ(center().savedNotificationForMessageID(msg::ClassicCurrentBossNotify)->text("bossId"),
              "2");
    EXPECT_EQ(center().savedNotificationForMessageID(msg::PushChallengeFightReward)->text("award"),
              "300");
}

// Card 2 has a row, so the row's fields are merged into its entry and "turn" changes from 1 to
// "row". Card 5 has none and keeps its own "turn". Both entries stay under "logs" in order of
// arrival.
TEST_F(PushCache, CardEffectsAccumulateInArrivalOrderWithTheirCardRows) {
    game::JsonData::curDataJson()->load(
        engine::String::create(R"({"2": {"cardName": "铁闸", "turn": "row"}})"),
        "classic_card_info");
    deliver(msg::ClassicCardEffectNotify, textDictionary({{"cardId", "2"}, {"turn", "1"}}));
    deliver(msg::ClassicCardEffectNotify, textDictionary({{"cardId", "5"}, {"turn", "2"}}));
    const auto* kept = center().savedNotificationForMessageID(msg::ClassicCardEffectNotify);
    ASSERT_NE(kept, nullptr);
    const auto* logs = kept->array("logs");
    ASSERT_NE(logs, nullptr);
    ASSERT_EQ(logs->count(), 2u);
    EXPECT_EQ(logs->dictAt(0)->text("cardName"), "铁闸");
    EXPECT_EQ(logs->dictAt(0)->text("turn"), "row") << "the card's row replaces keys it shares";
    EXPECT_EQ(logs->dictAt(1)->text("turn"), "2") << "a card without a row is logged as it came";
    EXPECT_FALSE(logs->dictAt(1)->has("cardName"));
}

}  // namespace
