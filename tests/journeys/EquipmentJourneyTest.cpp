// A player's equipment as a manager handles it: from the club window's equipment tab a
// wristband put on with one tap, shoes sold from the change dialog, a jersey exchanged for
// points and a sold jersey bought back in the exchange window; after logging out and in
// again all of it is still so.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "engine/core/Array.h"
#include "game/team/equipment/EquipmentPage.h"
#include "protocol/ids/equipment.h"
#include "protocol/ids/exchange_shop.h"
#include "support/SceneSearch.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"

namespace journeys {
namespace {

class EquipmentJourney : public ClientJourney {
  protected:
    void logInToTheHub() {
        logIn();
        ASSERT_TRUE(closeTheSignIn()) << "the day's sign-in comes up with the hub";
        play(3);
    }
    // The club's first player, a small forward, is chosen as the tab opens, with the shoes
    // the club has for him.
    void openTheEquipment(const char* shoes, const char* offer) {
        ASSERT_TRUE(tap(named("team")));
        ASSERT_TRUE(until([&] { return shows("装备"); }));
        ASSERT_TRUE(tap("装备"));
        ASSERT_TRUE(until([&] { return shows(shoes) && shows(offer); })) << shoes << ", " << offer;
    }
    // The change dialog's piece, not the page's one behind it.
    bool tapInTheDialog(std::string_view text) {
        ui::Panel* dialog = window("equipment_change");
        return dialog &&
               tap(support::findFirst(
                   dialog, [&](engine::Node* node) { return support::showsText(node, text); },
                   support::Hidden::skipped));
    }
    void close(const char* name) {
        if (ui::Panel* open = window(name)) ASSERT_TRUE(tap(open->getCloseButton())) << name;
        play(1);
    }
    void openTheShopOn(const char* tab) {
        ASSERT_TRUE(tap("装备商店"));
        ASSERT_TRUE(until([&] { return shows("夜袭·控卫球衣"); }));
        ASSERT_TRUE(tap(tab));
        play(1);
    }
};

TEST_F(EquipmentJourney, PiecesPutOnSoldExchangedAndBoughtBackStayAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logInToTheHub();
    openTheEquipment("疾风·小前球鞋", "一键装备");
    EXPECT_EQ(lastField(msg::EquipGetUserSingle, "playerId"), "103");

    ASSERT_TRUE(tap("护腕"));
    ASSERT_TRUE(until([&] { return shows("传奇·小前护腕") && shows("一键装备"); }));
    ASSERT_TRUE(tap("一键装备"));
    ASSERT_TRUE(until([&] { return shows("已装备") && shows("芯片"); }));
    EXPECT_EQ(lastField(msg::EquipHave, "eid"), "1006");

    ASSERT_TRUE(tap("球鞋"));
    ASSERT_TRUE(tap("挑选"));
    ASSERT_TRUE(until([&] { return window("equipment_change") != nullptr; }));
    play(1);
    ASSERT_TRUE(tapInTheDialog("疾风·小前球鞋"));
    ASSERT_TRUE(tap("出售"));
    ASSERT_TRUE(until([&] { return findContaining("出售成功！"); }));
    EXPECT_EQ(lastField(msg::EquipSale, "eid"), "1008");
    close("equipment_change");
    ASSERT_TRUE(until([&] { return shows("快速购买"); })) << "the club has no shoes for him now";
    shot("equipment_sold");

    openTheShopOn("兑换装备");
    ASSERT_TRUE(tap("夜袭·小前球衣"));
    ASSERT_TRUE(tap("兑换"));
    ASSERT_TRUE(until([&] { return findContaining("成功兑换一件夜袭·小前球衣"); }));
    ASSERT_TRUE(tap("回购装备"));
    ASSERT_TRUE(until([&] { return shows("疾风·小前球鞋") && shows("夜袭·大前球衣"); }))
        << "the shoes sold a moment ago among the sales";
    ASSERT_TRUE(tap("夜袭·大前球衣"));
    ASSERT_TRUE(tap("回购"));
    ASSERT_TRUE(until([&] { return findContaining("成功购回一件夜袭·大前球衣"); }));
    ASSERT_TRUE(until([&] { return !shows("夜袭·大前球衣"); }));
    EXPECT_EQ(lastField(msg::CommonExchangeShopBuyBack, "id"), "1011");
    shot("equipment_bought_back");
    close("equipment_shop");

    ASSERT_TRUE(tap("球衣"));
    ASSERT_TRUE(tap("挑选"));
    ASSERT_TRUE(until([&] { return window("equipment_change") != nullptr; }));
    play(1);
    ASSERT_EQ(window("equipment_change")->getPage()->getRootDict()->array("list")->count(), 2u)
        << "the exchanged jersey beside the club's own";
    close("equipment_change");
    close(game::EquipmentPage::kLayout);  // the club window, named after its tab

    logOut();
    logInToTheHub();
    openTheEquipment("疾风·小前球鞋", "快速购买");
    ASSERT_TRUE(tap("护腕"));
    EXPECT_TRUE(until([&] { return shows("传奇·小前护腕") && shows("已装备"); }));
    openTheShopOn("回购装备");
    EXPECT_TRUE(until([&] { return shows("疾风·小前球鞋"); }));
    EXPECT_FALSE(shows("夜袭·大前球衣")) << "bought back once, for good";
}

}  // namespace
}  // namespace journeys
