// The coaching page as a player meets it: opened from the day's liveness task with the coach,
// the friend team and the exercise in; the captain's training with its three steps; the
// exercise chosen, the coach changed and trainings bought, with their refusals; a member
// who is not the captain declaring himself ready.
#include <gtest/gtest.h>

#include <vector>

#include "CoachFixture.h"
#include "engine/controls/Control.h"
#include "game/team/coach/CoachTeamPlayer.h"
#include "protocol/ids/coach.h"
#include "protocol/ids/friends.h"
#include "support/SceneSearch.h"
#include "ui/lists/ListContainer.h"

namespace coach_test {
namespace {

// A friend team in which the practice manager is a member, not the captain, and not ready.
constexpr const char* kManagerAsMember = R"({"teamList": [
    {"teamId": 7, "managerId": 2001, "managerName": "银湾海燕", "isOnline": 1, "isTeamLeader": 1, "trainReady": 0},
    {"teamId": 7, "managerId": 1, "managerName": "练习经理", "isOnline": 1, "isTeamLeader": 0, "trainReady": 0}]})";

// Collects the team slots among the page's direct children, in child order, so slots[0] is the
// first slot the page holds. A null page gives an empty vector. The pointers do not own the slots
// and are good only while the page keeps those children.
std::vector<game::CoachTeamPlayer*> slotsOf(game::CoachPage* page) {
    std::vector<game::CoachTeamPlayer*> slots;
    // Both branches yield a temporary vector, which the loop keeps alive until it ends.
    for (const auto& child : page ? page->children() : std::vector<engine::Ref<engine::Node>>{})
        if (auto* slot = dynamic_cast<game::CoachTeamPlayer*>(child.get())) slots.push_back(slot);
    return slots;
}

// The row's label, scrolled into view.
engine::Node* rowOf(ui::ListContainer* list, int row, std::string_view name) {
    // The search below skips hidden nodes, so the row has to be brought into view first. Rows
    // count from zero: row 6 is the one that sends exercise 7 in the chooser's test.
    list->selectCellAtIndex(row);
    return support::findFirst(
        list, [&](engine::Node* node) { return support::showsText(node, name); },
        support::Hidden::skipped);
}

// Null for a null page, or when the child at the tag is no control. The tests call isEnabled() on
// the result directly, so the page has to be asserted first.
engine::Control* startButton(game::CoachPage* page) {
    return page ? dynamic_cast<engine::Control*>(page->getChildByTag(game::CoachPage::kStartButton))
                : nullptr;
}

TEST_F(CoachTest, TheLivenessTaskOpensTheCoachAndTheTeamWithTheCaptainFirst) {
    game::CoachPage* page = openCoaching();
    ASSERT_TRUE(page);
    EXPECT_TRUE(arrived(msg::GetMyCoachInfo));
    EXPECT_TRUE(arrived(msg::FriendTeam));
    ASSERT_TRUE(arrived(msg::ChangeCoachMethod));
    // The first request on opening carries exercise 0, before anything was picked in the chooser;
    // the name shown afterwards is 基础训练LV.1.
    EXPECT_EQ(server->received(msg::ChangeCoachMethod).front().fields->text("exerciseId"), "0");
    EXPECT_TRUE(findText("韩立言"));
    EXPECT_TRUE(findText("队伍人数 3/3"));
    EXPECT_TRUE(findText("基础训练LV.1"));
    EXPECT_TRUE(findText("3/5"));
    const auto slots = slotsOf(page);
    ASSERT_EQ(slots.size(), 3u);
    for (auto* slot : slots) EXPECT_TRUE(slot->isVisible());
    EXPECT_EQ(slots[0]->getRootDict()->text("managerId"), "1") << "the captain first";
    EXPECT_TRUE(findText("银湾海燕"));
    EXPECT_TRUE(findText("教练 白露 Lv.4"));
    EXPECT_FALSE(findText("准备")) << "the captain declares nothing";
    // Before any training the manager's three steps show the exercise's pictures.
    const engine::Array* steps = page->pageData()->array("stepInfos");
    // The count is asserted before the entries are read, so a missing or shorter list ends the
    // test here instead of at dictAt(2).
    ASSERT_TRUE(steps && steps->count() == 3u);
    EXPECT_EQ(steps->dictAt(0)->text("bg_image"), "coach_basic_fin");
    EXPECT_EQ(steps->dictAt(1)->text("bg_image"), "coach_basic_fail");
    EXPECT_EQ(steps->dictAt(2)->text("bg_image"), "coach_basic_ex");
    std::printf("shot: %s\n", shot("coach_main_960x640").c_str());
}

TEST_F(CoachTest, TheCaptainsStartIsRefusedOrBringsTheThreeStepsWithTheirTotals) {
    game::CoachPage* page = openCoaching();
    ASSERT_TRUE(page);
    // The set reply refuses the start with code 32003 until forget() takes it away, so the same
    // tap can be tried first refused and then accepted.
    server->reply(msg::TeamCaptainStart, "{}", 32003);
    tap(findText("开始特训"));
    ASSERT_TRUE(arrived(msg::TeamCaptainStart));
    EXPECT_TRUE(until([&] { return containsText("经理特训次数不足"); }));
    EXPECT_TRUE(until([&] { return startButton(page)->isEnabled(); })) << "a refusal gives it back";
    EXPECT_EQ(shown("trained"), "0");

    // forget() drops the refusal but not the count of requests, which is why the next start is
    // awaited as the second one.
    server->forget(msg::TeamCaptainStart);
    tap(findText("开始特训"));
    ASSERT_TRUE(arrived(msg::TeamCaptainStart, 2));
    // The wait for the beginning has to come before the wait for the end: straight after the tap
    // the animation may not run yet, and "not running" would then hold before any step was shown.
    ASSERT_TRUE(until([&] { return page->stepAnimationRunning(); }));
    EXPECT_FALSE(startButton(page)->isEnabled()) << "while the steps come in";
    ASSERT_TRUE(until([&] { return !page->stepAnimationRunning(); }));
    EXPECT_TRUE(startButton(page)->isEnabled());
    // 200 a round, the excellent second round half as much again; the friend's are not his.
    EXPECT_EQ(shown("total_trainPoint"), "700");
    // The rounds give 200, 200 + 100 = 300 and 200, together 700, and the experience comes to the
    // same sum.
    EXPECT_TRUE(until([&] { return findText("本次共获得 训练点 700  经验 700") != nullptr; }));
    EXPECT_TRUE(findText("第2轮表现出色 训练点+300"));
    const engine::Array* steps = page->pageData()->array("stepInfos");
    EXPECT_EQ(steps->dictAt(0)->text("effectImage"), "tx_result1");
    EXPECT_EQ(steps->dictAt(1)->text("effectImage"), "tx_result2");
    // The page opened with 3 of 5 trainings left. The refused start took none and the accepted one
    // took one, which leaves 2.
    EXPECT_TRUE(until([&] { return findText("2/5") != nullptr; })) << "one training spent";
    std::printf("shot: %s\n", shot("coach_main_trained_960x640").c_str());
}

TEST_F(CoachTest, TheChooserOpensOnTheTeamsExerciseAndAChoiceIsTheTeamsOnceAccepted) {
    game::CoachPage* page = openCoaching();
    ASSERT_TRUE(page);
    game::CoachChooser* shownChooser = openChooser();
    ASSERT_TRUE(shownChooser);
    // The index counts from zero while exercise ids count from one, so the team's first exercise
    // is index 0.
    EXPECT_EQ(shownChooser->getRootDict()->text("idx"), "0");
    EXPECT_EQ(shownChooser->getRootDict()->array("modes")->dictAt(0)->text("coachLevel"), "3");
    std::printf("shot: %s\n", shot("coach_mode_960x640").c_str());
    auto* list = dynamic_cast<ui::ListContainer*>(
        shownChooser->getChildByTag(game::CoachChooser::kModesList));
    ASSERT_TRUE(list);

    // An exercise above the coach's level stays locked.
    tap(rowOf(list, 12, "基础训练LV.4"));
    // The coach is at level 3, as the modes' coachLevel says above, and this row asks for level 4.
    // Its button is still there but disabled.
    EXPECT_TRUE(until([&] { return findText("教练达到Lv.4后开放") != nullptr; }));
    EXPECT_FALSE(dynamic_cast<engine::Control*>(findText("选择"))->isEnabled());

    tap(rowOf(list, 6, "投篮训练LV.2"));
    ASSERT_TRUE(until([&] { return findText("选择") != nullptr; }));
    server->reply(msg::ChangeCoachMethod, "{}", 32002);
    // Opening the page has already sent this message, so the refused and the accepted choice are
    // counted from here, as before + 1 and before + 2.
    const std::size_t before = server->count(msg::ChangeCoachMethod);
    tap(findText("选择"));
    ASSERT_TRUE(arrived(msg::ChangeCoachMethod, before + 1));
    EXPECT_TRUE(until([&] { return containsText("特训级太低"); }));
    // The frames give a chooser that closed on a refusal time to be gone before the check that it
    // is still open.
    frames(5);
    EXPECT_TRUE(chooser()) << "a refused choice leaves the chooser open";
    EXPECT_EQ(shown("exerciseName"), "基础训练LV.1");

    server->forget(msg::ChangeCoachMethod);
    tap(findText("选择"));
    ASSERT_TRUE(arrived(msg::ChangeCoachMethod, before + 2));
    EXPECT_EQ(lastField(msg::ChangeCoachMethod, "exerciseId"), "7");
    EXPECT_TRUE(until([&] { return chooser() == nullptr; }));
    EXPECT_TRUE(shows("exerciseName", "投篮训练LV.2"));
    EXPECT_TRUE(until([&] { return findText("投篮训练LV.2") != nullptr; }));
    // The pictures of the steps change with the exercise too: the first was coach_basic_fin before
    // the choice.
    EXPECT_EQ(page->pageData()->array("stepInfos")->dictAt(0)->text("bg_image"), "coach_shoot_fin");
}

TEST_F(CoachTest, AMemberWhoIsNotTheCaptainDeclaresHimselfReadyAndCannotChoose) {
    // Has to be set before the page opens, because the page asks for the team while it opens and
    // draws its buttons from that answer.
    server->reply(msg::FriendTeam, kManagerAsMember);
    game::CoachPage* page = openCoaching();
    ASSERT_TRUE(page);
    EXPECT_TRUE(findText("等待队长开始"));
    EXPECT_FALSE(findText("开始特训"));
    tap(findText("选择训练"));
    EXPECT_TRUE(until([&] { return containsText("只有队长才能选择."); }));
    EXPECT_FALSE(chooser());
    // The alert lies over the page, so it is closed before the ready button below it is tapped.
    tap(findText("确 定"));
    frames(3);

    // Counted before the tap, since opening the page has already asked for the team.
    const std::size_t lists = server->count(msg::FriendTeam);
    ASSERT_TRUE(findText("准备"));
    tap(findText("准备"));
    ASSERT_TRUE(arrived(msg::TeamMemberReady));
    EXPECT_TRUE(arrived(msg::TeamCoachReadyList));
    EXPECT_TRUE(arrived(msg::FriendTeam, lists + 1)) << "the team shows who is ready";
}

TEST_F(CoachTest, ACoachChangedAndTrainingsBoughtCostTheirTicketsUntilRefused) {
    ASSERT_TRUE(openCoaching());
    tap(findText("更换教练"));
    EXPECT_TRUE(until([&] { return containsText("需要20球券"); }));
    confirm();
    ASSERT_TRUE(arrived(msg::ChangeMyCoach));
    EXPECT_TRUE(until([&] { return containsText("刷新教练消耗20球券"); }));
    EXPECT_TRUE(shows("coachName", "贺远山"));

    // From here on each change of coach is refused with code 10439. The first change went through,
    // so the name to keep is 贺远山.
    server->reply(msg::ChangeMyCoach, "{}", 10439);
    tap(findText("更换教练"));
    confirm();
    ASSERT_TRUE(arrived(msg::ChangeMyCoach, 2));
    EXPECT_TRUE(until([&] { return containsText("球券不足"); }));
    frames(10);
    EXPECT_EQ(shown("coachName"), "贺远山");

    // Three of five trainings are left at the start, so two purchases bring 4 and then 5. The
    // third one, after the loop, meets the limit.
    for (const char* left : {"4", "5"}) {
        tap(findText("购买次数"));
        confirm();
        EXPECT_TRUE(shows("remainTrainNums", left)) << left;
    }
    tap(findText("购买次数"));
    confirm();
    // The third request does reach the server, so the refusal is the server's answer and not a
    // check made by the page.
    ASSERT_TRUE(arrived(msg::AddMyCoachTrainNums, 3));
    EXPECT_TRUE(until([&] { return containsText("特训次数已满"); }));
    EXPECT_EQ(shown("remainTrainNums"), "5");

    // A change the server announces by itself reaches the page as well.
    const std::size_t looks = server->count(msg::GetMyCoachInfo);
    // The push uses the id of the answer to a change of coach, but no tap came before it. The page
    // must ask for the coach's details again, so the requests are counted from just before the
    // push.
    server->push(msg::ChangeMyCoach, R"({"useTicket": 20, "refreshCoachTicket": 20})");
    EXPECT_TRUE(arrived(msg::GetMyCoachInfo, looks + 1));
}

}  // namespace
}  // namespace coach_test
