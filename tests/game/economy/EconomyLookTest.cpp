// The sign-in window, the missions and the hub's task list on a wide screen, written under
// the build folder for a look.
#include <gtest/gtest.h>

#include "game/economy/EconomyFixture.h"

namespace economy_test {
namespace {

class EconomyWide : public EconomyTest {
  protected:
    void SetUp() override { startAt(2400, 1080); }
};

TEST_F(EconomyWide, EachScreenFitsTheWideScreen) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openSignIn());
    std::printf("shot: %s\n", shot("signin_2400x1080").c_str());
    tap(findText("活跃度"));
    ASSERT_TRUE(until([&] { return findText("40/100") != nullptr; }));
    std::printf("shot: %s\n", shot("liveness_2400x1080").c_str());
    window("activity_active")->close(false);
    frames();

    hub->openLeftRightBar();
    ASSERT_TRUE(openMissions());
    std::printf("shot: %s\n", shot("missions_2400x1080").c_str());
    window("task")->close(false);
    frames();
    auto* drawer = dynamic_cast<ui::Panel*>(scene->getChildByTag(game::MainPanel::kTaskList));
    ASSERT_TRUE(drawer && drawer->getPage());
    tap(drawer->getPage()->getChildByTag(4003));
    ASSERT_TRUE(until([&] { return findText("经理赛出战") != nullptr; }));
    frames(20);
    std::printf("shot: %s\n", shot("hub_tasks_2400x1080").c_str());
}

}  // namespace
}  // namespace economy_test
