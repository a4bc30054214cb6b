// The stamina purchase: its bounds and two-tier prices alone, and the page against the
// practice server from the hub's stamina button, with a purchase that raises the hub's
// stamina, the price past the day's cheap points, an exhausted day and a refusal.
#include <gtest/gtest.h>

#include "game/economy/activities/SponsorFixture.h"
#include "protocol/MessageIds.h"
#include "ui/widgets/NumberPickerControl.h"

namespace economy_test {
namespace {

using game::BuyStaminaPanel;

// Two plain functions are checked on tables of numbers first, then the page that uses them. The
// page tests start from a hub with 120 stamina and 40 points already bought, unless a test scripts
// another state. A purchase goes from the picker's amount through the "get" button to one
// ConsumeBuyStamina request. Its answer changes the cached manager's stamina, and the hub's label
// and the page's bounds follow. Server replies are scripted before the step that asks for them.
TEST(StaminaPurchase, TheDayAndTheCapBoundWhatCanBeBought) {
    struct Case {
        int64_t canSupply, stamina;
        int most;
    };
    // The amount is the smaller of the day's allowance and the room up to 150 stamina, never below
    // zero. 60 allowed at 120 gives 30, since the cap is nearer; 20 allowed at 100 gives 20, since
    // the day is. Stamina already over the cap (170) and a negative allowance both give 0.
    for (const Case& c : {Case{50, 140, 10}, Case{50, 150, 0}, Case{50, 170, 0}, Case{60, 120, 30},
                          Case{20, 100, 20}, Case{0, 100, 0}, Case{-5, 100, 0}})
        EXPECT_EQ(game::staminaToBuy(c.canSupply, c.stamina), c.most)
            << c.canSupply << " allowed at " << c.stamina;
}

TEST(StaminaPurchase, TheDaysFirstFortyEightPointsCostFiveAndTheRestTen) {
    struct Case {
        int64_t bought, amount, cost;
    };
    // A purchase that crosses the 48th point is split between the two prices: 10 points after 40
    // cost 8 x 5 + 2 x 10 = 60, and 50 from nothing cost 240 + 20 = 260. The point after 47 is
    // still cheap and the one after 48 is not. Zero and negative amounts cost nothing.
    for (const Case& c : {Case{40, 10, 60}, Case{48, 1, 10}, Case{0, 48, 240}, Case{0, 50, 260},
                          Case{47, 1, 5}, Case{60, 3, 30}, Case{10, 0, 0}, Case{10, -4, 0}})
        EXPECT_EQ(game::staminaCost(c.bought, c.amount), c.cost)
            << c.amount << " after " << c.bought;
}

class StaminaTest : public SponsorTest {
  protected:
    // Null when the page is null, or when its "picker" is missing or of another type, so tests
    // assert on it before they use it.
    ui::NumberPickerControl* picker(BuyStaminaPanel* page) const {
        return page ? dynamic_cast<ui::NumberPickerControl*>(page->getControlByName("picker"))
                    : nullptr;
    }
    // Taps the increase button as a player would, so the picker's own bounds apply. The 200 turns
    // end the loop when the amount lies past the maximum; the caller's check of the value then
    // fails instead of the test hanging. The picker must exist.
    void pickUpTo(BuyStaminaPanel* page, int amount) {
        for (int turn = 0; turn < 200 && picker(page)->getValue() < amount; ++turn)
            tap(picker(page)->getIncreaseButton());
        frames(2);
    }
};

TEST_F(StaminaTest, TenPointsAfterFortyBoughtCostSixtyAndRaiseTheHubsStamina) {
    ASSERT_TRUE(openHub());
    EXPECT_EQ(hubText("stamina"), "120");
    std::printf("shot: %s\n", shot("hub_stamina_960x640").c_str());
    BuyStaminaPanel* page = openStamina();
    ASSERT_TRUE(page && picker(page));
    EXPECT_TRUE(findText("今日已购买 40 点，还可购买 60 点"));
    EXPECT_EQ(page->getRootDict()->text("mincanbuy"), "1");
    // The day would still allow 60 points, but only 30 fit between 120 and 150, so the cap
    // decides.
    EXPECT_EQ(page->getRootDict()->text("maxcanbuy"), "30") << "120 stamina: 30 to the cap";
    // One point is chosen at first, and with 40 bought it still falls in the cheap tier.
    EXPECT_TRUE(findText("花费 5 球券"));
    pickUpTo(page, 10);
    EXPECT_EQ(picker(page)->getValue(), 10);
    EXPECT_EQ(page->getChosenAmount(), 10);
    EXPECT_TRUE(findText("花费 60 球券"));
    std::printf("shot: %s\n", shot("buy_stamina_960x640").c_str());

    tap(page->getControlByName("get"));
    ASSERT_TRUE(arrived(msg::ConsumeBuyStamina));
    EXPECT_EQ(lastField(msg::ConsumeBuyStamina, "stamina"), "10");
    ASSERT_TRUE(until([&] { return findText("体力 130"); })) << hubText("stamina");
    ASSERT_TRUE(until([&] { return findText("今日已购买 50 点，还可购买 50 点"); }));
    // 150 - 130 leaves 20, fewer than the 50 the day still allows.
    EXPECT_EQ(page->getRootDict()->text("maxcanbuy"), "20");
    EXPECT_EQ(manager()->text("stamina"), "130");
    EXPECT_EQ(hubText("_ticket"), "1220") << "the tickets paid";

    // Past the cheap points every point costs 10; the picker shows the price only while the
    // cost reloads, and offers its amount again after.
    EXPECT_EQ(picker(page)->getValue(), 10) << "the choice stays within the new bounds";
    // With 50 points bought the cheap tier is used up, so the same choice of 10 now costs 10 x 10.
    EXPECT_TRUE(findText("花费 100 球券"));
    EXPECT_EQ(ui::configureOf(picker(page))->getStringValue().value_or(""), "10");
}

// The cached stamina counts the points at once; the hub's figures are asked for once, by
// the framework's answer to a purchase.
TEST_F(StaminaTest, APurchaseAsksForTheHubsFiguresOnce) {
    ASSERT_TRUE(openHub());
    BuyStaminaPanel* page = openStamina();
    ASSERT_TRUE(page && picker(page));
    pickUpTo(page, 3);
    // Opening the hub asks for these figures as well, so the check is against the count just
    // before the purchase.
    const std::size_t before = server->count(msg::AutoManagerInfo);
    tap(page->getControlByName("get"));
    ASSERT_TRUE(arrived(msg::ConsumeBuyStamina));
    ASSERT_TRUE(until([&] { return findText("体力 123"); })) << hubText("stamina");
    // Gives a second request time to arrive, which the exact count below would then catch.
    frames(10);
    EXPECT_EQ(server->count(msg::AutoManagerInfo), before + 1);
}

TEST_F(StaminaTest, NothingCanBeBoughtAtTheCapOrWhenTheDayIsUsedUp) {
    ASSERT_TRUE(openHub());
    struct Case {
        const char* day;
        const char* stamina;
        const char* bounds;  // min and max
    };
    // The three cases are room for 10 points, no room at the cap, and a used-up day at 90 stamina,
    // where the cap alone would leave 60. With nothing to buy the minimum drops to 0 too, rather
    // than staying at 1 above the maximum.
    for (const Case& c : {Case{R"({"supplyStamina": 0, "canSupplyStamina": 50})", "140", "1 10"},
                          Case{R"({"supplyStamina": 0, "canSupplyStamina": 50})", "150", "0 0"},
                          Case{R"({"supplyStamina": 100, "canSupplyStamina": 0})", "90", "0 0"}}) {
        SCOPED_TRACE(c.stamina);
        // Both the day's counts and the cached stamina have to be in place before the page opens,
        // as its bounds are worked out from them.
        server->reply(msg::AutoChallengeInfo, c.day);
        manager()->setText("stamina", c.stamina);
        BuyStaminaPanel* page = openStamina();
        ASSERT_TRUE(page);
        const engine::Dictionary* root = page->getRootDict();
        EXPECT_EQ(root->text("mincanbuy") + " " + root->text("maxcanbuy"), c.bounds);
        auto* buy = dynamic_cast<engine::Control*>(page->getControlByName("get"));
        ASSERT_TRUE(buy);
        // The std::string makes this a comparison of text; two char pointers would compare
        // addresses.
        EXPECT_EQ(buy->isEnabled(), std::string(c.bounds) != "0 0");
        closeWindows();
    }
}

TEST_F(StaminaTest, ARefusedPurchaseShowsWhyAndLeavesTheStaminaAlone) {
    ASSERT_TRUE(openHub());
    BuyStaminaPanel* page = openStamina();
    ASSERT_TRUE(page);
    server->reply(msg::ConsumeBuyStamina, "{}", 12018);
    tap(page->getControlByName("get"));
    ASSERT_TRUE(arrived(msg::ConsumeBuyStamina));
    EXPECT_TRUE(until([&] { return findText("购买经理体力数量超过了购买上限，请修改"); }));
    // The refusal text is already up; these frames leave time for a wrong change of the stamina to
    // show before it is read.
    frames(10);
    EXPECT_EQ(manager()->text("stamina"), "120");
    EXPECT_TRUE(findText("体力 120"));
    auto* buy = dynamic_cast<engine::Control*>(page->getControlByName("get"));
    EXPECT_TRUE(buy && buy->isEnabled()) << "the button is back for another try";
}

}  // namespace
}  // namespace economy_test
