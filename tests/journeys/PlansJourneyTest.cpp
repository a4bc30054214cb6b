// A financial plan bought: the player buys the steady plan from the activity hub, sees its
// price leave the club's money and its first return join the tickets, and after logging out
// and in the plans' tile opens straight on the plan he owns.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "game/economy/activities/ActivityMainPanel.h"
#include "game/economy/plans/FinancialPanel.h"
#include "protocol/ids/financial_plans.h"
#include "protocol/ids/mall.h"
#include "support/FrozenDay.h"
#include "support/SceneSearch.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

class PlansJourney : public ClientJourney {
  protected:
    // The plan's instalments count on the device clock: the journey stands on one day.
    const support::FrozenDay day_{{2026, 4, 30}};
    bool openPlans() {
        return tap(named("act", named("dock"))) &&
               until([&] { return window(game::ActivityMainPanel::kLayout) != nullptr; }) &&
               tapActivityTile(game::kFinancialPlans);
    }
    void closeAll() {
        for (std::string_view name :
             {game::FinancialPanel::kCollectionLayout, game::FinancialPanel::kLayout,
              game::ActivityMainPanel::kLayout})
            if (ui::Panel* shown = window(name)) tap(shown->getCloseButton());
        settle();
    }
};

TEST_F(PlansJourney, APlanBoughtIsPaidForAndStillOwnedAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logIn();
    ASSERT_TRUE(closeTheSignIn());
    ASSERT_TRUE(until([&] { return shows("386W") && shows("1280"); }));

    ASSERT_TRUE(openPlans());
    ASSERT_TRUE(until([&] { return shows("稳健理财"); }));
    ASSERT_TRUE(
        tap(support::findFirst(window(game::FinancialPanel::kLayout), [](engine::Node* node) {
            return support::showsText(node, "购 买");
        })));
    ASSERT_TRUE(until([&] { return shows("确 定"); })) << "the price is asked about first";
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return server->count(msg::MallBuyInGame) == 1; }));
    ASSERT_TRUE(until([&] { return server->count(msg::FinancialInfo) >= 2; }))
        << "the plan's state after the purchase is asked for";
    ASSERT_TRUE(until([&] { return window(game::FinancialPanel::kCollectionLayout) != nullptr; }));
    EXPECT_TRUE(until([&] { return shows("300 球券") && shows("420 球券"); }));
    EXPECT_TRUE(until([&] { return shows("336W") && shows("1580"); }))
        << "the price and the first return reach the top bar";
    shot("financial_plan_bought");
    closeAll();

    logOut();
    logIn();
    ASSERT_TRUE(closeTheSignIn());
    ASSERT_TRUE(until([&] { return shows("336W"); }));
    ASSERT_TRUE(openPlans());
    EXPECT_TRUE(until([&] { return window(game::FinancialPanel::kCollectionLayout) != nullptr; }))
        << "the plan owned opens in place of the list";
    EXPECT_FALSE(window(game::FinancialPanel::kLayout));
    EXPECT_EQ(server->count(msg::MallBuyInGame), 1u);
}

}  // namespace
}  // namespace journeys
