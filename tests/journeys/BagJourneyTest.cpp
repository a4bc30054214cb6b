// The bag as a player keeps it: from the hub's dock to the bag, a training card used, a
// talent book sold, a star card's jump to the team, eight D cards merged into two C cards
// and a loudspeaker line that runs along the hub's strip; after logging out and in again
// the bag holds all of it still.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "protocol/ids/items.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

class BagJourney : public ClientJourney {
  protected:
    void logInToTheHub() {
        logIn();
        ASSERT_TRUE(closeTheSignIn()) << "the day's sign-in comes up with the hub";
        play(3);
    }
    void openTheBag() {
        ASSERT_TRUE(tap(named("package")));
        ASSERT_TRUE(until([&] { return shows("新手礼包"); }));
    }
    // The item's use page, its count read there, and closed again; the bag has had the
    // answers to what was done before.
    void expectHeld(const char* item, const char* count) {
        settle();
        ASSERT_TRUE(tap(item));
        EXPECT_TRUE(until([&] { return shows(count); })) << item << ": " << count;
        closeWindow("inventory_lv3_use");
    }
    void closeWindow(const char* name) {
        if (ui::Panel* open = window(name)) ASSERT_TRUE(tap(open->getCloseButton())) << name;
        play(1);
    }
};

TEST_F(BagJourney, UsedSoldAndMergedItemsStayAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logInToTheHub();
    const std::size_t lists = server->count(msg::ItemList);
    openTheBag();
    EXPECT_EQ(server->count(msg::ItemList), lists + 1);
    shot("bag_opened");

    ASSERT_TRUE(tap("中级训练卡"));
    ASSERT_TRUE(until([&] { return shows("拥有 3 个"); }));
    ASSERT_TRUE(tap("使用"));
    ASSERT_TRUE(until([&] { return !window("inventory_lv3_use"); })) << "closed once used";
    play(1);  // the page's closing slide
    EXPECT_EQ(lastField(msg::ItemUse, "itemId"), "1");
    EXPECT_EQ(lastField(msg::ItemUse, "nums"), "1");
    expectHeld("中级训练卡", "拥有 2 个");

    ASSERT_TRUE(tap("天赋书·神射手"));
    ASSERT_TRUE(tap("出售"));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return findContaining("出售成功"); }));
    EXPECT_EQ(lastField(msg::ItemSale, "itemId"), "5");
    closeWindow("inventory_lv3_use");
    EXPECT_TRUE(until([&] { return !shows("天赋书·神射手"); })) << "gone from the bag";

    ASSERT_TRUE(tap("球星卡合成"));
    ASSERT_TRUE(until([&] { return shows("拥有 8 张"); }));
    ASSERT_TRUE(tap("最大"));
    ASSERT_TRUE(tap("合 成"));
    ASSERT_TRUE(until([&] { return shows("拥有 2 张"); })) << "two D cards left";
    EXPECT_EQ(lastField(msg::ItemMerge, "itemInfoId"), "60000001");
    EXPECT_EQ(lastField(msg::ItemMerge, "nums"), "6");
    shot("bag_merged");

    ASSERT_TRUE(tap("背包"));
    ASSERT_TRUE(tap("喇叭"));
    ASSERT_TRUE(tap("去使用"));
    ASSERT_TRUE(until([&] { return window("inventory_lv3_loudspeaker") != nullptr; }));
    type("周末主场见");
    ASSERT_TRUE(tap("发 送"));
    ASSERT_TRUE(until([&] { return !window("inventory_lv3_loudspeaker"); }));
    closeWindow("inventory");
    EXPECT_TRUE(until([&] { return findContaining("周末主场见"); })) << "on the hub's strip";
    shot("bag_loudspeaker_on_the_hub");

    ASSERT_TRUE(tap(named("package")));
    ASSERT_TRUE(until([&] { return shows("D级球星卡"); }));
    ASSERT_TRUE(tap("D级球星卡"));
    ASSERT_TRUE(tap("去使用"));
    EXPECT_TRUE(until([&] { return window("team_main") != nullptr; })) << "a star card's jump";
    closeWindow("team_main");

    logOut();
    logInToTheHub();
    openTheBag();
    expectHeld("中级训练卡", "拥有 2 个");
    expectHeld("喇叭", "拥有 4 个");
    expectHeld("C级球星卡", "拥有 2 个");
    EXPECT_FALSE(shows("天赋书·神射手"));
    ASSERT_TRUE(tap("球星卡合成"));
    EXPECT_TRUE(until([&] { return shows("拥有 2 张"); }));
}

}  // namespace
}  // namespace journeys
