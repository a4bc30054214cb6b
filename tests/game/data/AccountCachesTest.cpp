/*
 * Checks which data survives a logout and which cache is current after a new one is made. The
 * first test fills the shared stores with account data and packaged data, clears them once and
 * looks at both kinds. The stores are singletons reached through static calls, so what a test puts
 * there can outlast it.
 */
#include "game/data/AccountCaches.h"

#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "game/data/DataDmc.h"
#include "game/data/JsonData.h"
#include "game/data/NotificationCenter.h"
#include "game/data/StaticGameData.h"
#include "protocol/ids/classic_boss.h"
#include "protocol/ids/system.h"
#include "support/TextDictionary.h"

namespace {

using support::textDictionary;

TEST(AccountCaches, LoggingOutLeavesNothingOfTheAccountForTheNextOne) {
    game::JsonData::curDataJson()->load(engine::String::create(R"({"1": {"x": "y"}})"), "skill");
    auto* store = game::StaticGameData::sharedInstance();
    store->setMissionDetail(textDictionary({{"1", "首次训练"}}));
    store->setManagerInfo(textDictionary({{"managerId", "1"}}));
    store->setEliteBossInfo(textDictionary({{"bossId", "3"}}));
    auto roster = engine::Dictionary::create();
    auto players = engine::Array::create();
    // The roster nests its players in an array, so the player ids are checked separately from the
    // roster below.
    players->add(textDictionary({{"npcId", "4"}}));
    roster->set("players", players);
    store->setTeamPlayersInfoDict(roster);
    auto* pushes = game::NotificationCenter::sharedInstance();
    pushes->Callback(msg::ClassicTeamInfoNotify, textDictionary({{"teamId", "9"}}), 0);
    // Sets the server's time, which belongs to the session and must fall back to 0.
    pushes->Callback(msg::SysTimeNotify, textDictionary({{"time", "100"}}), 0);
    auto* before = game::DataDmc::curDataDmc();
    before->set(game::DataDmc::kNextDayInfo, textDictionary({{"day", "2"}}));

    game::clearAccountCaches();

    EXPECT_EQ(store->getManagerInfo(), nullptr);
    EXPECT_EQ(store->getEliteBossInfo(), nullptr);
    EXPECT_EQ(store->getTeamPlayersInfo(), nullptr);
    EXPECT_TRUE(store->getTeamNpcIds().empty());
    EXPECT_EQ(pushes->savedNotificationForMessageID(msg::ClassicTeamInfoNotify), nullptr);
    EXPECT_EQ(pushes->getServerTime(), 0);
    // Asks for the current cache anew instead of using the earlier pointer, which clearing may
    // have left behind.
    EXPECT_EQ(game::DataDmc::curDataDmc()->object(game::DataDmc::kNextDayInfo), nullptr);
    EXPECT_NE(store->getMissionDetail(), nullptr) << "packaged data stays";
    EXPECT_NE(game::JsonData::curDataJson()->dictionary("skill"), nullptr);
}

// Creating a cache is enough to make it current; the local reference keeps the first one alive and
// its data unchanged.
TEST(AccountCaches, EachHubMakesAFreshCacheThatBecomesTheCurrentOne) {
    auto first = game::DataDmc::create();
    first->setManagerInfo(textDictionary({{"money", "10"}}));
    EXPECT_EQ(game::DataDmc::curDataDmc(), first.get());
    auto second = game::DataDmc::create();
    EXPECT_EQ(game::DataDmc::curDataDmc(), second.get());
    EXPECT_EQ(second->getManagerInfo(), nullptr);
    EXPECT_EQ(first->getManagerInfo()->text("money"), "10") << "its hub still holds the old one";
}

}  // namespace
