// The strengthen page as the player sees it at the design size and on a wide screen: the
// worn shoes ready to strengthen with a step short of drawings, then cooling down, a jersey
// whose step has all it needs, the rules, and a full cool-down; written under the build
// folder for a look.
#include <gtest/gtest.h>

#include "StrengthenFixture.h"
#include "protocol/ids/equipment.h"

namespace equipment_test {
namespace {

struct Screen {
    int width, height;
    const char* name;
};

class StrengthenLook : public StrengthenTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { startAt(GetParam().width, GetParam().height); }
    void shotOf(const char* page) { shot(std::string(page) + "_" + GetParam().name); }
};

TEST_P(StrengthenLook, ReadyCoolingAStepTheRulesAndAFullCoolDown) {
    ASSERT_TRUE(openEquipment());
    tap(findText("一键装备"));
    ASSERT_TRUE(until([&] { return summary("hasWear") == "1"; }));
    ASSERT_TRUE(tapEnhance());
    frames(10);
    shotOf("equipent_qianghua_ready");
    tap(pageButton("强化"));
    ASSERT_TRUE(until([&] { return rootText("overTime1") == "600"; }));
    frames(10);
    shotOf("equipent_qianghua_cooling");
    closeStrengthen();

    choosePart(1);
    tap(findText("一键装备"));
    ASSERT_TRUE(until([&] { return summary("hasWear") == "1"; }));
    ASSERT_TRUE(tapEnhance());
    ASSERT_TRUE(until([&] { return rootText("material1_num") == "3"; }));
    frames(10);
    shotOf("equipent_qianghua_step");
    tap(pageButton("规则说明"));
    ASSERT_EQ(noticesShown(), 1u);
    frames(10);
    shotOf("equipent_qianghua_rules");
    tap(accept());
    closeStrengthen();

    server->reply(msg::EquipStrengthenRemoveCdInfo,
                  R"({"ticket":40,"buffers":[{"overTime":2400},{"overTime":2400}]})");
    ASSERT_TRUE(tapEnhance());
    frames(10);
    shotOf("equipent_qianghua_full");
}

INSTANTIATE_TEST_SUITE_P(Sizes, StrengthenLook,
                         testing::Values(Screen{960, 640, "960x640"},
                                         Screen{1600, 720, "1600x720"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace equipment_test
