// The practice server's profile settings for one account: a logo and a portrait on offer are
// kept and shown by the manager's data and the club's list at the next login, a save without
// one keeps the picture, a choice not on offer is refused, and another account sees none.
#include <gtest/gtest.h>

#include <string>

#include "AccountServerTest.h"
#include "GameClient.h"
#include "engine/core/Array.h"
#include "protocol/ids/login.h"
#include "protocol/ids/manager_settings.h"
#include "protocol/ids/players.h"
#include "support/TextDictionary.h"

namespace {

using practice_test::GameClient;
using practice_test::replyFields;
using support::textDictionary;

// The result of a save whose picture is not on offer; an accepted save gives 0.
constexpr uint16_t kBadChoice = 10001;

class ProfileServerTest : public practice_test::AccountServerTest {
  protected:
    ProfileServerTest() : AccountServerTest("设置经理") {}
    // Logo and portrait are saved by different messages, but both carry the choice as "icon". An
    // accepted save must send back what it was given, so an empty choice comes back empty even
    // though the old picture stays.
    uint16_t save(GameClient& client, uint16_t id, const char* icon) {
        uint16_t result = 0;
        const auto reply = ask(client, id, result, textDictionary({{"icon", icon}}));
        if (result == 0 && reply) EXPECT_EQ(reply->text("icon"), icon) << "echoed";
        return result;
    }
    // In the manager's data the key "icon" is the logo and "icon2" the portrait. The "(none)" for
    // a missing reply matches no expected value, so the comparison fails with a readable text.
    std::string worn(GameClient& client, const char* key) {
        uint16_t result = 0;
        const auto data = ask(client, msg::PlayerGameData, result);
        return data ? data->text(key) : "(none)";
    }
    // The portrait in the club's list stands under "icon", in the first entry of the manager's own
    // players.
    std::string rosterPortrait(GameClient& client) {
        uint16_t result = 0;
        const auto list = ask(client, msg::PlayerList, result);
        const engine::Array* managers = list ? list->array("managerPlayer") : nullptr;
        const engine::Dictionary* first = managers ? managers->dictAt(0) : nullptr;
        return first ? first->text("icon") : "(none)";
    }
};

TEST_F(ProfileServerTest, OfferedChoicesAreKeptForTheAccountAndOthersRefused) {
    auto client = loggedIn("qelmor601");
    // What an account shows before any save; the other account below must still show the same.
    EXPECT_EQ(worn(*client, "icon"), "1");
    EXPECT_EQ(worn(*client, "icon2"), "31000006");

    EXPECT_EQ(save(*client, msg::managerSetInfo, "20"), 0);
    EXPECT_EQ(save(*client, msg::managerSetInfoPlayerIcon, "22000005"), 0);
    EXPECT_EQ(save(*client, msg::managerSetInfo, ""), 0) << "no choice keeps the logo";
    EXPECT_EQ(save(*client, msg::managerSetInfoPlayerIcon, ""), 0);
    for (const char* logo : {"0", "21", "-3", "3a", " 3", "99999999999"})
        EXPECT_EQ(save(*client, msg::managerSetInfo, logo), kBadChoice) << logo;
    // 22000005 was accepted above while its neighbour 22000006 is refused, so portraits are
    // matched one by one and not by range.
    for (const char* portrait : {"31000014", "31000005", "22000006", "1"})
        EXPECT_EQ(save(*client, msg::managerSetInfoPlayerIcon, portrait), kBadChoice) << portrait;

    // This login comes after the empty saves and all the refusals, so it also shows that none of
    // them changed the kept pictures.
    auto again = loggedIn("qelmor601");
    EXPECT_EQ(worn(*again, "icon"), "20");
    EXPECT_EQ(worn(*again, "icon2"), "22000005");
    EXPECT_EQ(rosterPortrait(*again), "22000005") << "the manager's own player wears it";

    auto other = loggedIn("qelmor602");
    EXPECT_EQ(worn(*other, "icon"), "1");
    EXPECT_EQ(worn(*other, "icon2"), "31000006");
    // Without a saved portrait the list shows its own value, 15, and not the 31000006 of the
    // manager's data.
    EXPECT_EQ(rosterPortrait(*other), "15");
}

}  // namespace
