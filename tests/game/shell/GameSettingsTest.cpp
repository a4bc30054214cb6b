/*
 * Checks how the settings turn their fields into addresses, tokens and ids, first with the shared
 * defaults and then on changed copies.
 */
#include "game/shell/GameSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(GameSettings, TheBuildsDefaultsAreTheServicesOwnAddresses) {
    const auto& settings = game::GameSettings::shared();
    EXPECT_EQ(settings.channelCode, "hrx");
    EXPECT_EQ(settings.serverListURL(), settings.serverListBase + "/ws/gslist.php");
    EXPECT_EQ(settings.roleCheckURL("10.0.0.5"), "http://10.0.0.5/ajax.php");
    EXPECT_EQ(settings.accountToken("20001"), "qelmor20001");
    EXPECT_EQ(settings.characterId("20001"), "20001_qelmor_1&1");
}

TEST(GameSettings, AHostIsPutIntoTheRoleCheckAddressAsItStands) {
    // A copy is changed here, so the shared settings stay as they are for other tests.
    game::GameSettings settings = game::GameSettings::shared();
    // The percent signs must come out untouched, which would fail if the host were used as a
    // format string. A configured roleCheckAddress then replaces the whole result, host included.
    EXPECT_EQ(settings.roleCheckURL("%s%n"), "http://%s%n/ajax.php");
    settings.roleCheckAddress = "http://127.0.0.1:8080/ajax.php";
    EXPECT_EQ(settings.roleCheckURL("game.example.invalid"), "http://127.0.0.1:8080/ajax.php");
}

TEST(GameSettings, OnlyTheConfiguredHostAsksForTheVirtualHost) {
    game::GameSettings settings = game::GameSettings::shared();
    // Two empty strings are equal, so an unset host needs its own check to answer false.
    settings.roleCheckHost.clear();
    EXPECT_FALSE(settings.needsVirtualHost(""));
    settings.roleCheckHost = "10.0.0.5";
    settings.virtualHost = "role.example.invalid";
    EXPECT_TRUE(settings.needsVirtualHost("10.0.0.5"));
    EXPECT_FALSE(settings.needsVirtualHost("10.0.0.6"));
}

}  // namespace
