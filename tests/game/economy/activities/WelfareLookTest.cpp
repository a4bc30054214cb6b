// The welfare window's tabs and the seven-day targets at the design size and on a wide
// screen, written under the build folder for a look.
#include <gtest/gtest.h>

#include "game/economy/activities/WelfareFixture.h"
#include "ui/widgets/TextField.h"

namespace economy_test {
namespace {

// Takes pictures of the welfare tabs and the seven-day targets while one test walks through them,
// once for each screen size. It checks only that each state was reached before its picture; how
// the picture looks is left to the viewer. The size comes from the test parameter and is part of
// the file name, so the runs do not overwrite each other.
class WelfareLook : public WelfareTest, public ::testing::WithParamInterface<engine::Size> {
  protected:
    void SetUp() override { startAt(int(GetParam().width), int(GetParam().height)); }
    void picture(const char* name) {
        std::printf("shot: %s\n", shot(engine::format("%s_%dx%d", name, int(GetParam().width),
                                                      int(GetParam().height)))
                                      .c_str());
    }
};

TEST_P(WelfareLook, EachTabAndTheSevenDayTargets) {
    game::WelfareMainPanel* page = openWelfare();
    ASSERT_TRUE(page);
    // A step as long as the total makes each call a single frame of two seconds.
    for (int tick = 0; tick < 3; ++tick) seconds(2.0f, 2.0f);  // three lines of the ticker
    tap(control(page, game::WelfareMainPanel::kStartButtonTag));
    // The total is set once the draw's answer came, and the spin starts then. At 27 steps of 0.1 s
    // it lasts 2.7 s: the picture at 1.2 s catches it moving, the one at 2.8 s just after the win.
    ASSERT_TRUE(until([&] { return page->getTotal() > 0; }));
    seconds(1.2f);
    picture("welfare_spinning");
    seconds(1.6f);
    picture("welfare_won");
    seconds(3.0f);  // the toast goes

    tap(findText("成长礼包"));
    ASSERT_TRUE(until([&] { return findText("20级成长礼包"); }));
    seconds(3.0f);
    picture("welfare_growth");
    tap(findText("激活码兑换"));
    ASSERT_TRUE(until([&] { return findText("兑 换"); }));
    window("welfare_cdkey")->getPage()->controlNamed<ui::TextField>("code")->setText("TIPOFF2026");
    tap(findText("兑 换"));
    ASSERT_TRUE(until([&] { return findText("已兑换：新秀礼包"); }));
    seconds(3.0f);
    picture("welfare_code");
    window("welfare_cdkey")->close(false);
    frames();

    game::openScreen("activity_7daytarget");
    ASSERT_TRUE(until([&] { return findText("第二天礼包"); }));
    frames(5);
    picture("week_targets");
}

INSTANTIATE_TEST_SUITE_P(Sizes, WelfareLook,
                         ::testing::Values(engine::Size{960, 640}, engine::Size{2400, 1080}),
                         [](const ::testing::TestParamInfo<engine::Size>& size) {
                             // Gives names such as at_960x640, as gtest accepts only letters,
                             // digits and underscores here.
                             return engine::format("at_%dx%d", int(size.param.width),
                                                   int(size.param.height));
                         });

}  // namespace
}  // namespace economy_test
