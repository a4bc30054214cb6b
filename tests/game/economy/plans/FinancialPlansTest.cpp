// The financial plans against the practice server, on an injected clock: the list from the
// activity hub's tile, a purchase and the collection page it opens, collections refused
// before they are due and paid once they are, the countdown's own refresh; and the state
// the collection page works out, on its own.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "game/economy/ActivitiesFixture.h"
#include "game/economy/plans/FinancialPanel.h"
#include "game/economy/plans/FinancialPlan.h"
#include "game/economy/plans/FinanicalGetPanel.h"
#include "protocol/ids/financial_plans.h"
#include "protocol/ids/mall.h"
#include "protocol/ids/system.h"
#include "support/TextDictionary.h"
#include "ui/page/SoonMessage.h"

namespace economy_test {
namespace {

using engine::Dictionary;

// The clock is frozen at this time, in seconds, so that waits come out as exact numbers. The
// server's list says which plan is owned and when its next collection falls due. An owned plan
// opens its collection page, which turns that time into seconds left and a status. A purchase, a
// collection and a countdown at zero each ask for the list again, and the page takes its new state
// from the answer. The tests follow this circle through request counts and the page's root
// dictionary.
constexpr long long kNow = 1767000000;
constexpr long long kDay = 86400;
// The commodity id, which purchases and the list's "currentFinancialId" use. The same plan is
// collected under its financialId, 1, so the two must not be mixed up.
constexpr int kSteadyPlan = 4201;
// The amounts are the plan's own texts: the 60 is its subsequentReturn and the 300 its
// firstReturn.
constexpr const char* kSteadyToast = "您已经获得礼金60球券，300球券已发放到背包请查收!";

// A list reply of the steady plan alone, owned when ownedId is its commodity, its next
// collection at that time.
std::string listReply(int ownedId, long long nextCollection, const char* firstReturn = "300球券") {
    // An ownedId of 0 matches no plan, so the list page stays. firstReturn goes into the JSON as
    // it is and must hold no quotes or backslashes.
    return engine::format(
        R"({"financialInfo": [{"financialId": 1, "commodityId": %d, "financialName": "稳健理财",
            "image": "1", "desc": "每天再领一份。", "salePrice": 500000, "firstReturn": "%s",
            "subsequentReturn": "60球券", "yield": 12, "extraItemName": "中级训练卡", "days": 7}],
            "currentFinancialId": %d, "getTicketTime": %lld, "getTicketNum": 60,
            "surplusTicket": 360})",
        kSteadyPlan, firstReturn, ownedId, nextCollection);
}

TEST(FinancialPlanState, TheCollectionStateIsMeasuredAgainstTheGivenClock) {
    struct Case {
        long long ahead;  // the next collection, seconds after now
        const char* collected;
        const char* firstReturn;
        const char* left;
        const char* status;
        const char* shownTickets;
    };
    // A collection is due from zero seconds on, and an overdue one keeps its negative time. The
    // tickets shown are those collected plus the number that begins the first return: 3 + 10 = 13,
    // 0 + 300 from "300球券", and 7 + 0 when that text is empty.
    for (const Case& c :
         {Case{90, "3", "10", "90", "0", "13"}, Case{1, "0", "10", "1", "0", "10"},
          Case{0, "0", "300球券", "0", "1", "300"}, Case{-5, "7", "", "-5", "1", "7"}}) {
        SCOPED_TRACE(c.ahead);
        auto plan = support::textDictionary({{"firstReturn", c.firstReturn}});
        auto reply =
            support::textDictionary({{"getTicketNum", c.collected}, {"surplusTicket", "240"}});
        // The reply carries a point in time, while the plan gets the seconds left until it under
        // the same key.
        reply->setInt("getTicketTime", kNow + c.ahead);
        game::plans::writeCollectionState(*plan, *reply, kNow);
        EXPECT_EQ(plan->text("getTicketTime"), c.left);
        EXPECT_EQ(plan->text("status"), c.status);
        EXPECT_EQ(plan->text("getTicketNum"), c.shownTickets);
        EXPECT_EQ(plan->text("surplusTicket"), "240");
    }
}

TEST(FinancialPlanState, APlanIsFoundByItsCommodityAndAMissingListFindsNothing) {
    auto list = Dictionary::create();
    // A null reply and a reply without "financialInfo" both find nothing, so callers can ask
    // before a list has come.
    EXPECT_FALSE(game::plans::planWithCommodity(nullptr, kSteadyPlan));
    EXPECT_FALSE(game::plans::planWithCommodity(list.get(), kSteadyPlan));
    auto plans = engine::Array::create();
    // The plan looked for stands second, so a search that stopped at the first entry would fail.
    plans->add(support::textDictionary({{"commodityId", "4202"}}));
    plans->add(support::textDictionary({{"commodityId", "4201"}, {"financialId", "1"}}));
    list->set("financialInfo", plans);
    const Dictionary* found = game::plans::planWithCommodity(list.get(), kSteadyPlan);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text("financialId"), "1");
    EXPECT_FALSE(game::plans::planWithCommodity(list.get(), 9999));
}

// Adds the frozen clock and the way to the two plan pages. The finders return null while a page is
// not open, so tests can poll them inside until().
class FinancialPlansTest : public ActivitiesTest {
  protected:
    void SetUp() override {
        ActivitiesTest::SetUp();
        engine::testclock::freeze(engine::WallTime(std::chrono::seconds(kNow)));
    }
    void TearDown() override {
        // The frozen clock belongs to no fixture object, so without this it would stay frozen for
        // the tests that run after.
        engine::testclock::release();
        ActivitiesTest::TearDown();
    }

    // The plans from the activity hub's tile, once the list's reply came.
    void openPlans() {
        ASSERT_TRUE(openHub());
        ASSERT_TRUE(openActivities());
        tapTile(game::kFinancialPlans);
        ASSERT_TRUE(arrived(msg::FinancialInfo));
        frames(5);
    }
    game::FinancialPanel* list() const { return pageIn<game::FinancialPanel>(kListLayout); }
    game::FinanicalGetPanel* collection() const {
        return pageIn<game::FinanicalGetPanel>(kCollectionLayout);
    }
    std::string shown(const char* key) const {
        const Dictionary* plan = collection() ? collection()->getRootDict() : nullptr;
        // A text no check expects, so a missing page, or one without data yet, fails the
        // comparison and says why instead of crashing.
        return plan ? plan->text(key) : "(no collection page)";
    }
    // Buys the plan of that name, through its confirmation.
    void buy(std::string_view plan) {
        tap(inRowOf(plan, "购 买"));
        // The confirmation needs a few frames to appear before its button can be found.
        frames(3);
        tap(findText("确 定"));
    }
    void buySteadyPlan() {
        openPlans();
        buy("稳健理财");
        // The page counts as open only once it has its data, because the checks that follow read
        // its root dictionary.
        ASSERT_TRUE(until([&] { return collection() && collection()->getRootDict(); }));
    }
    // Joins the labels of the first toast found, in tree order, because one message may be split
    // over several labels. Empty when no toast is up. Only the first is read, so an older toast
    // has to go before a new one can be checked.
    std::string toastText() const {
        engine::Node* toast =
            findFirst([](engine::Node* node) { return dynamic_cast<ui::SoonMessage*>(node); });
        std::string words;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (auto* label = dynamic_cast<engine::Label*>(&node)) words += label->string();
            for (const auto& child : node.children()) walk(*child);
        };
        if (toast) walk(*toast);
        return words;
    }
    // Seconds of the injected clock, with the director's frames that count them.
    void pass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock and the frames move together, one second each: the countdown runs on
            // frames, while the state from a new reply is measured on the clock. Moving only one
            // would set them apart.
            engine::testclock::advance(std::chrono::seconds(1));
            engine::Director::instance().stepFrame(1.0f);
        }
        frames(5);
    }

    static constexpr std::string_view kListLayout = game::FinancialPanel::kLayout;
    static constexpr std::string_view kCollectionLayout = game::FinancialPanel::kCollectionLayout;

  private:
    template <class Page>
    Page* pageIn(std::string_view layout) const {
        // Null as well when the window is open but its page is of another type.
        ui::Panel* shownWindow = window(layout);
        return shownWindow ? dynamic_cast<Page*>(shownWindow->getPage()) : nullptr;
    }
};

TEST_F(FinancialPlansTest, TheListShowsThePlansAndOpensNothingWhileNoneIsOwned) {
    openPlans();
    ASSERT_TRUE(list());
    for (const char* name : {"稳健理财", "进取理财", "冠军理财"})
        EXPECT_TRUE(findText(name)) << name;
    EXPECT_TRUE(findText("立返 300球券"));
    EXPECT_TRUE(findText("500000 资金"));
    EXPECT_FALSE(collection());
    std::printf("shot: %s\n", shot("activity_financial_960x640").c_str());
}

TEST_F(FinancialPlansTest, BuyingAPlanToastsItsReturnsAndOpensItsCollectionPageFromAFreshList) {
    openPlans();
    buy("稳健理财");
    ASSERT_TRUE(arrived(msg::MallBuyInGame));
    EXPECT_EQ(lastField(msg::MallBuyInGame, "commodityId"), "4201");
    EXPECT_EQ(lastField(msg::MallBuyInGame, "num"), "1");
    ASSERT_TRUE(until([&] { return toastText().find(kSteadyToast) != std::string::npos; }));
    // The first request came with the list page; this one follows the purchase, and its answer
    // opens the collection page.
    ASSERT_TRUE(arrived(msg::FinancialInfo, 2)) << "the state after the purchase is asked for";
    ASSERT_TRUE(until([&] { return collection() && collection()->getRootDict(); }));
    EXPECT_FALSE(list()) << "the list gave way to the collection page";
    EXPECT_EQ(shown("status"), "0") << "the first instalment waits a day";
    EXPECT_EQ(shown("getTicketTime"), std::to_string(kDay));
    EXPECT_EQ(shown("getTicketNum"), "300") << "the first return counts as collected";
    // Seven instalments of 60 are still to come, as the first return is not part of them.
    EXPECT_EQ(shown("surplusTicket"), "420");
    // The wait of 86400 seconds is shown in hours, without turning into a day.
    EXPECT_TRUE(findText("下次领取  24:00:00"));
    std::printf("shot: %s\n", shot("activity_financial_2_960x640").c_str());
}

TEST_F(FinancialPlansTest, PurchasesTheServerRefusesOrThatNameNoPlanOpenNothing) {
    openPlans();
    buy("冠军理财");
    EXPECT_TRUE(until([&] { return toastText().find("您的资金不足") != std::string::npos; }));
    frames(200);  // the toast goes
    // The server agrees to this purchase but names a commodity that no plan in the list has, so
    // there are no returns to announce.
    server->reply(msg::MallBuyInGame, R"({"commodityId": 9999, "num": 1})");
    buy("稳健理财");
    ASSERT_TRUE(arrived(msg::MallBuyInGame, 2));
    // The checks below expect nothing to happen, so a wrong toast or request first gets time to
    // show.
    frames(30);
    EXPECT_EQ(toastText().find("您已经获得礼金"), std::string::npos);
    // Still the one request made when the list opened.
    EXPECT_EQ(server->count(msg::FinancialInfo), 1u);
    EXPECT_FALSE(collection());
    EXPECT_TRUE(list());
}

TEST_F(FinancialPlansTest, ACollectionBeforeItIsDueIsRefusedAndOnceDueItPaysAndRefreshes) {
    buySteadyPlan();
    tap(findText("领 取"));
    ASSERT_TRUE(arrived(msg::FinancialAccept));
    EXPECT_EQ(lastField(msg::FinancialAccept, "financialId"), "1");
    EXPECT_TRUE(until([&] { return toastText().find("未到领取时间") != std::string::npos; }));
    EXPECT_EQ(shown("getTicketNum"), "300");

    // A day later the plan opens on its collection page, due.
    collection()->close(false);
    frames(3);
    closeWindows();
    // The clock jumps without frames, so no countdown runs; the wait is measured anew when the
    // next list comes.
    engine::testclock::advance(std::chrono::seconds(kDay));
    const std::size_t lists = server->count(msg::FinancialInfo);
    openPlans();
    // openPlans is already content with the requests from before, so the new one has to be awaited
    // here by its count.
    ASSERT_TRUE(arrived(msg::FinancialInfo, lists + 1));
    ASSERT_TRUE(until([&] { return collection() && collection()->getRootDict(); }));
    EXPECT_EQ(shown("status"), "1");
    EXPECT_TRUE(findText("本期球券可以领取了"));
    tap(findText("领 取"));
    ASSERT_TRUE(arrived(msg::FinancialAccept, 2));
    ASSERT_TRUE(arrived(msg::FinancialInfo, lists + 2)) << "a collection asks for the plan again";
    // 300 from the first return plus the 60 just paid. The surplus is also 360, but by another
    // sum: 420 - 60.
    EXPECT_TRUE(until([&] { return shown("getTicketNum") == "360"; }));
    EXPECT_EQ(shown("surplusTicket"), "360");
    EXPECT_EQ(shown("status"), "0");
    EXPECT_EQ(shown("getTicketTime"), std::to_string(kDay));
}

TEST_F(FinancialPlansTest, TheCountdownReachingZeroAsksForThePlanAgain) {
    // The same scripted reply answers both requests. The first leaves 2 seconds; by the second the
    // clock has reached that time, so only the clock turns the status to 1.
    server->reply(msg::FinancialInfo, listReply(kSteadyPlan, kNow + 2));
    openPlans();
    ASSERT_TRUE(until([&] { return collection() && collection()->getRootDict(); }));
    EXPECT_EQ(shown("getTicketTime"), "2");
    // The 60 collected according to the reply plus the first return of 300.
    EXPECT_EQ(shown("getTicketNum"), "360");
    EXPECT_EQ(server->count(msg::FinancialInfo), 1u);
    // One second more than the wait, so the countdown surely reaches zero.
    pass(3);
    ASSERT_TRUE(arrived(msg::FinancialInfo, 2));
    EXPECT_TRUE(until([&] { return shown("status") == "1"; }));
    EXPECT_TRUE(findText("本期球券可以领取了"));
}

TEST_F(FinancialPlansTest, TheWaitIsMeasuredOnTheDeviceClockNotTheServers) {
    // The device runs 60 s ahead of the server: the server's two minutes show as one.
    server->push(msg::SysTimeNotify, engine::format(R"({"time": %lld})", kNow - 60));
    // The server's time has to be taken in before the list comes, or the test would not show that
    // it is left out of the sum.
    frames(5);
    // Seen from the server at kNow - 60 this is 120 seconds away, and from the device at kNow it
    // is 60. The page must show 60.
    server->reply(msg::FinancialInfo, listReply(kSteadyPlan, kNow + 60));
    openPlans();
    ASSERT_TRUE(until([&] { return collection() && collection()->getRootDict(); }));
    EXPECT_EQ(shown("getTicketTime"), "60");
    EXPECT_TRUE(findText("下次领取  00:01:00"));
}

TEST_F(FinancialPlansTest, TheServersTextsShowAsTheyStandInThePurchaseToast) {
    // No plan is owned here, so the list stays open for the purchase, and the first return carries
    // markup.
    server->reply(msg::FinancialInfo, listReply(0, 0, "<b>300</b>"));
    openPlans();
    buy("稳健理财");
    EXPECT_TRUE(until([&] {
        // The tags are found in the labels' own text, so they were shown as characters and not
        // read as formatting.
        return toastText().find("您已经获得礼金60球券，<b>300</b>已发放") != std::string::npos;
    }));
}

}  // namespace
}  // namespace economy_test
