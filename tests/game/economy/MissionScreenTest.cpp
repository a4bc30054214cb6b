// The mission screen and the hub's task list against the practice server: the first
// reward waiting is chosen and taken once, a mission is chosen only where it is shown, and
// the task list follows the missions and a failed reward.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/missions/RightTaskPanel.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/missions.h"
#include "support/SceneSearch.h"
#include "ui/page/SoonMessage.h"
#include "ui/text/ChatLabel.h"

namespace economy_test {
namespace {

using game::MissionPanel;

// The toasts on the scene that say the words.
std::size_t toastsSaying(std::string_view words) {
    std::size_t count = 0;
    support::findFirst(engine::Director::instance().runningScene(), [&](engine::Node* node) {
        if (auto* toast = dynamic_cast<ui::SoonMessage*>(node);
            toast && toast->label()->laidOutText().find(words) != std::string::npos)
            ++count;
        return false;  // every node is looked at
    });
    return count;
}

TEST_F(EconomyTest, TheWaitingRewardIsChosenTakenOnceAndStaysTaken) {
    ASSERT_TRUE(openHub());
    server->clearReceived();
    MissionPanel* panel = openMissions();
    ASSERT_TRUE(panel);
    EXPECT_EQ(host.operated.back(), dockButton("mission"));
    EXPECT_EQ(server->count(msg::ListMission), 1u);
    EXPECT_EQ(server->count(msg::ListDailyMission), 1u);
    EXPECT_EQ(panel->list(MissionPanel::kMainList)->selectedIndex(), 0);
    EXPECT_TRUE(findText("完成一次球员训练，让球员的属性更上一层楼。"));
    EXPECT_TRUE(findText("×20000"));
    EXPECT_TRUE(findText("世界挑战"));  // the side missions
    std::printf("shot: %s\n", shot("missions_960x640").c_str());

    const std::size_t topBar = server->count(msg::AutoManagerInfo);
    tap(findText("领取奖励"));
    ASSERT_TRUE(arrived(msg::RewardMission));
    EXPECT_EQ(lastField(msg::RewardMission, "missionId"), "1");
    EXPECT_TRUE(arrived(msg::AutoManagerInfo, topBar + 1));
    ASSERT_TRUE(arrived(msg::ListDailyMission, 2));
    // The next reward waiting is the third side mission.
    ASSERT_TRUE(until([&] { return panel->list(MissionPanel::kOtherList)->selectedIndex() == 2; }));
    EXPECT_EQ(panel->list(MissionPanel::kMainList)->selectedIndex(), -1);
    EXPECT_TRUE(findText("在阵容中为首发换上一名新球员。"));

    window("task")->close(false);
    frames();
    panel = openMissions();
    ASSERT_TRUE(panel);
    const engine::Array* main = panel->getRootDict()->array("m1");
    ASSERT_EQ(main->count(), 2u);
    EXPECT_EQ(main->dictAt(0)->intValue("missionId"), 3) << "the main line leads on";
    EXPECT_EQ(main->dictAt(1)->text("isReward"), "1");
    EXPECT_TRUE(findText("已领取"));
}

// The other list shows the daily missions: the waiting side mission's index there would
// stand for another mission, so the first main mission is chosen instead.
TEST_F(EconomyTest, AMissionIsChosenOnlyInTheListThatShowsIt) {
    ASSERT_TRUE(openHub());
    MissionPanel* panel = openMissions();
    ASSERT_TRUE(panel);
    tap(findText("日常任务"));
    ASSERT_TRUE(until([&] { return findText("竞技场练兵") != nullptr; }));
    // The hub's task drawer beside it may list the side missions; the mission window does not.
    EXPECT_FALSE(support::findFirst(
        window("task"), [](engine::Node* node) { return support::showsText(node, "经理赛出战"); },
        support::Hidden::skipped));

    server->reply(msg::ListMission, R"({"m1": [{"missionId": 3}],
        "m3": [{"missionId": 4}, {"missionId": 5}, {"missionId": 6, "isComplete": 1}]})");
    const std::size_t asked = server->count(msg::ListDailyMission);
    panel->loadPageData();
    ASSERT_TRUE(arrived(msg::ListDailyMission, asked + 1));
    frames(10);
    EXPECT_EQ(panel->list(MissionPanel::kMainList)->selectedIndex(), 0);
    EXPECT_EQ(panel->list(MissionPanel::kOtherList)->selectedIndex(), -1);
    EXPECT_TRUE(findText("在选秀中签下一名新球员。"));

    // Empty lists: nothing to choose, and nothing breaks.
    server->reply(msg::ListMission, R"({"m1": [], "m2": [], "m3": []})");
    panel->loadPageData();
    ASSERT_TRUE(arrived(msg::ListDailyMission, asked + 2));
    frames(10);
    EXPECT_EQ(panel->list(MissionPanel::kMainList)->selectedIndex(), -1);
    server->forget(msg::ListMission);
    panel->loadPageData();
    ASSERT_TRUE(arrived(msg::ListDailyMission, asked + 3));
    frames(10);

    // A mission chosen in one list is no longer chosen in the other.
    tap(findText("竞技场练兵"));
    EXPECT_EQ(panel->list(MissionPanel::kOtherList)->selectedIndex(), 1);
    EXPECT_EQ(panel->list(MissionPanel::kMainList)->selectedIndex(), -1);
    EXPECT_TRUE(findText("今天在竞技场挑战 3 次。"));
    std::printf("shot: %s\n", shot("missions_daily_960x640").c_str());
}

TEST_F(EconomyTest, TheHubsTaskListShowsThreeTasksAndFollowsAFailedReward) {
    ASSERT_TRUE(openHub());
    hub->openLeftRightBar();
    auto* drawer = dynamic_cast<ui::Panel*>(scene->getChildByTag(game::MainPanel::kTaskList));
    ASSERT_TRUE(drawer);
    auto* tasks = dynamic_cast<game::RightTaskPanel*>(drawer->getPage());
    ASSERT_TRUE(tasks);
    EXPECT_FALSE(tasks->isShown());
    frames(20);
    const float folded = tasks->position().x;
    const std::size_t asked = server->count(msg::ListMission);
    tap(tasks->getChildByTag(game::RightTaskPanel::kShowButton));
    ASSERT_TRUE(arrived(msg::ListMission, asked + 1));
    ASSERT_TRUE(until([&] { return findText("经理赛出战") != nullptr; }));
    EXPECT_TRUE(findText("首次训练"));
    EXPECT_TRUE(findText("世界挑战"));
    EXPECT_FALSE(findText("调整阵容"));  // a fourth task
    frames(20);
    EXPECT_TRUE(tasks->isShown());
    EXPECT_NEAR(folded - tasks->position().x, 286, 0.5);  // in from the right edge
    std::printf("shot: %s\n", shot("hub_tasks_960x640").c_str());

    // A reward the server refuses: the mission screen says why, once, and the list follows.
    MissionPanel* missions = openMissions();
    ASSERT_TRUE(missions);
    server->reply(msg::RewardMission, "{}", 16002);
    const std::size_t before = server->count(msg::ListMission);
    tap(findText("领取奖励"));
    ASSERT_TRUE(arrived(msg::RewardMission));
    EXPECT_TRUE(arrived(msg::ListMission, before + 1));
    EXPECT_TRUE(until([&] { return findText("任务奖励已领取") != nullptr; }));
    frames(10);
    EXPECT_EQ(toastsSaying("任务奖励已领取"), 1u);
    window("task")->close(false);
    frames(150);  // the toast goes
    if (!tasks->isShown()) tap(tasks->getChildByTag(game::RightTaskPanel::kShowButton));
    frames(20);

    log.clear();
    tap(findText("经理赛出战"));  // not done: where it is done
    frames(20);
    ui::Panel* rooms = window("manager_main");  // the manager rooms' list
    ASSERT_TRUE(rooms);
    EXPECT_FALSE(tasks->isShown());
    // The list covers the drawer's tab: it comes back once the list is closed.
    EXPECT_EQ(drawer->getPage()->scaleX(), 0);
    tap(rooms->getCloseButton());
    frames(20);
    EXPECT_FALSE(window("manager_main"));
    tap(tasks->getChildByTag(game::RightTaskPanel::kShowButton));
    frames(20);
    tap(findText("首次训练"));  // its reward waits: the mission screen
    frames(20);
    EXPECT_TRUE(window("task"));
    EXPECT_FALSE(tasks->isShown());
}

}  // namespace
}  // namespace economy_test
