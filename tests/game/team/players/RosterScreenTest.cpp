// The club window against the practice server: opened from the hub on its roster, a player
// shown off in the world chat, sold and refused, a seat bought, a player's detail and his
// skills, and the jumps that open the window on a tab.
#include <gtest/gtest.h>

#include "RosterFixture.h"
#include "game/data/StaticGameData.h"
#include "game/shell/ScreenOpener.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChatRecordCell.h"
#include "game/social/chat/ChattingPanel.h"
#include "game/team/players/TeamDetailPanel.h"
#include "protocol/ids/chat.h"
#include "protocol/ids/players.h"
#include "support/TextDictionary.h"
#include "ui/text/ChatLabel.h"

namespace roster_test {
namespace {

TEST_F(RosterTest, OpensFromTheHubOnTheRosterWithTheClubsPlayers) {
    ASSERT_TRUE(openTeam());
    EXPECT_TRUE(arrived(msg::PlayerList, 2)) << "the hub's list and the window's own";
    EXPECT_EQ(team()->getNumCurTab(), 0);
    EXPECT_TRUE(findText("陈子航"));
    showRow("100");
    EXPECT_TRUE(findText("方振宇")) << "the manager's own player";
    EXPECT_EQ(shownSeats(), "15");
    // rowButton gives null when the row has no such button, which is what the next check relies
    // on.
    EXPECT_TRUE(rowButton("111", "出售"));
    EXPECT_FALSE(rowButton("100", "出售")) << "the manager's own players are not for sale";
    // Pressed again, the hub's button closes the window.
    hub->onTeam(nullptr);
    frames();
    EXPECT_FALSE(team());
}

// The share goes out as the chat line with the player's link, and comes back into the chat.
TEST_F(RosterTest, AShownPlayerAppearsInTheWorldChatWithHisLink) {
    ASSERT_TRUE(openTeam());
    tap(rowButton("101", "展示"));
    ASSERT_TRUE(arrived(msg::PlayerChat));
    // The latest request of that kind is the one the tap has just caused.
    const auto sent = server->received(msg::PlayerChat).back().fields;
    EXPECT_EQ(sent->text("channel"), "1");
    EXPECT_EQ(sent->text("content"),
              "展示了球员<a href='event:[1,101]'><u><font color='#85841e'>陈子航</font></u></a>,"
              "等级:LV.60,能力93");

    game::ChatPanel* chat = game::ChattingPanel::page();
    ASSERT_TRUE(chat);
    // Declared outside the wait so that the list found by the last pass can be read after it.
    const game::chat::LineList* world = nullptr;
    ASSERT_TRUE(until([&] {
        // List 1 belongs to the channel the share was sent on. The conditions run from the outside
        // in: the list may not exist yet, may be empty, or may hold a line without a cell, and
        // each must be ruled out before the label is read.
        world = chat->history().list(1);
        return world && !world->empty() && world->back().cell &&
               world->back().cell->label()->laidOutText().find("展示了球员陈子航,等级:LV.60") !=
                   std::string::npos;
    }));
    // The cell keeps the line's data beside its text. The two ids checked here are the ones in the
    // link's event:[1,101].
    const engine::Dictionary* line = world->back().cell->line();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text("manager_id"), "1") << "the link's club and player";
    EXPECT_EQ(line->text("player_id"), "101");
}

TEST_F(RosterTest, ASoldPlayerLeavesTheRosterAndTheClubsListIsAskedAgain) {
    ASSERT_TRUE(openTeam());
    // Opening the window has already asked for the list, so the count is taken here and the
    // request caused by the sale is the next one after it.
    const std::size_t lists = server->count(msg::PlayerList);
    tap(rowButton("111", "出售"));
    EXPECT_TRUE(containsText("可获得40万资金")) << "the price of his template";
    tap(accept());
    ASSERT_TRUE(arrived(msg::PlayerSalePlayer));
    const auto sent = server->received(msg::PlayerSalePlayer).back().fields;
    EXPECT_EQ(sent->text("playerId"), "111");
    EXPECT_EQ(sent->text("isUseMoney"), "1");
    // The row goes once the answer has been handled, so its absence is waited for rather than
    // checked at once.
    EXPECT_TRUE(until([&] { return !listed("111"); }));
    EXPECT_FALSE(findText("杨晨曦"));
    ASSERT_TRUE(arrived(msg::PlayerList, lists + 1)) << "the owned players are asked for again";
    // The cached list may be absent for a while, hence the null test before the count. One player
    // sold out of 15 leaves 14.
    EXPECT_TRUE(until([] {
        const auto* cached = game::StaticGameData::sharedInstance()->getTeamPlayersInfo();
        return cached && cached->array("players")->count() == 14;
    }));
    // A few more frames give the newly arrived list time to fill the rows again; the sold player
    // must not come back with it.
    frames(5);
    EXPECT_FALSE(listed("111"));

    // Still gone when the window opens again.
    hub->onTeam(nullptr);
    // The button toggles the window: the press before these frames closed it, and the press after
    // them opens it again.
    frames();
    hub->onTeam(nullptr);
    // Waiting for another player first shows that the list is filled, so the missing 111 below
    // cannot be explained by an empty list.
    EXPECT_TRUE(until([&] { return listed("101"); }));
    frames(5);
    EXPECT_FALSE(listed("111"));
}

TEST_F(RosterTest, ARefusedSaleKeepsThePlayerAndSaysWhy) {
    ASSERT_TRUE(openTeam());
    tap(rowButton("101", "出售"));
    tap(accept());
    ASSERT_TRUE(arrived(msg::PlayerSalePlayer));
    EXPECT_TRUE(until([&] { return findText("阵容内的球员无法被出售") != nullptr; }));
    EXPECT_TRUE(listed("101"));
    // The row and its button must outlive the refusal, with the button enabled, so that the
    // manager can try again.
    ASSERT_TRUE(rowButton("101", "出售"));
    EXPECT_TRUE(dynamic_cast<engine::Control*>(rowButton("101", "出售"))->isEnabled());

    // Cancelled, nothing goes out.
    const std::size_t sales = server->count(msg::PlayerSalePlayer);
    tap(rowButton("111", "出售"));
    tap(findText("取 消"));
    // A request that must not happen cannot be waited for, so the test lets ten frames pass and
    // compares the counts.
    frames(10);
    EXPECT_EQ(server->count(msg::PlayerSalePlayer), sales);
    EXPECT_TRUE(listed("111"));
}

TEST_F(RosterTest, ABoughtSeatAddsOneAndStaysBought) {
    ASSERT_TRUE(openTeam());
    tap(findText("扩充席位"));
    tap(accept());
    ASSERT_TRUE(arrived(msg::ExtendAudience));
    EXPECT_EQ(server->received(msg::ExtendAudience).back().fields->text("count"), "1");
    EXPECT_TRUE(until([&] { return shownSeats() == "16"; }));
    // The label and the cached manager info are both raised from 15 to 16; a window opened later
    // would otherwise show the old number.
    EXPECT_EQ(game::StaticGameData::sharedInstance()->getManagerInfo()->text("seat"), "16");

    // From here the server answers a seat purchase with an error code and an empty body, so the
    // same taps as above now take the refusal path.
    server->reply(msg::ExtendAudience, "{}", 12001);
    tap(findText("扩充席位"));
    tap(accept());
    EXPECT_TRUE(until([&] { return findText("您的资金不足") != nullptr; }));
    frames(5);
    EXPECT_EQ(shownSeats(), "16") << "a refusal adds nothing";
}

TEST_F(RosterTest, TheDetailShowsThePlayerAndHisSkills) {
    ASSERT_TRUE(openTeam());
    tap(rowButton("103", "详情"));
    // The detail is a window of its own, and its page is fetched after it has appeared; the cast
    // then confirms which page it holds.
    ASSERT_TRUE(until([&] { return window("team_detail") != nullptr; }));
    frames(2);
    auto* detail = dynamic_cast<game::TeamDetailPanel*>(window("team_detail")->getPage());
    ASSERT_TRUE(detail);
    EXPECT_TRUE(findText("赵一鸣"));
    EXPECT_TRUE(containsText("内线投篮   82 / 95")) << "his value against the cache's limit";
    // Comprehensive against its maximum. For one of the club's own players the two differ, unlike
    // the 95/95 of the other club's player further down.
    EXPECT_TRUE(containsText("94/98"));

    tap(detail->getControlByName("skill2"));
    ASSERT_TRUE(until([&] { return findText("急停跳投") != nullptr; }));
    EXPECT_TRUE(findText("运球中急停出手，中投命中率提高15%。"));
    EXPECT_TRUE(findText("已激活"));
    // Confirming closes the skill's window, and its name must leave the scene with it.
    tap(findText("确定"));
    frames(5);
    EXPECT_FALSE(findText("急停跳投"));
}

TEST_F(RosterTest, AMissingSkillOpensNothing) {
    ASSERT_TRUE(openTeam());
    tap(rowButton("112", "详情"));
    ASSERT_TRUE(until([&] { return window("team_detail") != nullptr; }));
    auto* detail = window("team_detail")->getPage();
    // An open window is a child of the scene. The count is taken with the detail already open, so
    // an equal count afterwards means that the tap added no window.
    const std::size_t before = scene->children().size();
    tap(detail->getControlByName("skill1"));
    frames(5);
    EXPECT_EQ(scene->children().size(), before);
}

// Another club's player from a chat link: loaded by his own request, shown at his strength.
TEST_F(RosterTest, APlayerLinkInTheChatOpensHisDetail) {
    // The hub is enough here: the detail is built by hand, without the club window and its roster
    // behind it.
    ASSERT_TRUE(openHub());
    auto window = ui::Panel::create("team_detail");
    ASSERT_TRUE(window);
    auto* detail = dynamic_cast<game::TeamDetailPanel*>(window->getPage());
    ASSERT_TRUE(detail);
    // These settings come before show(), because the request that follows must already be the
    // single player command with the other club's ids.
    detail->setShowsOtherClub(true);
    detail->setPageDataCommand(msg::PlayerSingle);
    detail->setOtherParameters(
        support::textDictionary({{"managerId", "9004"}, {"playerId", "301"}}));
    window->show();
    ASSERT_TRUE(arrived(msg::PlayerSingle));
    EXPECT_EQ(server->received(msg::PlayerSingle).back().fields->text("playerId"), "301");
    // The name is not among the parameters, so seeing it means that the answer has arrived and
    // filled the page.
    ASSERT_TRUE(until([&] { return findText("林远川") != nullptr; }));
    EXPECT_TRUE(until([&] { return containsText("95/95"); }))
        << "his comprehensive is his maximum here: " << detail->getRootDict()->text("comprehensive")
        << " " << detail->getRootDict()->text("maxComprehensive");
}

// The jumps name the club window's tabs and land on them.
TEST_F(RosterTest, TheJumpsLandOnTheTabTheyName) {
    ASSERT_TRUE(openHub());
    for (int tab : {1, 2, 3}) {
        log.clear();
        // The tab is checked without running a frame, so openScreen has to return a window that
        // already stands on the tab it was asked for.
        auto* opened = dynamic_cast<game::TeamInfoPanel*>(game::openScreen("team_main", tab));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->getNumCurTab(), tab);
        opened->close(false);
        // The closed window gets its frames before the next round opens another one.
        frames();
    }
    // A guide number is not a tab index: 14 ends on tab 2, and 7 below on tab 3. The window is
    // closed between the two, so each jump has to open it and choose the tab itself.
    hub->missonGuide(14);
    frames();
    ASSERT_TRUE(team());
    EXPECT_EQ(team()->getNumCurTab(), 2) << "tab button 7, excitation";
    team()->close(false);
    frames();
    hub->missonGuide(7);
    frames();
    ASSERT_TRUE(team());
    EXPECT_EQ(team()->getNumCurTab(), 3) << "tab button 6, the training camp";
    // Back on the roster, the list the window holds fills it.
    team()->selectTab(0);
    // The window was opened on tab 3, so this is the roster's first showing in it, and its rows
    // have to come from data the window has already received.
    EXPECT_TRUE(until([&] { return listed("101"); }));
}

}  // namespace
}  // namespace roster_test
