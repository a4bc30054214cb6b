// A player's talent as a player raises it: from the hub's dock to the talent page, one level
// up with the club's talent stones, a book exchanged in the talent shop and a sold one
// bought back; after logging out and in again all of it is still so.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "protocol/ids/genius.h"
#include "protocol/ids/genius_shop.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

class TalentJourney : public ClientJourney {
  protected:
    void logInToTheHub() {
        logIn();
        ASSERT_TRUE(closeTheSignIn()) << "the day's sign-in comes up with the hub";
        play(3);
    }
    // The club's first player, by grade and strength, is chosen as the page opens.
    void openTheTalents(const char* standing, const char* stones) {
        ASSERT_TRUE(tap(named("talent")));
        ASSERT_TRUE(until([&] { return shows("赵一鸣") && shows(standing) && shows(stones); }))
            << standing << ", " << stones;
    }
    void closeWindows() {
        for (const char* name : {"talent_shop", "talent_main"})
            if (ui::Panel* open = window(name)) ASSERT_TRUE(tap(open->getCloseButton())) << name;
        play(1);
    }
};

TEST_F(TalentJourney, ARaisedTalentAndTheShopsTradesStayAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logInToTheHub();
    openTheTalents("二阶天赋  第2级", "拥有 60");
    EXPECT_EQ(lastField(msg::GeniusInfo, "playerId"), "103");
    ASSERT_TRUE(tap("升级天赋"));
    ASSERT_TRUE(until([&] { return shows("二阶天赋  第3级") && shows("拥有 56"); }))
        << "four stones spent for the third level";
    EXPECT_EQ(lastField(msg::GeniusUp, "useTicket"), "0");
    shot("talent_raised");

    ASSERT_TRUE(tap("天赋商店"));
    ASSERT_TRUE(until([&] { return shows("5000"); }));
    ASSERT_TRUE(tap("天赋书·神射手"));
    ASSERT_TRUE(tap("兑换"));
    ASSERT_TRUE(until([&] { return shows("4700"); })) << "the coins asked again";
    EXPECT_EQ(lastField(msg::GeniusShopBuy, "itemInfoId"), "60000016");
    ASSERT_TRUE(tap("回购天赋"));
    ASSERT_TRUE(tap("高级天赋书·内线统治"));
    ASSERT_TRUE(tap("回购"));
    ASSERT_TRUE(until([&] { return shows("90 球券") && !shows("520 球券"); }));
    EXPECT_EQ(lastField(msg::GeniusShopBuyBack, "id"), "1");
    shot("talent_bought_back");
    closeWindows();

    logOut();
    logInToTheHub();
    openTheTalents("二阶天赋  第3级", "拥有 56");
    ASSERT_TRUE(tap("天赋商店"));
    EXPECT_TRUE(until([&] { return shows("4700"); }));
    ASSERT_TRUE(tap("回购天赋"));
    EXPECT_TRUE(until([&] { return shows("90 球券"); }));
    EXPECT_FALSE(shows("520 球券")) << "bought back once, for good";
}

}  // namespace
}  // namespace journeys
