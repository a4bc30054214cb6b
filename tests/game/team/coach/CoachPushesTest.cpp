// What the server pushes to the coaching page that it must survive: names with markup in
// the no-ticket alert, an exercise the table does not have, steps the page does not show,
// fewer steps than three, steps of other members only; and the page let go once closed.
#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "engine/core/Format.h"
#include "game/team/coach/CoachTeamPlayer.h"
#include "protocol/ids/coach.h"
#include "protocol/ids/friends.h"

namespace coach_test {
namespace {

// The steps of one training, as "managerId:effect:points" texts.
std::string stepsPush(std::initializer_list<const char*> steps) {
    std::string list;
    int num = 0;
    for (const char* step : steps) {
        int manager = 0, effect = 0, points = 0;
        std::sscanf(step, "%d:%d:%d", &manager, &effect, &points);
        if (!list.empty()) list += ",";
        ++num;
        list += engine::format(R"({"num": %d, "managerId": %d, "getTrainPoint": %d,)"
                               R"( "getTrainExp": %d, "effect": %d, "stepReport": "r%d"})",
                               num, manager, points, points, effect, num);
    }
    return "{\"stepInfos\": [" + list + "]}";
}

TEST_F(CoachTest, NamesWithoutTicketsStayTextInTheAlert) {
    ASSERT_TRUE(openCoaching());
    server->push(msg::StartCoachTrainResult,
                 R"({"data": [{"managerId": 2001, "managerName": "<b>银湾</b>"},)"
                 R"( {"managerId": 2002, "managerName": "墨谷&amp;"}]})");
    EXPECT_TRUE(until([&] { return containsText("没有票了."); }));
    EXPECT_TRUE(containsText("<b>银湾</b>"));
    EXPECT_TRUE(containsText("墨谷&amp;"));
    server->push(msg::StartCoachTrainResult, R"({"data": []})");
    frames(5);
}

TEST_F(CoachTest, StepsBeyondWhatThePageShowsAndUnknownExercisesAreSkipped) {
    game::CoachPage* page = openCoaching();
    ASSERT_TRUE(page);
    server->push(msg::PushCoachGroupInfo, R"({"exerciseId": 25, "coachMemberInfos": []})");
    ASSERT_TRUE(shows("exerciseId", "25"));
    EXPECT_EQ(shown("exerciseName"), "基础训练LV.1") << "no exercise 25 to take fields from";

    // Four of his steps while the page shows three: all count, only three are pictured.
    server->push(msg::PushCoachTrainInfo,
                 stepsPush({"1:1:10", "2001:1:99", "1:2:20", "1:4:0", "1:1:40"}));
    ASSERT_TRUE(shows("total_trainPoint", "70"));
    EXPECT_EQ(shown("stepReport4"), "r5");
    ASSERT_TRUE(until([&] { return !page->stepAnimationRunning(); }));
    const engine::Array* steps = page->pageData()->array("stepInfos");
    ASSERT_EQ(steps->count(), 3u);
    EXPECT_EQ(steps->dictAt(2)->text("effectImage"), "");
    EXPECT_EQ(steps->dictAt(2)->text("effect"), "4");

    // Other members' steps alone change no picture and leave the totals at nothing.
    server->push(msg::PushCoachTrainInfo, stepsPush({"2001:2:50", "2002:1:60"}));
    ASSERT_TRUE(shows("total_trainPoint", "0"));
    EXPECT_EQ(steps->dictAt(0)->text("effect"), "1");
    ASSERT_TRUE(until([&] { return !page->stepAnimationRunning(); }));
}

TEST_F(CoachTest, EveryChangeOfTheTeamAsksForItsMembersAgain) {
    ASSERT_TRUE(openCoaching());
    for (const int push : {msg::PushChangeFriendTeamLeaderResult, msg::PushAgreeFriendTeamInvite,
                           msg::PushDelFriendTeamResult, msg::PushFriendTeamQuitResult,
                           msg::TeamExchangeLeaderNotify, msg::TeamCoachReadyList}) {
        const std::size_t before = server->count(msg::FriendTeam);
        server->push(static_cast<uint16_t>(push), "{}");
        EXPECT_TRUE(arrived(msg::FriendTeam, before + 1)) << push;
    }
    EXPECT_TRUE(shows("playerNum", "3"));
}

// Before the group's update names the members' coaches.
TEST_F(CoachTest, AManagerWithoutATeamCaptainsItAlone) {
    server->reply(msg::FriendTeam, R"({"teamList": []})");
    server->answer(msg::ChangeCoachMethod, practice::Answer::silence());
    ASSERT_TRUE(openHub());
    auto window = ui::Panel::create(game::CoachPage::kLayout);
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(shows("playerNum", "1"));
    game::CoachPage* page = coach();
    EXPECT_EQ(shown("isTeamLeader"), "1");
    EXPECT_TRUE(findText("开始特训"));
    int shownSlots = 0;
    for (const auto& child : page->children()) {
        auto* slot = dynamic_cast<game::CoachTeamPlayer*>(child.get());
        if (!slot || !slot->isVisible()) continue;
        ++shownSlots;
        EXPECT_EQ(slot->getRootDict()->text("managerId"), "1");
    }
    EXPECT_EQ(shownSlots, 1);
}

// Without the group's update the page keeps the first steps it sees: two of them here, and
// the animation ends on the second.
TEST_F(CoachTest, FewerThanThreeStepsStillEndTheAnimation) {
    server->answer(msg::ChangeCoachMethod, practice::Answer::silence());
    ASSERT_TRUE(openHub());
    auto window = ui::Panel::create(game::CoachPage::kLayout);
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(until([&] { return coach() && shown("playerNum") == "3"; }));
    server->push(msg::PushCoachTrainInfo, stepsPush({"1:1:10", "1:2:20"}));
    ASSERT_TRUE(until([&] { return coach()->stepAnimationRunning(); }));
    EXPECT_TRUE(until([&] { return !coach()->stepAnimationRunning(); }));
    EXPECT_EQ(shown("total_trainPoint"), "30");
}

TEST_F(CoachTest, AClosedPageIsLetGoWithItsChooser) {
    ASSERT_TRUE(openCoaching());
    ASSERT_TRUE(openChooser());
    const engine::WeakRef<game::CoachPage> page(coach());
    window(game::CoachPage::kLayout)->close(false);
    frames(5);
    EXPECT_FALSE(page.get()) << "nothing keeps the page once its window closed";
    EXPECT_FALSE(chooser());
    server->push(msg::PushCoachGroupInfo, R"({"exerciseId": 2})");
    frames(5);
}

}  // namespace
}  // namespace coach_test
