// The manager-room list from the hub: its first list and the rooms kept for the next screen,
// paging through the server's pages and back, a refused page, the purchase of matches,
// entering and changing rooms, quick join and the coach rooms' lock.
#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "game/compete/rooms/ManagerRoomListPanel.h"
#include "game/compete/rooms/RoomsFixture.h"
#include "game/data/DataDmc.h"
#include "ui/page/TabPanel.h"
#include "ui/widgets/NumberPickerControl.h"

namespace compete_test {
namespace {

using game::RoomListPage;

TEST_F(RoomsTest, TheHubOpensTheNormalRoomsAndShowsNineOfTheFirstTwelve) {
    RoomListPage* page = openRooms();
    ASSERT_TRUE(page);
    const auto asked = lastBody(msg::MatchList);
    EXPECT_EQ(asked->text("roomType"), "1");
    EXPECT_EQ(asked->text("page"), "1");
    // Opening the list also asks whether an auto battle is running, which is how its progress page
    // can be found again.
    EXPECT_TRUE(arrived(msg::MatchRoomAutoInfo));
    EXPECT_EQ(shownRooms().size(), 9u);
    EXPECT_EQ(shownRooms().front(), "星火房1");
    // All twelve rooms are in the root dictionary under their place in the list, though nine cards
    // are drawn; the three others are also in leftRooms.
    EXPECT_TRUE(page->getRootDict()->dict("12"));
    EXPECT_EQ(rootText("leftCount"), "3");
    EXPECT_EQ(page->getRootDict()->array("leftRooms")->count(), 3u);
    EXPECT_EQ(rootText("realTotalPage"), "3");  // 30 rooms: four screens, three Next away
    EXPECT_EQ(rootText("buyLeftNum"), "22");
    // The level's picture name gets a leading "t" for a boss room: tlv2 against lv2 for an
    // ordinary room of the same level.
    EXPECT_EQ(page->getRootDict()->dict("5")->text("listRoomLevel"), "tlv2");  // a boss room
    EXPECT_EQ(page->getRootDict()->dict("1")->text("listRoomLevel"), "lv2");
    EXPECT_TRUE(findText("30级房间单场产出：经理经验125球员经验125 NPC球队随机掉落C级球星卡"));
    EXPECT_TRUE(findText("7/10"));
    auto* bar = dynamic_cast<engine::Node*>(page->getControlByName("spr_matchNums"));
    ASSERT_TRUE(bar);
    // A full bar has a scale of 20, so 7 of 10 matches give 20 * 7 / 10 = 14.
    EXPECT_FLOAT_EQ(bar->scaleX(), 14.0f);
    EXPECT_TRUE(named("auto1")->isVisible());  // the practice manager is at VIP 5
    shot("manager_main");
}

TEST_F(RoomsTest, NextShowsTheKeptRoomsThenThoseOfTheNextServerPageAndPreviousGoesBack) {
    ASSERT_TRUE(openRooms());
    tap(control(RoomListPage::kNextButton));
    // The second list request; the first was sent when the list opened. Three kept rooms are too
    // few for a screen, so Next has to ask.
    ASSERT_TRUE(arrived(msg::MatchList, 2));
    EXPECT_EQ(lastBody(msg::MatchList)->text("page"), "2");
    ASSERT_TRUE(until([&] { return rootText("page") == "2"; }));
    EXPECT_EQ(rootText("realPage"), "2");
    const std::vector<std::string> second = shownRooms();
    ASSERT_EQ(second.size(), 9u);
    EXPECT_EQ(second[0], "远航首领房10");  // rooms 10 to 12 were kept for this screen
    EXPECT_EQ(second[3], "铁壁房13");
    // Three kept rooms and the twelve of the second server page make fifteen; nine are shown and
    // six kept.
    EXPECT_EQ(rootText("leftCount"), "6");
    EXPECT_EQ(rootText("next"), "3");
    EXPECT_TRUE(control(RoomListPage::kNextButton)->isEnabled());

    // The screen is put back from what the page holds, so the result is checked right after the
    // tap, without waiting.
    tap(control(RoomListPage::kPreviousButton));
    EXPECT_EQ(rootText("realPage"), "1");
    EXPECT_EQ(shownRooms().front(), "星火房1");
    // On the first screen Previous does nothing but log.
    tap(control(RoomListPage::kPreviousButton));
    EXPECT_TRUE(logged("min page ! ! !"));
    EXPECT_EQ(server->count(msg::MatchList), 2u) << "Previous asks the server nothing";
}

TEST_F(RoomsTest, ARefusedPageLeavesTheScreenItsNumberAndTheButtonAsTheyWere) {
    ASSERT_TRUE(openRooms());
    // Set after the list has opened, so the refusal meets the request for the second page and not
    // the first list.
    server->reply(msg::MatchList, "{}", 1);
    tap(control(RoomListPage::kNextButton));
    ASSERT_TRUE(arrived(msg::MatchList, 2));
    // Next has to become usable again after the refusal, or the player could not retry.
    ASSERT_TRUE(until([&] { return control(RoomListPage::kNextButton)->isEnabled(); }));
    EXPECT_EQ(rootText("realPage"), "1");
    // The screen set aside for going back has to be dropped too; otherwise Previous would offer a
    // step that was never completed.
    EXPECT_FALSE(list()->getRootDict()->has("saveDict"));
    EXPECT_EQ(list()->getSavedPage(), 1);
    EXPECT_EQ(shownRooms().front(), "星火房1");
    EXPECT_TRUE(containing("系统繁忙"));

    // Forgetting the prepared refusal lets the usual answer through again. The retry has to ask
    // for page 2, not 3, as the refused request must not count.
    server->forget(msg::MatchList);
    tap(control(RoomListPage::kNextButton));
    ASSERT_TRUE(arrived(msg::MatchList, 3));
    EXPECT_EQ(lastBody(msg::MatchList)->text("page"), "2");
    ASSERT_TRUE(until([&] { return rootText("realPage") == "2"; }));
}

TEST_F(RoomsTest, ScreensCountTheServersRoomsAsStated) {
    struct Case {
        int rooms;
        const char* realTotalPage;
        const char* leftCount;
    };
    // The page shows the same figures as RoomListScreens: 27 rooms give 2, 28 give 3, nine give 0.
    // Five rooms sent leave 5 - 9 = -4, while exactly nine keep nothing, so leftCount is empty.
    for (const Case& c : {Case{27, "2", "-4"}, Case{28, "3", "-4"},
                          Case{2147483647, "238609294", "-4"}, Case{9, "0", ""}}) {
        SCOPED_TRACE(c.rooms);
        std::string rooms;
        // Nine rooms are sent for the total of nine and five for the others, so the rooms in the
        // answer and the stated total vary independently.
        for (int i = 0; i < (c.rooms == 9 ? 9 : 5); ++i)
            rooms += std::string(i ? "," : "") + R"({"roomId": )" + std::to_string(1001 + i) +
                     R"(, "roomName": "房)" + std::to_string(i + 1) + R"("})";
        // A full bar, however large the figures.
        const char* matches = c.rooms > 100 ? R"("matchNums": 2147483647, "matchNumsMax": 1)"
                                            : R"("matchNums": 10, "matchNumsMax": 10)";
        server->reply(msg::MatchList, std::string("{") + matches + R"(, "totalRoom": )" +
                                          std::to_string(c.rooms) + R"(, "rooms": [)" + rooms +
                                          "]}");
        ASSERT_TRUE(openRooms());
        EXPECT_EQ(rootText("realTotalPage"), c.realTotalPage);
        EXPECT_EQ(rootText("leftCount"), c.leftCount);
        // The scale stops at 20: 2147483647 matches of at most 1 must neither overflow nor stretch
        // the bar.
        EXPECT_FLOAT_EQ(list()->getControlByName("spr_matchNums")->scaleX(), 20.0f);
        hub->isPanelContainsWithName("manager_main");  // closes the list
        frames(2);
    }
    // The last case's answer still stands: nine rooms in all, so there is no second screen and
    // Next logs the limit.
    tap(hub->getControlByName("managermatch"));
    ASSERT_TRUE(until([] { return list() && list()->getRootDict(); }));
    tap(control(RoomListPage::kNextButton));
    EXPECT_TRUE(logged("max page ! ! !"));
}

TEST_F(RoomsTest, BuyingMatchesSendsTheCountTheCostPaysForAndRedrawsTheList) {
    ASSERT_TRUE(openRooms());
    // Leaves the first screen before buying, so that the return to it afterwards shows a real
    // reset.
    tap(control(RoomListPage::kNextButton));  // the redraw starts again from the first screen
    ASSERT_TRUE(until([&] { return rootText("page") == "2"; }));
    tap(findText("购买"));
    ASSERT_TRUE(until([&] { return findText("购买比赛次数"); }));
    EXPECT_EQ(rootText("leftBuyNums"), "3");  // min(10 - 7, 25 - 3)
    auto* picker = dynamic_cast<ui::NumberPickerControl*>(findFirst([](engine::Node* node) {
        return dynamic_cast<ui::NumberPickerControl*>(node) != nullptr;
    }));
    ASSERT_TRUE(picker);
    // The picker stops at what may be bought, so the player cannot choose more than the free
    // places or the day's remaining purchases allow.
    EXPECT_EQ(picker->getMaxValue(), 3);
    // Three taps bring the picker to its maximum of 3, the number the order must carry; 15 is the
    // price shown for it.
    tap(picker->getIncreaseButton());
    tap(picker->getIncreaseButton());
    tap(picker->getIncreaseButton());
    EXPECT_TRUE(findText("15"));
    shot("manager_lv3_buy");
    // Counted before confirming, because paging has already added a list request and the redraw
    // must be told apart from it.
    const std::size_t lists = server->count(msg::MatchList);
    tap(findText("确定"));
    ASSERT_TRUE(arrived(msg::ConsumeBuyMatchNum));
    EXPECT_EQ(lastBody(msg::ConsumeBuyMatchNum)->text("num"), "3");
    ASSERT_TRUE(arrived(msg::MatchList, lists + 1));
    EXPECT_EQ(lastBody(msg::MatchList)->text("page"), "1");
    // The seven matches left and the three bought fill the counter to 10/10.
    ASSERT_TRUE(until([&] { return findText("10/10"); }));
    EXPECT_EQ(rootText("realPage"), "1");
    EXPECT_EQ(shownRooms().front(), "星火房1");
    EXPECT_FALSE(findText("购买比赛次数"));
}

TEST_F(RoomsTest, CancellingThePurchaseClosesItsDialogAndBuysNothing) {
    ASSERT_TRUE(openRooms());
    tap(findText("购买"));
    ASSERT_TRUE(until([&] { return findText("购买比赛次数"); }));
    tap(findText("取消"));
    EXPECT_TRUE(until([&] { return !findText("购买比赛次数"); }));
    EXPECT_EQ(server->count(msg::ConsumeBuyMatchNum), 0u);
    // The dialog must leave nothing behind that keeps it from opening a second time.
    tap(findText("购买"));
    EXPECT_TRUE(until([&] { return findText("购买比赛次数"); })) << "and it opens again";

    tap(findText("取消"));
    ASSERT_TRUE(until([&] { return !findText("购买比赛次数"); }));

    // Over the coach rooms' lock, which takes the list's taps before the list's own: the
    // dialog's buttons still come first.
    tap(findText("教练房"));
    ASSERT_TRUE(until([&] { return findText("教练房尚未开放"); }));
    tap(findText("购买"));
    ASSERT_TRUE(until([&] { return findText("购买比赛次数"); }));
    tap(findText("取消"));
    EXPECT_TRUE(until([&] { return !findText("购买比赛次数"); }));
    EXPECT_EQ(server->count(msg::ConsumeBuyMatchNum), 0u);
}

TEST_F(RoomsTest, ACardEntersDirectlyOrAsksFirstWhenThePlayerIsInAnotherRoom) {
    ASSERT_TRUE(openRooms());
    // The first card's button. The player is in no room yet, so the request to enter goes out
    // without a question.
    tap(findText("进入"));
    ASSERT_TRUE(until([&] { return roomShown("manager_room"); }));
    EXPECT_EQ(lastBody(msg::MatchRoomInto)->text("roomId"), "1001");
    leaveRoomWindow();

    // The answer now names 1005 as the player's own room, though it is not among the two listed.
    // That is what shows the back button and makes other cards ask first.
    server->reply(msg::MatchList, R"({"roomId": 1005, "roomName": "惊雷首领房5", "totalRoom": 2,
        "rooms": [{"roomId": 1001, "roomName": "星火房1"}, {"roomId": 8002, "roomName": "首领房"}]})");
    list()->redraw();
    // The root dictionary is checked first, as it may be missing while the list is being rebuilt.
    ASSERT_TRUE(until([&] { return list()->getRootDict() && shownRooms().size() == 2; }));
    EXPECT_TRUE(control(RoomListPage::kBackButton)->isVisible());
    tap(findText("返回我的房间"));
    ASSERT_TRUE(until([&] { return roomShown("manager_room"); }));
    EXPECT_EQ(lastBody(msg::MatchRoomInto)->text("roomId"), "1005");
    leaveRoomWindow();
    // Picks the card by its place, since both cards carry a button with the same text. Place 2 is
    // room 8002, not the player's own.
    auto* second = dynamic_cast<game::ManagerRoomCard*>(findFirst([](engine::Node* node) {
        auto* card = dynamic_cast<game::ManagerRoomCard*>(node);
        return card && card->getPos() == "2";
    }));
    ASSERT_TRUE(second);
    tap(second->getCellContent()->getChildByTag(game::ManagerRoomCard::kEnterButton));
    ASSERT_TRUE(until([&] { return window("manager_lv3_changeroom") != nullptr; }));
    EXPECT_TRUE(containing("你正在「惊雷首领房5」中"));
    shot("manager_lv3_changeroom");
    tap(findText("确定"));
    // The old room has to be left before the new one is entered, so the leave message is awaited
    // ahead of the room.
    ASSERT_TRUE(arrived(msg::MatchRoomLeave));
    // Room 8002 opens in the layout manager_room2, where 1001 and 1005 used manager_room.
    ASSERT_TRUE(until([&] { return roomShown("manager_room2"); }));
    EXPECT_EQ(lastBody(msg::MatchRoomInto)->text("roomId"), "8002");
    EXPECT_FALSE(window("manager_lv3_changeroom"));
}

TEST_F(RoomsTest, QuickJoinAsksForTheTabsRoomsOrTheTutorialsAndStaysDisabled) {
    for (const int guide : {0, 1}) {
        SCOPED_TRACE(guide);
        // The guide flag is set before the list opens. With it, quick join asks for room type 3
        // whatever the tab; without it, for the tab's own type, 1.
        reports.guide = guide;
        ASSERT_TRUE(openRooms());
        const std::size_t joins = server->count(msg::MatchRoomIntoQuick);
        tap(named("join"));
        ASSERT_TRUE(arrived(msg::MatchRoomIntoQuick, joins + 1));
        EXPECT_EQ(lastBody(msg::MatchRoomIntoQuick)->text("roomType"), guide ? "3" : "1");
        // The button stays disabled after the request, so a second tap cannot ask for another room
        // while the first is on its way.
        EXPECT_FALSE(named("join")->isEnabled());
        ASSERT_TRUE(until([&] { return roomShown("manager_room"); }));
        // The server's answer names the room, and the client then enters it by the ordinary
        // request: 9001 for the guide, 1001 otherwise.
        EXPECT_EQ(lastBody(msg::MatchRoomInto)->text("roomId"), guide ? "9001" : "1001");
        leaveRoomWindow();
        // Closes the list so that the next round builds it afresh, with the join button enabled
        // again.
        hub->isPanelContainsWithName("manager_main");
        frames(2);
        log.clear();
    }
}

TEST_F(RoomsTest, TheCoachRoomsStayLockedForAManagerWhoIsNoSuperManager) {
    ASSERT_TRUE(openRooms());
    EXPECT_FALSE(list()->getChildByTag(RoomListPage::kCoachLock));
    // This local name hides the fixture's window() helper for the rest of the test.
    auto* window = dynamic_cast<ui::TabPanel*>(list()->parent());
    ASSERT_TRUE(window);
    window->selectTab(1);
    // Changing tabs replaces the list page, so list() has to be looked up again and its data
    // awaited before the checks.
    ASSERT_TRUE(until([] { return list() && list()->getRootDict(); }));
    EXPECT_EQ(lastBody(msg::MatchList)->text("roomType"), "2");
    // The rooms are still asked for, with type 2; the lock lies over the list, and the paging
    // button is hidden with it.
    EXPECT_TRUE(list()->getChildByTag(RoomListPage::kCoachLock));
    EXPECT_FALSE(control(RoomListPage::kNextButton)->isVisible());
    EXPECT_TRUE(findText("教练房尚未开放"));
    shot("manager_coach_locked");
}

TEST_F(RoomsTest, TheAutoBattleButtonShowsFromVipLevelTwo) {
    ASSERT_TRUE(openRooms());
    for (const auto& [vip, shown] : {std::pair{1, false}, {2, true}}) {
        SCOPED_TRACE(vip);
        engine::Dictionary* role = game::DataDmc::curDataDmc()->getRoleInfo();
        ASSERT_TRUE(role);
        // The level is changed in the shared role data and the page filled again from the
        // dictionary it already has, so no server answer is involved. Level 1 hides the button and
        // level 2 shows it, which pins the limit from both sides.
        role->setInt("vipLevel", vip);
        list()->loadPageData(list()->getRootDict());
        EXPECT_EQ(named("auto1")->isVisible(), shown);
    }
}

}  // namespace
}  // namespace compete_test
