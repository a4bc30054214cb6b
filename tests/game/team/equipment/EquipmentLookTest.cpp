// The equipment tab, its change dialog and the exchange window as the player sees them at
// the design size and on a wide screen, written under the build folder for a look.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"

namespace equipment_test {
namespace {

struct Screen {
    int width, height;
    const char* name;
};

class EquipmentLook : public EquipmentTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { startAt(GetParam().width, GetParam().height); }
    void shotOf(const char* page) { shot(std::string(page) + "_" + GetParam().name); }
};

TEST_P(EquipmentLook, TheTabTheDialogAndBothShopTabs) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    frames(10);
    shotOf("equipment_main_worn");
    choosePart(3);
    frames(5);
    shotOf("equipment_main_owned");
    ASSERT_TRUE(choosePlayer("102"));
    choosePart(1);
    frames(5);
    shotOf("equipment_main_offer");

    ASSERT_TRUE(choosePlayer("100"));
    choosePart(2);
    ASSERT_TRUE(openChange());
    frames(10);
    shotOf("equipment_change");
    tapPiece("1008");
    frames(10);
    shotOf("equipment_change_detail");
    changeDialog()->close(false);
    frames(2);

    auto* shop = openShop();
    ASSERT_TRUE(shop);
    frames(10);
    shotOf("equipment_shop");
    ASSERT_TRUE(tapGood(2));
    frames(10);
    shotOf("equipment_shop_detail");
    goodDetail()->close(false);
    frames(2);
    ASSERT_TRUE(shop->selectTab(game::EquipmentTabPanel::kBuyBackTab));
    ASSERT_TRUE(until([&] { return goodsShown() == 2; }));
    frames(10);
    shotOf("equipment_shop_buyback");
}

INSTANTIATE_TEST_SUITE_P(Sizes, EquipmentLook,
                         testing::Values(Screen{960, 640, "960x640"},
                                         Screen{1600, 720, "1600x720"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace equipment_test
