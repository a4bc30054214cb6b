// The growth packs against the practice server: every page of packs before any shows, the
// packs taken one by one to the last, a refused take, and answers the page must not trust.
#include <gtest/gtest.h>

#include "game/economy/activities/WelfareFixture.h"
#include "protocol/ids/gifts.h"

namespace economy_test {
namespace {

using game::WelfareGrowthPanel;

std::vector<std::string> pagesAsked(practice::PracticeServer& server) {
    std::vector<std::string> pages;
    for (const auto& request : server.received(msg::GiftGrowthShow))
        pages.push_back(request.fields ? request.fields->text("nowPage") : "");
    return pages;
}

TEST_F(WelfareTest, TheGrowthTabLoadsEveryPageBeforeItShowsThePackToTake) {
    WelfareGrowthPanel* page = openGrowthTab();
    ASSERT_TRUE(page);
    EXPECT_EQ(pagesAsked(*server), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(page->getRootDict()->array("giftList")->count(), 6u);
    EXPECT_TRUE(findText("20级成长礼包")) << "the first pack not taken";
    EXPECT_TRUE(findText("30级成长礼包")) << "the one after it";
    EXPECT_TRUE(findText("下一个礼包"));
    EXPECT_TRUE(findText("当前礼包：20级"));
}

// The player leaves the tab and comes back while its pages are on their way: the new page
// takes only the answers of its own requests, so every pack shows once and a taken one is
// not offered again.
TEST_F(WelfareTest, ATabLeftAndOpenedAgainWhileItsPagesLoadShowsEachPackOnce) {
    ASSERT_TRUE(openWelfare());
    const auto answer = holdAnswers(msg::GiftGrowthShow);
    tap(findText("成长礼包"));
    ASSERT_TRUE(server->waitFor(msg::GiftGrowthShow));
    engine::WeakRef<WelfareGrowthPanel> left(growth());
    tap(findText("登陆奖励"));
    frames(2);
    ASSERT_FALSE(left) << "the tab's page went with the tab";
    tap(findText("成长礼包"));
    frames(2);

    *answer = true;
    WelfareGrowthPanel* page = growth();
    ASSERT_TRUE(page);
    ASSERT_TRUE(
        until([&] { return page->getRootDict() && page->getRootDict()->array("growths"); }));
    frames(10);
    EXPECT_EQ(page->getRootDict()->array("giftList")->count(), 6u) << "the server's six";
    EXPECT_EQ(pagesAsked(*server), (std::vector<std::string>{"1", "1", "2", "3"}))
        << "the page that went asked for the first only";
    EXPECT_TRUE(findText("当前礼包：20级"));
    server->setResponder(nullptr);
}

TEST_F(WelfareTest, PacksAreTakenInTurnUpToTheLast) {
    WelfareGrowthPanel* page = openGrowthTab();
    ASSERT_TRUE(page);
    engine::Control* get = control(page, WelfareGrowthPanel::kGetButtonTag);
    for (int level = 20; level <= 60; level += 10) {
        const std::size_t taken = server->count(msg::GiftGrowthGet);
        ASSERT_TRUE(findText(engine::format("当前礼包：%d级", level))) << level;
        tap(get);
        ASSERT_TRUE(arrived(msg::GiftGrowthGet, taken + 1));
        EXPECT_EQ(lastField(msg::GiftGrowthGet, "belongLevel"), std::to_string(level));
        ASSERT_TRUE(until([&] {
            return findText(engine::format("恭喜您获得%d级成长礼包 * 1", level)) &&
                   get->isEnabled();
        })) << level;
        if (level == 50) {
            EXPECT_TRUE(get->isVisible()) << "the last pack can be taken";
            EXPECT_FALSE(page->getChildByTag(WelfareGrowthPanel::kNextTag)->isVisible());
            EXPECT_TRUE(page->getChildByTag(WelfareGrowthPanel::kNoNextTag)->isVisible());
        }
    }
    EXPECT_TRUE(until([&] { return findText("成长礼包已全部领取"); }));
    EXPECT_FALSE(get->isVisible()) << "nothing is left to take";

    // Taken packs stay taken when the window opens again.
    window("welfare_levelup")->close(false);
    frames();
    game::openScreen("welfare_main");
    ASSERT_TRUE(until([&] { return lottery() != nullptr; }));
    tap(findText("成长礼包"));
    EXPECT_TRUE(until([&] { return findText("成长礼包已全部领取"); }));
}

TEST_F(WelfareTest, ARefusedTakeShowsWhyAndFreesTheButton) {
    WelfareGrowthPanel* page = openGrowthTab();
    ASSERT_TRUE(page);
    server->reply(msg::GiftGrowthGet, "{}", 11508);
    tap(control(page, WelfareGrowthPanel::kGetButtonTag));
    ASSERT_TRUE(until([&] { return findText("等级未达到领取成长礼包"); }));
    EXPECT_TRUE(control(page, WelfareGrowthPanel::kGetButtonTag)->isEnabled());
    EXPECT_TRUE(findText("当前礼包：20级"));

    // A take whose answer names no item stops early, and still frees the button.
    server->reply(msg::GiftGrowthGet, R"({"itemInfo": []})");
    tap(control(page, WelfareGrowthPanel::kGetButtonTag));
    ASSERT_TRUE(arrived(msg::GiftGrowthGet, 2));
    frames(10);
    EXPECT_TRUE(control(page, WelfareGrowthPanel::kGetButtonTag)->isEnabled());
}

// The pack taken is the one asked for, even when its item is the same as an earlier pack's.
TEST_F(WelfareTest, TheTakenPackIsTheOneOfItsLevel) {
    WelfareGrowthPanel* page = openGrowthTab();
    ASSERT_TRUE(page);
    server->reply(msg::GiftGrowthGet,
                  R"({"itemInfo": [{"itemInfoId": 33000010, "itemInfoName": "10级成长礼包"}]})");
    tap(control(page, WelfareGrowthPanel::kGetButtonTag));
    ASSERT_TRUE(until([&] { return findText("当前礼包：30级"); }));
    EXPECT_EQ(page->getRootDict()->array("giftList")->dictAt(1)->text("isGet"), "1");
}

// A server that answers the first page again and again is not asked for ever.
TEST_F(WelfareTest, APageThatDoesNotMoveOnEndsTheLoading) {
    server->reply(msg::GiftGrowthShow, R"({"nowPage": 1, "allPage": 3,
        "giftList": [{"belongLevel": 10, "isGet": 0}],
        "itemInfo": [{"itemInfoId": 33000010, "itemInfoName": "10级成长礼包"}]})");
    WelfareGrowthPanel* page = openGrowthTab();
    ASSERT_TRUE(page);
    frames(30);
    EXPECT_EQ(pagesAsked(*server), (std::vector<std::string>{"1", "2"}));
}

TEST_F(WelfareTest, AFailedPageStopsTheLoadingWithItsText) {
    server->reply(msg::GiftGrowthShow, "{}", 11505);
    ASSERT_TRUE(openWelfare());
    tap(findText("成长礼包"));
    const auto page = [&] { return growth(); };
    ASSERT_TRUE(until([&] { return findText("未达到领取的条件"); }));
    frames(30);
    EXPECT_EQ(server->count(msg::GiftGrowthShow), 1u);
    EXPECT_FALSE(page()->getRootDict()->array("growths"));
}

}  // namespace
}  // namespace economy_test
