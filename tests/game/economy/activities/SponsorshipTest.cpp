// The sponsorship and the group purchase against the practice server, by taps from the
// activity hub: the day's money in units of ten thousand, a take that raises the hub's
// money and a second one refused; a group purchase joined once, with the hub's money
// refreshed, and a join refused.
#include <gtest/gtest.h>

#include "game/economy/activities/SponsorFixture.h"
#include "protocol/MessageIds.h"
#include "ui/widgets/TimerLabel.h"

namespace economy_test {
namespace {

using game::SponsorPanel;

// The division drops the remainder and does not round: 125000 gives 12 and 9999 gives 0. The last
// case is beyond 32 bits, so the amount has to stay 64-bit all the way through.
TEST(SponsorMoney, IsShownInWholeUnitsOfTenThousand) {
    for (const auto& [money, shown] : {std::pair<int64_t, const char*>{125000, "12"},
                                       {9999, "0"},
                                       {10000, "1"},
                                       {0, "0"},
                                       {30000000000, "3000000"}})
        EXPECT_EQ(game::sponsorMoneyShown(money), shown) << money;
}

TEST_F(SponsorTest, TheDaysSponsorshipIsTakenOnceAndRaisesTheHubsMoney) {
    ASSERT_TRUE(openHub());
    EXPECT_EQ(hubText("_money"), "386W");
    SponsorPanel* page = openTile<SponsorPanel>(game::kSponsorship, SponsorPanel::kLayout);
    ASSERT_TRUE(page);
    EXPECT_TRUE(findText("12 万"));
    EXPECT_TRUE(findText("今日已领取 0 次"));
    std::printf("shot: %s\n", shot("activity_sponsorship_960x640").c_str());

    // Counted just before the tap, so that requests made while the hub and the page opened do not
    // pass for the refresh after the take.
    const std::size_t refreshes = server->count(msg::AutoManagerInfo);
    tap(page->getControlByName("get"));
    ASSERT_TRUE(arrived(msg::SponsorGet));
    // The hub's figure rises from 386W to 398W, by the 12 the page shows. It changes only after
    // further messages, hence the wait.
    ASSERT_TRUE(until([&] { return hubText("_money") == "398W"; })) << hubText("_money");
    EXPECT_GT(server->count(msg::AutoManagerInfo), refreshes);
    ASSERT_TRUE(until([&] { return findText("今日已领取 1 次"); })) << "the page reloaded";
    EXPECT_TRUE(findText("12 万")) << "the reloaded money is shown in units of ten thousand too";
    EXPECT_TRUE(findFirst([](engine::Node* node) {
        auto* timer = dynamic_cast<ui::TimerLabel*>(node);
        // Only the start of the text is compared, since the time after it keeps running.
        return timer && timer->string().rfind("下次领取 ", 0) == 0;
    })) << "the wait to the next take";
    std::printf("shot: %s\n", shot("activity_sponsorship_taken_960x640").c_str());

    tap(page->getControlByName("get"));
    // The count is two because the first take is still in the server's record; waiting for one
    // would pass at once.
    ASSERT_TRUE(arrived(msg::SponsorGet, 2));
    EXPECT_TRUE(until([&] { return findText("CD冷却时间尚未结束"); })) << "a second take refused";
    // A few more frames give a wrongly added sum time to reach the hub before the money is
    // compared.
    frames(10);
    EXPECT_EQ(hubText("_money"), "398W");
}

TEST_F(SponsorTest, JoiningTheGroupPurchaseSpendsMoneyOnceAndRefreshesTheHub) {
    ASSERT_TRUE(openHub());
    // Taken once the hub is open and before the tile is tapped, so the comparison below covers
    // opening the page as well.
    const std::size_t atOpen = server->count(msg::AutoManagerInfo);
    ui::PanelPage* page = openTile<ui::PanelPage>(game::kGroupBuying, kGroupBuyingLayout);
    ASSERT_TRUE(page);
    EXPECT_TRUE(findText("超值训练礼包"));
    EXPECT_TRUE(findText("已有 386 家球队参团"));
    EXPECT_TRUE(findText("满 1000 家"));
    EXPECT_TRUE(findText("返 220 金币"));
    frames(10);
    EXPECT_EQ(server->count(msg::AutoManagerInfo), atOpen) << "only a join refreshes the hub";
    std::printf("shot: %s\n", shot("activity_groupbuying_960x640").c_str());

    tap(findText("立即参团"));
    // The first tap only brings up the question; the purchase is sent after the confirming tap, so
    // the button must be there before it is tapped.
    ASSERT_TRUE(until([&] { return findText("确 定"); })) << "a purchase asks first";
    tap(findText("确 定"));
    ASSERT_TRUE(arrived(msg::MallBuyInGame));
    EXPECT_EQ(lastField(msg::MallBuyInGame, "commodityId"), "5101");
    EXPECT_EQ(lastField(msg::MallBuyInGame, "num"), "1");
    // The price shows as a fall of 20W, from 386W to 366W.
    ASSERT_TRUE(until([&] { return hubText("_money") == "366W"; })) << hubText("_money");
    // Both texts come from the page's renewed data: the join is marked, and the number of teams
    // goes from 386 to 387.
    ASSERT_TRUE(until([&] { return findText("已参团") && findText("已有 387 家球队参团"); }));
    EXPECT_FALSE(findText("立即参团")) << "joined once";
}

TEST_F(SponsorTest, AJoinAsksForTheHubsFiguresOnce) {
    ASSERT_TRUE(openHub());
    ui::PanelPage* page = openTile<ui::PanelPage>(game::kGroupBuying, kGroupBuyingLayout);
    ASSERT_TRUE(page);
    // Counted with the page already open, so the one request allowed below is the join's own.
    const std::size_t before = server->count(msg::AutoManagerInfo);
    tap(findText("立即参团"));
    ASSERT_TRUE(until([&] { return findText("确 定"); }));
    tap(findText("确 定"));
    ASSERT_TRUE(arrived(msg::MallBuyInGame));
    ASSERT_TRUE(until([&] { return hubText("_money") == "366W"; })) << hubText("_money");
    // The money has already changed by now; the extra frames let a second request show up, which
    // the exact count would catch.
    frames(10);
    EXPECT_EQ(server->count(msg::AutoManagerInfo), before + 1);
}

TEST_F(SponsorTest, ARefusedJoinShowsWhyAndLeavesTheMoneyAlone) {
    ASSERT_TRUE(openHub());
    ui::PanelPage* page = openTile<ui::PanelPage>(game::kGroupBuying, kGroupBuyingLayout);
    ASSERT_TRUE(page);
    // The refusal has to be set before the join is sent, as it replaces the server's usual answer
    // to that message.
    server->reply(msg::MallBuyInGame, "{}", 12001);
    const std::size_t before = server->count(msg::AutoManagerInfo);
    tap(findText("立即参团"));
    ASSERT_TRUE(until([&] { return findText("确 定"); }));
    tap(findText("确 定"));
    ASSERT_TRUE(arrived(msg::MallBuyInGame));
    EXPECT_TRUE(until([&] { return findText("您的资金不足"); }));
    frames(10);
    // A refused join must not ask for the hub's figures, and the join button stays so that the
    // player can try again.
    EXPECT_EQ(server->count(msg::AutoManagerInfo), before);
    EXPECT_EQ(hubText("_money"), "386W");
    EXPECT_TRUE(findText("立即参团")) << "still to join";
}

}  // namespace
}  // namespace economy_test
