// The coaching page and its chooser on a wide screen, written under the build folder for a
// look.
#include <gtest/gtest.h>

#include "CoachFixture.h"

namespace coach_test {
namespace {

class CoachWide : public CoachTest {
  protected:
    void SetUp() override { startAt(2400, 1080); }
};

TEST_F(CoachWide, ThePageAndItsChooserFitTheWideScreen) {
    ASSERT_TRUE(openCoaching());
    EXPECT_TRUE(findText("韩立言"));
    std::printf("shot: %s\n", shot("coach_main_2400x1080").c_str());
    ASSERT_TRUE(openChooser());
    EXPECT_TRUE(findText("选择训练项目"));
    std::printf("shot: %s\n", shot("coach_mode_2400x1080").c_str());
}

}  // namespace
}  // namespace coach_test
