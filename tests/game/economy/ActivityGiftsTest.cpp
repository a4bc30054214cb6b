// The first purchase's gift, the fund and the next-day gifts against the practice server:
// what each shows, what a take sends and shows, and the server's refusals by taps.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/Label.h"
#include "game/economy/ActivitiesFixture.h"
#include "protocol/ids/first_buy.h"
#include "protocol/ids/foundation.h"
#include "protocol/ids/gifts.h"
#include "ui/page/SoonMessage.h"

namespace economy_test {
namespace {

// Adds to the activities fixture the way in from the hub's corner button and two ways of finding
// texts. The look-ups search the scene anew at each call and give null, or an empty string for the
// toast, when the thing is not there.
class ActivityGiftsTest : public ActivitiesTest {
  protected:
    engine::Node* firstPurchaseButton() const {
        engine::Node* corner = hub->getChildByTag(game::MainPanel::kTopLeft);
        return corner ? corner->getChildByTag(game::MainPanel::kFirstPurchase) : nullptr;
    }
    // The first purchase's page from the hub's button, once its rewards show.
    bool openFirstPurchase() {
        // Waits for the button to be both present and visible. Returning false lets the calling
        // ASSERT end the test before a null button is tapped.
        if (!until([&] { return firstPurchaseButton() && firstPurchaseButton()->isVisible(); }))
            return false;
        tap(firstPurchaseButton());
        // The window alone is not enough: the reward's text (training points) shows that the page
        // has been filled.
        return until([&] { return window("activity_firstpay") && findText("训练点"); });
    }
    // The words of the toast on the screen: its labels' texts in order (a run drawn in
    // several layers comes as often).
    std::string toastText() const {
        engine::Node* toast =
            findFirst([](engine::Node* node) { return dynamic_cast<ui::SoonMessage*>(node); });
        std::string words;
        // A std::function and not a plain lambda, because the walk calls itself for the children.
        // Parents come before children, which keeps the words in drawing order.
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (auto* label = dynamic_cast<engine::Label*>(&node)) words += label->string();
            for (const auto& child : node.children()) walk(*child);
        };
        if (toast) walk(*toast);
        return words;
    }
    // A shown label whose text holds the piece.
    engine::Node* labelWith(std::string_view piece) const {
        // Matches part of a label, for messages that join a fixed phrase and a gift's name.
        return findFirst([&](engine::Node* node) {
            auto* label = dynamic_cast<engine::Label*>(node);
            return label && label->string().find(piece) != std::string::npos;
        });
    }
};

TEST_F(ActivityGiftsTest, TheFirstPurchaseGiftIsTakenOnceFromTheHubsButton) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openFirstPurchase());
    EXPECT_TRUE(findText("球队资金"));
    EXPECT_TRUE(findText("×200000"));
    EXPECT_TRUE(findText("球星卡"));
    std::printf("shot: %s\n", shot("activity_firstpay_960x640").c_str());

    // Scripts a refusal: the third argument is the result code. It answers this message until it
    // is forgotten or replaced.
    server->reply(msg::FirstBuyAcceptReward, "{}", 22003);
    tap(findText("领取奖励"));
    ASSERT_TRUE(until([&] { return findText("领取首冲礼包失败") != nullptr; }));
    EXPECT_TRUE(findText("领取奖励")) << "a refusal leaves the gift to take";
    // From here the practice server answers by itself again; otherwise the second tap would be
    // refused as well.
    server->forget(msg::FirstBuyAcceptReward);

    frames(5);
    tap(findText("领取奖励"));
    // The count includes the refused request, so the successful take is the second.
    ASSERT_TRUE(arrived(msg::FirstBuyAcceptReward, 2));
    ASSERT_TRUE(until([&] { return findText("首充礼包已领取") != nullptr; }));
    EXPECT_TRUE(findText("首充礼包领取成功，奖励已发放"));
    EXPECT_FALSE(findText("领取奖励"));

    // Closing and tapping again builds a new window, so the taken mark below cannot be left over
    // from the one that handled the take.
    closeWindows();
    tap(firstPurchaseButton());
    ASSERT_TRUE(until([&] { return findText("首充礼包已领取") != nullptr; }));
    EXPECT_FALSE(findText("领取奖励")) << "opened again, still taken";
}

TEST_F(ActivityGiftsTest, TheFundOpensAfterTheFirstPurchaseGiftAndEachShareIsTakenOnce) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openActivities());
    tapTile(game::kFund);
    ASSERT_TRUE(until([&] { return findText("第 4 档基金") != nullptr; }));
    EXPECT_TRUE(inRowOf("第 1 档基金", "球队资金 ×100000"));
    EXPECT_TRUE(inRowOf("第 2 档基金", "球券 ×50"));
    std::printf("shot: %s\n", shot("activity_fund_960x640").c_str());

    // Every row's button has the same words, so the button is found through the name of its row.
    tap(inRowOf("第 2 档基金", "领 取"));
    ASSERT_TRUE(arrived(msg::FoundationAccept));
    // The server refuses because the first purchase's gift has not been taken yet; the share must
    // keep its button.
    ASSERT_TRUE(until([&] { return findText("未领取过首冲礼包，不能使用基金会功能"); }));
    EXPECT_TRUE(inRowOf("第 2 档基金", "领 取"));
    closeWindows();

    // Taking that gift lifts the condition. The fund's window was closed just before, as the way
    // in is a button on the hub below it.
    ASSERT_TRUE(openFirstPurchase());
    tap(findText("领取奖励"));
    ASSERT_TRUE(until([&] { return findText("首充礼包已领取") != nullptr; }));
    closeWindows();

    ASSERT_TRUE(openActivities());
    tapTile(game::kFund);
    ASSERT_TRUE(until([&] { return findText("第 2 档基金") != nullptr; }));
    tap(inRowOf("第 2 档基金", "领 取"));
    // Second arrival, after the refused one. The id sent is the number of the row tapped, not of
    // the first open share.
    ASSERT_TRUE(arrived(msg::FoundationAccept, 2));
    EXPECT_EQ(lastField(msg::FoundationAccept, "id"), "2");
    ASSERT_TRUE(until([&] { return inRowOf("第 2 档基金", "已领取") != nullptr; }));
    EXPECT_TRUE(findText("基金领取成功"));
    EXPECT_TRUE(inRowOf("第 1 档基金", "领 取")) << "the other shares still wait";
}

TEST_F(ActivityGiftsTest, TheDaysGiftIsTakenTheNextTwoWaitAndTheCacheFollows) {
    ASSERT_TRUE(openHub());
    // The hub fills this cache without any tap. It has to be there before the activity list is
    // built, because the next-day tile depends on it.
    ASSERT_TRUE(until([&] { return nextDayCache() != nullptr; }));
    ASSERT_TRUE(openActivities());
    tapTile(game::kNextDayGifts);
    ASSERT_TRUE(until([&] { return findText("新秀礼包") != nullptr; }));
    EXPECT_TRUE(inRowOf("新秀礼包", "领 取"));
    EXPECT_TRUE(inRowOf("成长礼包", "明日登录可领"));
    // The third gift arrives as "not yet", like the second; the page works on a copy in which it
    // is marked 3, which is what lets the two rows read differently.
    EXPECT_TRUE(inRowOf("球星礼包", "后日登录可领")) << "the day after next, marked";
    EXPECT_TRUE(inRowOf("球星礼包", "+120 金币"));
    std::printf("shot: %s\n", shot("activity_nextawards_960x640").c_str());

    tap(inRowOf("新秀礼包", "领 取"));
    ASSERT_TRUE(arrived(msg::GiftNextDayGet));
    EXPECT_EQ(lastField(msg::GiftNextDayGet, "day"), "1");
    ASSERT_TRUE(until([&] { return inRowOf("新秀礼包", "已领取") != nullptr; }));
    EXPECT_TRUE(labelWith("领取成功：新秀礼包"));
    // A successful take is also written to the cache, where "2" means taken, so the hub's list can
    // follow without a new request.
    EXPECT_EQ(nextDayCache()->array("nextDayGiftList")->dictAt(0)->text("isget"), "2");
    closeWindows();

    // The list is built once for each page, so a newly opened one is needed to see the cache's
    // change. One gift of three is taken, so tile 11 remains.
    ASSERT_TRUE(openActivities());
    EXPECT_NE(shownIds().find("11"), std::string::npos) << "two gifts still to come";
}

TEST_F(ActivityGiftsTest, AGiftsNameStaysTextInTheToastAndARefusalShowsItsReason) {
    // The title carries markup as part of its data. A toast that parsed it would lose the tags and
    // colour the word.
    server->reply(msg::GiftNextDayShow, R"({"nextDayGiftList": [
        {"days": 1, "itemInfoId": 3, "title": "<font color='#ff0000'>金</font>礼包", "num": 1, "gold": 0,
         "desc": "球券×1", "isget": 1}]})");
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openActivities());
    tapTile(game::kNextDayGifts);
    ASSERT_TRUE(until([&] { return findText("<font color='#ff0000'>金</font>礼包") != nullptr; }));
    server->reply(msg::GiftNextDayGet, "{}", 23008);
    tap(findText("领 取"));
    ASSERT_TRUE(until([&] { return findText("请明日再来领取") != nullptr; }));
    EXPECT_TRUE(findText("领 取"));

    // Replaces the refusal for the same message, so the next tap succeeds.
    server->reply(msg::GiftNextDayGet, R"({"day": 1})");
    frames(5);
    tap(findText("领 取"));
    // Waits for the fixed prefix alone and compares the name afterwards, so a failure prints what
    // the toast really said.
    ASSERT_TRUE(until([&] { return toastText().find("领取成功：") != std::string::npos; }));
    EXPECT_NE(toastText().find("领取成功：<font color='#ff0000'>金</font>礼包"), std::string::npos)
        << "the markup shows as it stands: " << toastText();
}

TEST_F(ActivityGiftsTest, WithEveryGiftTakenTheHubHasNoNextDayTile) {
    // Neither 2 nor 3 counts as a gift still to take, so the mix of both must hide the tile just
    // as well as all taken.
    server->reply(msg::GiftNextDayShow, R"({"nextDayGiftList": [
        {"days": 1, "isget": 2}, {"days": 2, "isget": 2}, {"days": 3, "isget": 3}]})");
    ASSERT_TRUE(openHub());
    // The order matters: with nothing cached the tile is shown, so opening the activities before
    // the reply arrived would list 11.
    ASSERT_TRUE(until([&] { return nextDayCache() != nullptr; }));
    ASSERT_TRUE(openActivities());
    EXPECT_EQ(shownIds(), "1 3 4 5 7 8 9 10 12 13 14 17");
}

}  // namespace
}  // namespace economy_test
