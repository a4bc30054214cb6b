// The chip page and the compose page as the player sees them at the design size and on a
// wide screen, written under the build folder for a look.
#include <gtest/gtest.h>

#include "ChipFixture.h"

namespace equipment_test {
namespace {

struct Screen {
    int width, height;
    const char* name;
};

class ChipLook : public ChipTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { startAt(GetParam().width, GetParam().height); }
    void shotOf(const char* page) { shot(std::string(page) + "_" + GetParam().name); }
};

TEST_P(ChipLook, TheSlotsTheStockAndTheCompose) {
    ASSERT_TRUE(openChips());
    frames(10);
    shotOf("equipment_chip");
    ASSERT_TRUE(openCompose());
    chooseRow(game::EquipmentComposePanel::kChipList, 0);
    tap(findText("最大"));
    frames(10);
    shotOf("equipment_xinpianhecheng");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChipLook,
                         testing::Values(Screen{960, 640, "960x640"},
                                         Screen{1600, 720, "1600x720"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace equipment_test
