// The league window from the hub: outside any league only the list, whose rows apply or
// take an application back and whose first cell founds a league; inside one the tabs of
// the player's position, leaving and dismissing, the members and the applications.
#include <gtest/gtest.h>

#include "game/compete/league/LeagueFixture.h"
#include "game/compete/league/LeagueListPanel.h"
#include "game/compete/league/LeagueMainPanel.h"
#include "game/data/StaticGameData.h"
#include "protocol/ids/guild.h"
#include "ui/page/TabPanel.h"

namespace league_test {
namespace {

using Titles = std::vector<std::string>;
// Follows the player's standing through the league window by comparing its tab titles: one tab
// outside a league, four for a member, six for a leader. The tests change that standing by
// applying, founding, accepting an applicant or handing on the lead, then check the request's
// fields and the rebuilt tabs and buttons. Others feed the window failures or odd answers to see
// which of them fall back to the list.
const Titles kMemberTabs{"联盟", "成员解救", "联盟商店", "联盟贡献"};
// The leader has the member's four tabs in the same order, with member management and applications
// put in after the first. The fixture's joinByTaps and createByTaps wait for just these sizes, 4
// and 6, so a new tab has to be counted there too.
const Titles kLeaderTabs{"联盟", "成员管理", "审核", "成员解救", "联盟商店", "联盟贡献"};

TEST_F(LeagueTest, OutsideALeagueOnlyTheListShowsAndTheAcceptingLeagueLetsThePlayerIn) {
    ASSERT_TRUE(openLeague());
    EXPECT_EQ(tabTitles(), Titles{"加入"});
    ASSERT_TRUE(arrived(msg::GroupList));
    ASSERT_TRUE(until([&] { return findText("星河联盟【星河】") && findText("创建我的联盟"); }));
    shot("league_list");

    ASSERT_TRUE(tapText("星河联盟【星河】"));
    // The alert's words are its question and then the captions of both buttons, run together.
    EXPECT_EQ(alertWords(), "确定要申请加入这个联盟吗？取 消确 定");
    ASSERT_TRUE(tapText("确 定"));
    ASSERT_TRUE(arrived(msg::GroupApply));
    EXPECT_EQ(lastBody(msg::GroupApply)->text("groupId"), "11");
    // The apply message also takes an application back: cancle 0 applies and 1 withdraws. This
    // league accepts at once, so the open window changes to the member's tabs without being opened
    // again.
    EXPECT_EQ(lastBody(msg::GroupApply)->text("cancle"), "0");
    ASSERT_TRUE(until([&] { return tabTitles() == kMemberTabs; }));
    EXPECT_TRUE(until([&] { return findText("星河联盟") && findText("星河老船长"); }));
    EXPECT_TRUE(findText("退出联盟"));
    EXPECT_FALSE(findText("群发邮件")) << "a member mails no one";
    shot("league_main_member");
}

TEST_F(LeagueTest, AnApplicationToAReviewingLeagueIsMarkedAndTakenBackByASecondTap) {
    ASSERT_TRUE(openLeague());
    // The second round depends on the first: the same row is tapped, and only the application it
    // now carries turns the question into one about withdrawing.
    for (const auto& [question, cancel] :
         {std::pair{"确定要申请加入这个联盟吗？", "0"}, {"确定要取消申请吗？", "1"}}) {
        SCOPED_TRACE(question);
        const std::size_t sent = server->count(msg::GroupApply);
        ASSERT_TRUE(tapText("烈焰王朝【烈焰】"));
        EXPECT_EQ(alertWords().find(question), 0u);
        ASSERT_TRUE(tapText("确 定"));
        ASSERT_TRUE(arrived(msg::GroupApply, sent + 1));
        EXPECT_EQ(lastBody(msg::GroupApply)->text("groupId"), "12");
        EXPECT_EQ(lastBody(msg::GroupApply)->text("cancle"), cancel);
        const bool applied = std::string(cancel) == "0";
        // Comparing the mark's presence with the expected state makes one wait serve both rounds:
        // for the mark to appear after applying, and to vanish after withdrawing.
        EXPECT_TRUE(until([&] { return (findText("已申请") != nullptr) == applied; }));
        EXPECT_EQ(tabTitles(), Titles{"加入"}) << "still outside";
    }
}

TEST_F(LeagueTest, AFailedLeagueRequestShowsTheListButADroppedOneLeavesTheWindowAsItWas) {
    ASSERT_TRUE(joinByTaps());
    game::LeaguePanel* window = leagueWindow();
    // The answers are handed to the window by hand. Code -1 stands for a dropped request and only
    // shows a message; 10403 is a refusal and leaves just the list. The dropped one has to come
    // first, since the refusal takes away the member tabs it must preserve.
    window->Callback(msg::MyGroupInfo, nullptr, -1);
    EXPECT_EQ(tabTitles(), kMemberTabs);
    EXPECT_TRUE(findText("联盟信息获取失败，请稍后再试"));
    window->Callback(msg::MyGroupInfo, nullptr, 10403);
    EXPECT_EQ(tabTitles(), Titles{"加入"});
}

// A league answer whose position is no league's is as good as none: the list to join from.
TEST_F(LeagueTest, ALeagueAnswerWithoutAValidPositionShowsTheListToJoin) {
    for (const char* position : {"0", "4", "-1"}) {
        SCOPED_TRACE(position);
        // The reply does carry a groupId, so it is the position alone that makes the window treat
        // the player as being outside.
        server->reply(msg::MyGroupInfo,
                      std::string(R"({"groupId": 11, "myGroupPos": )") + position + "}");
        const std::size_t lists = server->count(msg::GroupList);
        ASSERT_TRUE(openLeague());
        EXPECT_EQ(tabTitles(), Titles{"加入"});
        ASSERT_TRUE(arrived(msg::GroupList, lists + 1));
        ASSERT_TRUE(until([&] { return findText("星河联盟【星河】"); }));
        ASSERT_TRUE(tapText("星河联盟【星河】"));
        EXPECT_EQ(alertWords(), "确定要申请加入这个联盟吗？取 消确 定") << "the rows apply";
        // Cancelling sends no application, so the following round starts with the player's
        // standing unchanged.
        ASSERT_TRUE(tapText("取 消"));
        // The next round taps the hub's league button again, so this window has to be gone first.
        leagueWindow()->close(false);
        frames(2);
    }
}

TEST_F(LeagueTest, AFounderAloneMayDismissAndOnceJoinedMustHandOnTheLeadToQuit) {
    ASSERT_TRUE(createByTaps());
    ASSERT_TRUE(arrived(msg::CreateMyGroup));
    EXPECT_EQ(lastBody(msg::CreateMyGroup)->text("groupName"), "飞龙联盟");
    EXPECT_EQ(lastBody(msg::CreateMyGroup)->text("groupShort"), "飞龙");
    EXPECT_EQ(tabTitles(), kLeaderTabs);
    // A leader who is the only member gets the button to dismiss the league; from two members on
    // it is the one to leave. The rest of the test crosses that line by accepting an applicant.
    ASSERT_TRUE(until([&] { return findText("解散联盟") != nullptr; }));
    EXPECT_FALSE(findText("退出联盟"));
    EXPECT_TRUE(findText("群发邮件"));
    shot("league_main_leader");

    ASSERT_TRUE(selectTab("审核"));
    ASSERT_TRUE(until([&] { return shown("金沙旋风") && shown("赤岩猛犸"); }));
    shot("league_application");
    // Both applicants have such a button; the first one found is the first row's, hence managerId
    // 2501 and the second applicant still waiting.
    ASSERT_TRUE(tapText("同意"));
    ASSERT_TRUE(arrived(msg::GroupVerifyApply));
    EXPECT_EQ(lastBody(msg::GroupVerifyApply)->text("pass"), "1");
    EXPECT_EQ(lastBody(msg::GroupVerifyApply)->text("managerId"), "2501");
    ASSERT_TRUE(until([&] { return !shown("金沙旋风") && shown("赤岩猛犸"); }));
    // The league page of the same window counts him in.
    ASSERT_TRUE(selectTab("联盟"));
    ASSERT_TRUE(until([&] { return findText("2 / 30") != nullptr; }));
    EXPECT_TRUE(findText("退出联盟"));
    EXPECT_FALSE(findText("解散联盟"));

    leagueWindow()->close(false);
    frames(2);
    // Opening the window anew asks the server for the league again, so the button now rests on a
    // fresh answer and not on what the old window had kept.
    ASSERT_TRUE(openLeague());  // a leader with a member now
    ASSERT_TRUE(until([&] { return findText("退出联盟") != nullptr; }));
    EXPECT_FALSE(findText("解散联盟"));
    const std::size_t quits = server->count(msg::GroupQuit);
    ASSERT_TRUE(tapText("退出联盟"));
    EXPECT_EQ(alertWords(), "先转让盟主才能退出联盟。确 定");
    ASSERT_TRUE(tapText("确 定"));
    // The confirm button only closes the notice. As a request that never goes out cannot be waited
    // for, some frames pass before the count is compared.
    frames(10);
    EXPECT_EQ(server->count(msg::GroupQuit), quits);
}

TEST_F(LeagueTest, TheLeaderSetsPositionsOfOthersAndHandingOnTheLeadRebuildsTheWindow) {
    ASSERT_TRUE(createByTaps());
    ASSERT_TRUE(selectTab("审核"));
    // The lead can only go to somebody else, so an applicant is let in first.
    ASSERT_TRUE(tapText("同意"));
    ASSERT_TRUE(arrived(msg::GroupVerifyApply));
    ASSERT_TRUE(selectTab("成员管理"));
    shot("league_member");
    // The player's own name is read from the game's data, because his row has to be told from the
    // newcomer's.
    const std::string self =
        game::StaticGameData::sharedInstance()->getManagerInfo()->text("managerName");
    ASSERT_TRUE(until([&] { return shown("金沙旋风") && shown(self); }));

    ASSERT_TRUE(tapShown(self));
    EXPECT_FALSE(findText("转让盟主")) << "the leader's own row opens nothing";
    ASSERT_TRUE(tapShown("金沙旋风"));
    ASSERT_TRUE(until([&] { return findText("转让盟主") && findText("任命副盟主"); }));
    shot("league_position");
    ASSERT_TRUE(tapText("转让盟主"));
    ASSERT_TRUE(tapText("确 定"));
    ASSERT_TRUE(arrived(msg::GroupAppointOne));
    EXPECT_EQ(lastBody(msg::GroupAppointOne)->text("managerId"), "2501");
    // Position 1 is the leader's. Giving it away leaves the player a plain member, so the open
    // window drops from six tabs to four.
    EXPECT_EQ(lastBody(msg::GroupAppointOne)->text("position"), "1");
    ASSERT_TRUE(until([&] { return tabTitles() == kMemberTabs; }));
}

TEST_F(LeagueTest, TheListSeenFromInsideALeagueIsALookOnly) {
    ASSERT_TRUE(joinByTaps());
    ASSERT_TRUE(tapText("联盟列表"));
    ASSERT_TRUE(until([&] { return findText("烈焰王朝【烈焰】") != nullptr; }));
    // This list opens in a window of its own over the league window, which is why its page is
    // looked up by that window's name.
    auto* list = dynamic_cast<game::LeagueListPanel*>(window("league_list")->getPage());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isInLeague());
    EXPECT_FALSE(findText("创建我的联盟"));
    ASSERT_TRUE(tapText("烈焰王朝【烈焰】"));
    // The same tap on the same row asks about applying when the player is outside a league; here
    // it must raise no question.
    EXPECT_FALSE(alert());
}

}  // namespace
}  // namespace league_test
