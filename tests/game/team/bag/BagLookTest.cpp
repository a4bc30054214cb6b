// The bag's screens as the player sees them at the design size and on a wide screen, written
// under the build folder for a look: the bag, an item's use page, the loudspeaker page and
// the merge tab with a count entered.
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "game/social/chat/ChatTextField.h"

namespace bag_test {
namespace {

struct Screen {
    int width, height;
    const char* name;
};

class BagLook : public BagTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { startAt(GetParam().width, GetParam().height); }
    void shotOf(const char* page) { shot(std::string(page) + "_" + GetParam().name); }
    void typeInto(ui::PanelPage* page, std::string_view text) {
        auto* field = page ? page->controlNamed<game::ChatTextField>("content") : nullptr;
        ASSERT_TRUE(field && field->getEditBox());
        field->getEditBox()->insertText(text);
        field->getEditBox()->finishInput();
    }
};

TEST_P(BagLook, TheBagItsPagesAndTheMerge) {
    ASSERT_TRUE(openBag());
    frames(10);
    shotOf("inventory");
    ASSERT_TRUE(tapItem("30000007"));
    frames(10);
    shotOf("inventory_lv3_use");
    window("inventory_lv3_use")->close(false);
    ASSERT_TRUE(tapItem("60000001"));
    frames(10);
    shotOf("inventory_lv3_use_star");
    window("inventory_lv3_use")->close(false);
    ASSERT_TRUE(tapItem("60000010"));
    tap(findText("去使用"));
    ASSERT_TRUE(until([&] { return window("inventory_lv3_loudspeaker") != nullptr; }));
    typeInto(window("inventory_lv3_loudspeaker")->getPage(),
             "今晚八点主场迎战赤岩猛犸，欢迎来看球！");
    frames(10);
    shotOf("inventory_lv3_loudspeaker");
    window("inventory_lv3_loudspeaker")->close(false);
    frames(2);

    ASSERT_TRUE(openMergeTab());
    typeCount("2");
    frames(10);
    shotOf("inventory_hecheng");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BagLook,
                         testing::Values(Screen{960, 640, "960x640"},
                                         Screen{1600, 720, "1600x720"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bag_test
