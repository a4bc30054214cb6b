// The talent page and shop as the player sees them at the design size and on a wide screen,
// written under the build folder for a look: the page with a player of the second grade
// chosen, both shop tabs and a good's detail on each.
#include <gtest/gtest.h>

#include "TalentFixture.h"

namespace roster_test {
namespace {

struct Screen {
    int width, height;
    const char* name;
};

class TalentLook : public TalentTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { startAt(GetParam().width, GetParam().height); }
    void shotOf(const char* page) { shot(std::string(page) + "_" + GetParam().name); }
};

TEST_P(TalentLook, ThePageAndBothShopTabs) {
    ASSERT_TRUE(openTalent());
    choosePlayer("101");
    ASSERT_TRUE(talentShownFor("101"));
    frames(10);
    shotOf("talent_main");

    auto* shop = openShop();
    ASSERT_TRUE(shop);
    frames(10);
    shotOf("talent_shop");
    ASSERT_TRUE(tapGood(2));
    frames(10);
    shotOf("talent_shop_detail");
    goodDetail()->close(false);
    frames(2);

    ASSERT_TRUE(shop->selectTab(game::TalentShopMainPanel::kBuyBackTab));
    ASSERT_TRUE(until([&] { return goodsShown() == 3; }));
    frames(10);
    shotOf("talent_shop_buyback");
    ASSERT_TRUE(tapGood(0));
    frames(10);
    shotOf("talent_shop_detail_buyback");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TalentLook,
                         testing::Values(Screen{960, 640, "960x640"},
                                         Screen{1600, 720, "1600x720"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roster_test
