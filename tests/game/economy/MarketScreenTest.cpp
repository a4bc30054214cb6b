// The market against the practice server: the order and countdowns of its goods, a purchase
// by taps and what the top bar shows after it, the server's refusals, the lists' failures
// and the tutorial's shortcut; and the goods' rules on their own, on an injected clock.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Clock.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/market/MarketGoods.h"
#include "game/economy/market/MarketMainPanel.h"
#include "protocol/MessageIds.h"
#include "support/FrozenDay.h"
#include "support/TextDictionary.h"

namespace economy_test {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using game::MarketMainPanel;

// The instant handed to the goods' rules as the current time. Limits in these tests are written
// relative to it, so the rules are checked without reading a clock.
constexpr int64_t kNow = 1767000000;
// Names in the form joined() gives, one space between them: the fixed good, the two time-limited
// ones, then the rest.
constexpr const char* kAllInOrder =
    "超值训练礼包 限时S级球星卡 限时训练礼包 体力药水 C级球星卡 训练卡 小喇叭 豪华球馆礼包";
// The same list without the two time-limited goods, expected both when their list is refused and
// during the tutorial.
constexpr const char* kRegularInOrder =
    "超值训练礼包 体力药水 C级球星卡 训练卡 小喇叭 豪华球馆礼包";

// limit is an absolute time in seconds, stored as an integer, while the id and the countdown flag
// are text.
Ref<Dictionary> good(const char* id, const char* countdown, int64_t limit) {
    auto d = support::textDictionary({{"commodityId", id}, {"countdown", countdown}});
    d->setInt("limitTime", limit);
    return d;
}

Ref<Array> goods(std::initializer_list<Ref<Dictionary>> list) {
    auto array = Array::create();
    for (const auto& d : list) array->add(d);
    return array;
}

// Puts one field of the goods on a line in list order, so a single comparison checks order, count
// and values. Integer fields come out as text too.
std::string joined(const Array* shown, const char* key) {
    std::string text;
    for (const Dictionary& d : engine::dictionariesOf(shown))
        text += (text.empty() ? "" : " ") + d.text(key);
    return text;
}

TEST(MarketGoods, ACountdownShowsTheSecondsLeftOnTheServerClockAndNothingOncePassed) {
    struct Case {
        const char* name;
        const char* countdown;
        int64_t limit;
        int64_t left;
    };
    // The expected value is limit minus now, floored at zero, and only where countdown is "1". A
    // limit of kNow + 10800 leaves 10800, one of kNow - 3600 leaves 0 rather than -3600, and the
    // first limit with the flag "0" or empty leaves 0 as well.
    for (const Case& c :
         {Case{"three hours ahead", "1", kNow + 10800, 10800},
          Case{"a second ahead", "1", kNow + 1, 1}, Case{"due now", "1", kNow, 0},
          Case{"passed", "1", kNow - 3600, 0}, Case{"no limit time", "1", 0, 0},
          Case{"a negative limit", "1", -5, 0}, Case{"not counted down", "0", kNow + 10800, 0},
          Case{"no countdown field", "", kNow + 10800, 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::marketSecondsLeft(*good("1", c.countdown, c.limit), kNow), c.left);
    }
}

TEST(MarketGoods, TheFixedGoodLeadsThenTheTimeLimitedThenTheRegularOnCopies) {
    // One offer is still running and one has passed; the fixed good sits second among the regular
    // ones, so it has to move to lead.
    const Ref<Array> limited = goods({good("7", "1", kNow + 90), good("8", "1", kNow - 1)});
    const Ref<Array> regular =
        goods({good("1", "0", 0), good("21000008", "0", 0), good("2", "1", kNow + 60)});
    const Ref<Array> shown = game::marketGoods(limited.get(), regular.get(), kNow);
    // 21000008 is taken out of the regular list, 7 and 8 keep their order although 8 has passed,
    // and 1 and 2 close up behind them.
    EXPECT_EQ(joined(shown.get(), "commodityId"), "21000008 7 8 1 2");
    // In the result limitTime holds the seconds left instead of the absolute limit: kNow + 90
    // becomes 90, kNow - 1 becomes 0.
    EXPECT_EQ(joined(shown.get(), "limitTime"), "0 90 0 0 60");
    EXPECT_EQ(limited->dictAt(0)->int64Value("limitTime"), kNow + 90) << "the reply as it came";
    // The fixed good is a different object from the one in the reply, even though its limit of 0
    // did not change.
    EXPECT_NE(shown->dictAt(0), regular->dictAt(1));

    EXPECT_EQ(joined(game::marketGoods(nullptr, regular.get(), kNow).get(), "commodityId"),
              "21000008 1 2")
        << "no time-limited goods";
    EXPECT_EQ(joined(game::marketGoods(limited.get(), goods({good("1", "0", 0)}).get(), kNow).get(),
                     "commodityId"),
              "7 8 1")
        << "without the fixed good, server order";
    // With both lists null the result is an empty array, not null.
    EXPECT_TRUE(game::marketGoods(nullptr, nullptr, kNow)->empty());
    // The fixed id is in both lists. The time-limited one, with 5 seconds left, leads, and the
    // regular one follows with 0, so the repeated id is not dropped.
    EXPECT_EQ(joined(game::marketGoods(goods({good("21000008", "1", kNow + 5)}).get(),
                                       goods({good("21000008", "0", 0)}).get(), kNow)
                         .get(),
                     "limitTime"),
              "5 0")
        << "only the first fixed good moves";
}

class MarketTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The host is passed by address, so it is a member of the fixture; each test starts with a
        // fresh one.
        ui::ScreenHost::install(&spending);
    }
    // Looked up anew on each call, and null once the window is closed or while it shows another
    // page.
    MarketMainPanel* market() const {
        ui::Panel* shown = window(MarketMainPanel::kLayout);
        return shown ? dynamic_cast<MarketMainPanel*>(shown->getPage()) : nullptr;
    }
    // Null until the page has its goods, so it serves as a wait condition as well as a result.
    const Array* shownGoods() const {
        const Dictionary* root = market() ? market()->getRootDict() : nullptr;
        return root ? root->array("data") : nullptr;
    }
    // The market from the hub's dock, once the goods show.
    MarketMainPanel* openMarket() {
        tap(dockButton("market"));
        // Waits for the data and for the drawn name. The fixed good is in both expected orders, so
        // this also works when no time-limited goods come.
        EXPECT_TRUE(until([&] { return shownGoods() && findText("超值训练礼包"); }));
        frames(5);
        return market();
    }
    // The buy dialog on the scene, or null.
    ui::Panel* buyDialog() const {
        // Searches the scene's direct children only, and accepts the dialog by either its layout
        // name or its panel name.
        for (const auto& child : scene->children())
            if (auto* panel = dynamic_cast<ui::Panel*>(child.get());
                panel && (panel->layoutName() == MarketMainPanel::kBuyDialog ||
                          panel->getPanelName() == MarketMainPanel::kBuyDialog))
                return panel;
        return nullptr;
    }
    // Null while there is no dialog or its page is not there yet, so tests can wait on it before
    // tapping.
    engine::Node* buyButton() const {
        ui::Panel* dialog = buyDialog();
        return dialog && dialog->getPage() ? dialog->getPage()->getControlByName("get") : nullptr;
    }

    hub_test::SpendingHost spending;
};

TEST_F(MarketTest, TheFixedGoodComesFirstThenTheTimeLimitedWithTheirCountdowns) {
    // Frozen before the hub opens, so the exact countdown texts do not depend on when the test
    // runs.
    support::FrozenDay day({2026, 3, 3});
    ASSERT_TRUE(openHub());
    // Requests and reports from opening the hub are dropped, leaving the counts below to the
    // market alone.
    server->clearReceived();
    spending.operated.clear();
    ASSERT_TRUE(openMarket());
    // Exactly one request, so the fields read next from the latest one belong to it.
    ASSERT_EQ(server->count(msg::MallcList), 1u);
    EXPECT_EQ(lastField(msg::MallcList, "commodityType"), "0");
    EXPECT_EQ(lastField(msg::MallcList, "sellType"), "1");
    EXPECT_EQ(lastField(msg::MallcList, "pageNum"), "1");
    EXPECT_EQ(lastField(msg::MallcList, "listNum"), "40");
    EXPECT_EQ(server->count(msg::MallTLCList), 1u);
    EXPECT_EQ(joined(shownGoods(), "name"), kAllInOrder);
    EXPECT_TRUE(findText("剩余 03:00:00"));
    EXPECT_TRUE(findText("剩余 05:20:00"));
    EXPECT_FALSE(market()->getControlByName(MarketMainPanel::kGuideBlock)->isVisible());
    // Must hold before back() is called, which is undefined on an empty container.
    ASSERT_FALSE(spending.operated.empty());
    EXPECT_EQ(spending.operated.back(), dockButton("market")) << "reported once the goods show";
    std::printf("shot: %s\n", shot("market_main_960x640").c_str());

    frames(65);  // a second of the countdown
    EXPECT_TRUE(findText("剩余 02:59:59"));
}

// A countdown that runs out says the offer is over, as a good whose limit has passed does.
TEST_F(MarketTest, ACountdownRunOutSaysTheOfferIsOver) {
    support::FrozenDay day({2026, 3, 3});
    ASSERT_TRUE(openHub());
    // An absolute time two seconds ahead of the engine's clock, written into the reply as a
    // number; the market first shows it as 00:00:02.
    const std::string limit = std::to_string(engine::wallSeconds() + 2);
    server->reply(msg::MallTLCList, R"({"data": [{"commodityId": 21000101, "name": "限时球鞋",
        "countdown": 1, "limitTime": )" +
                                        limit + R"(, "salePrice": 500, "remainNum": 3}]})");
    tap(dockButton("market"));
    ASSERT_TRUE(until([&] { return findText("剩余 00:00:02"); }));
    // Each round moves the clock one second and runs 60 frames. Four rounds against two seconds
    // take it well past the limit.
    for (int second = 0; second < 4; ++second) {
        engine::testclock::advance(std::chrono::seconds(1));
        frames(60);
    }
    // The goods asked again come back over the socket, in their own time.
    EXPECT_TRUE(until([&] { return findText("限时已结束"); }));
    // The ended text replaces the countdown instead of standing beside a zero.
    EXPECT_FALSE(findText("剩余 00:00:00"));
    std::printf("shot: %s\n", shot("market_offer_over").c_str());
}

TEST_F(MarketTest, ABuySendsTheGoodAndCountAndTheTopBarShowsTheMoneyLeft) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(findText("386W"));
    ASSERT_TRUE(openMarket());
    tap(findText("体力药水"));
    ASSERT_TRUE(until([&] { return buyDialog() && findText("单价 20000 资金"); }));
    EXPECT_TRUE(findText("使用后经理体力恢复30点。"));
    EXPECT_TRUE(findText("库存 20 件"));
    std::printf("shot: %s\n", shot("market_lv3_buy_960x640").c_str());

    // The count before the purchase, so that the wait below needs a new request and is not met by
    // an earlier one.
    const std::size_t topBar = server->count(msg::AutoManagerInfo);
    tap(buyButton());
    ASSERT_TRUE(arrived(msg::MallBuyInGame));
    EXPECT_EQ(lastField(msg::MallBuyInGame, "commodityId"), "21000001");
    EXPECT_EQ(lastField(msg::MallBuyInGame, "num"), "1");
    ASSERT_TRUE(arrived(msg::AutoManagerInfo, topBar + 1));
    // The price of 20000 takes 2 off the figure in the bar: 386W becomes 384W.
    ASSERT_TRUE(until([&] { return findText("384W") != nullptr; }));
    EXPECT_TRUE(until([&] { return buyDialog() == nullptr; })) << "closed once bought";
    ASSERT_TRUE(until([&] { return findText("库存 19") != nullptr; })) << "the list asked again";
}

TEST_F(MarketTest, ARefusalShowsItsTextAndLeavesTheMoney) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openMarket());
    tap(findText("豪华球馆礼包"));
    ASSERT_TRUE(until([&] { return buyButton() != nullptr; }));
    tap(buyButton());
    ASSERT_TRUE(arrived(msg::MallBuyInGame));
    ASSERT_TRUE(until([&] { return findText("您的资金不足") != nullptr; }));
    EXPECT_TRUE(buyDialog()) << "the dialog stays for another choice";
    // Gives a wrong change of the money time to reach the top bar before it is checked.
    frames(10);
    EXPECT_TRUE(findText("386W"));
    EXPECT_FALSE(findText("499W"));
}

TEST_F(MarketTest, WithoutTheTimeLimitedListTheRegularGoodsStillShow) {
    ASSERT_TRUE(openHub());
    // Only the time-limited list is refused; the regular one is answered as usual.
    server->reply(msg::MallTLCList, "{}", 11113);
    tap(dockButton("market"));
    ASSERT_TRUE(until([&] { return findText("体力药水") != nullptr; }));
    EXPECT_EQ(joined(shownGoods(), "name"), kRegularInOrder);
    EXPECT_TRUE(findText("商品已下架"));
    server->forget(msg::MallTLCList);

    window(MarketMainPanel::kLayout)->close(false);
    frames(3);
    // Cleared after the first window has closed, so the zero count below covers the second opening
    // alone.
    server->clearReceived();
    server->reply(msg::MallcList, "{}", 11113);
    // Tapped directly, because openMarket() would fail waiting for goods that do not come.
    tap(dockButton("market"));
    ASSERT_TRUE(arrived(msg::MallcList));
    // A request that should not be sent cannot be waited for, so frames are run to give it a
    // chance to appear.
    frames(30);
    EXPECT_EQ(server->count(msg::MallTLCList), 0u) << "no goods, no time-limited request";
    EXPECT_FALSE(shownGoods());
    server->forget(msg::MallcList);
}

TEST_F(MarketTest, DuringTheTutorialTheShortcutOpensTheFirstGoodAndNoTimeLimitedGoodShows) {
    ASSERT_TRUE(openHub());
    // Set before the market opens, which then leaves out the time-limited goods and shows the
    // guide block.
    spending.guide = 1;
    ASSERT_TRUE(openMarket());
    EXPECT_EQ(joined(shownGoods(), "name"), kRegularInOrder);
    engine::Node* block = market()->getControlByName(MarketMainPanel::kGuideBlock);
    ASSERT_TRUE(block && block->isVisible());
    // The name is searched for inside the block, not across the whole page.
    engine::Node* shortcut = market()->getControlByName("btn", block);
    tap(shortcut);
    ASSERT_TRUE(until([&] { return buyDialog() && findText("单价 50000 资金"); }));
    EXPECT_TRUE(findText("内含训练卡两张，新经理的第一份补给。"));
    // The shortcut hides once used, and it is the node reported to the host.
    EXPECT_FALSE(shortcut->isVisible());
    EXPECT_EQ(spending.operated.back(), shortcut);
    tap(buyButton());
    ASSERT_TRUE(arrived(msg::MallBuyInGame));
    // The shortcut leads to the fixed good, the one at the head of the list.
    EXPECT_EQ(lastField(msg::MallBuyInGame, "commodityId"), "21000008");
    spending.guide = 0;
}

class WideMarket : public MarketTest {
  protected:
    // Starts the client itself, since MarketTest::SetUp would start it at 960x640; the host
    // therefore has to be installed here too.
    void SetUp() override {
        startAt(2400, 1080);
        ui::ScreenHost::install(&spending);
    }
};

TEST_F(WideMarket, TheMarketAndItsDialogFitTheWideScreen) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openMarket());
    std::printf("shot: %s\n", shot("market_main_2400x1080").c_str());
    tap(findText("小喇叭"));
    ASSERT_TRUE(until([&] { return buyDialog() && findText("单价 10000 资金"); }));
    frames(20);
    std::printf("shot: %s\n", shot("market_lv3_buy_2400x1080").c_str());
}

}  // namespace
}  // namespace economy_test
