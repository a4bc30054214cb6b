// The room list's screens alone: nine rooms a screen cut from server pages of any length, the
// rooms kept for the next screen, the last screen as the server counts it, going back, and a
// refused page.
#include "game/compete/rooms/RoomListScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace compete_test {
namespace {

using engine::Dictionary;
using engine::Ref;
using game::RoomListScreens;
using Next = RoomListScreens::Next;

// A server page of rooms numbered from `first`.
Ref<Dictionary> page(int number, int first, int count, int totalRooms) {
    // Ids are 1000 plus the room's number: first 13 and count 9 give 1013 to 1021. totalRooms is
    // the server's whole count and need not match the rooms in this page.
    auto list = Dictionary::create();
    auto rooms = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        auto room = Dictionary::create();
        room->setInt("roomId", 1000 + first + i);
        rooms->add(room);
    }
    list->set("rooms", rooms);
    list->setInt("page", number);
    list->setInt("totalRoom", totalRooms);
    return list;
}

// Takes the 1000 off again, so expectations can name rooms by number, in the order they are held.
std::vector<int> ids(const engine::Array& rooms) {
    std::vector<int> shown;
    for (const Dictionary& room : engine::dictionariesOf(&rooms))
        shown.push_back(room.intValue("roomId") - 1000);
    return shown;
}

TEST(RoomListScreens, TheLastScreenAndTheKeptRoomsOfAFirstList) {
    struct Case {
        int rooms, total, lastScreen, keptCount;
        bool keeps;
        std::size_t kept;
    };
    // The last screen is (total - 1) / 9, the number of steps Next can take: 27 rooms give 2, 28
    // give 3, 9 give 0. Rounding up by adding 8 first would overflow an int at 2147483647. The
    // kept count is the page's rooms less nine and may be negative: five rooms give -4 with an
    // empty kept list, and keeps() is false just at zero.
    for (const Case& c :
         {Case{12, 30, 3, 3, true, 3}, Case{5, 27, 2, -4, true, 0}, Case{5, 28, 3, -4, true, 0},
          Case{9, 9, 0, 0, false, 0}, Case{9, 2147483647, 238609294, 0, false, 0}}) {
        SCOPED_TRACE(c.rooms);
        RoomListScreens screens;
        screens.takeFirst(page(1, 1, c.rooms, c.total));
        EXPECT_EQ(screens.screen(), 1);
        EXPECT_EQ(screens.lastScreen(), c.lastScreen);
        EXPECT_EQ(screens.shown().count(), static_cast<std::size_t>(c.rooms))
            << "a first list shows every room of its page";
        EXPECT_EQ(screens.keeps(), c.keeps);
        EXPECT_EQ(screens.keptCount(), c.keptCount);
        EXPECT_EQ(screens.kept().count(), c.kept);
        EXPECT_EQ(screens.nextPage(), 2);
        EXPECT_EQ(screens.previousPage(), 0);
    }
    // A total of nine makes the last screen 0, so Next is refused and the screen number must not
    // move.
    RoomListScreens single;
    single.takeFirst(page(1, 1, 9, 9));
    EXPECT_EQ(single.next(), Next::AtTheEnd) << "nine rooms: no second screen";
    EXPECT_EQ(single.screen(), 1);
}

TEST(RoomListScreens, NextShowsTheKeptRoomsThenThoseOfTheNextPageAndPreviousGoesBack) {
    RoomListScreens screens;
    // Twenty rooms leave eleven beyond the first screen, numbers 10 to 20, which is more than a
    // full screen.
    screens.takeFirst(page(1, 1, 20, 60));
    EXPECT_EQ(ids(screens.kept()).front(), 10);

    ASSERT_EQ(screens.next(), Next::Shown) << "eleven kept: a screen of them without asking";
    EXPECT_EQ(ids(screens.shown()), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(screens.keptCount(), 2);
    EXPECT_EQ(screens.screen(), 2);

    // Two kept rooms cannot fill a screen, so the server is needed. It is asked for page 2
    // although screen 3 comes next: screens and server pages are counted apart.
    ASSERT_EQ(screens.next(), Next::Ask);
    EXPECT_EQ(screens.askedPage(), 2);
    // Kept rooms go first: 19 and 20 with 21 to 32 make fourteen, of which nine are shown and 28
    // to 32 stay for later.
    screens.takePage(page(2, 21, 12, 60));
    EXPECT_EQ(ids(screens.shown()), (std::vector<int>{19, 20, 21, 22, 23, 24, 25, 26, 27}));
    EXPECT_EQ(ids(screens.kept()), (std::vector<int>{28, 29, 30, 31, 32}));
    EXPECT_EQ(screens.keptCount(), 5);
    EXPECT_EQ(screens.screen(), 3);
    EXPECT_EQ(screens.nextPage(), 3);
    EXPECT_EQ(screens.previousPage(), 1);

    // A page that makes exactly one screen with the kept rooms keeps nothing.
    ASSERT_EQ(screens.next(), Next::Ask);
    // Five kept and four new, 33 to 36, make nine.
    screens.takePage(page(3, 33, 4, 60));
    EXPECT_FALSE(screens.keeps());
    EXPECT_EQ(screens.keptCount(), 0);
    EXPECT_EQ(screens.screen(), 4);

    // Each step back restores a screen seen before, without asking for a page.
    for (const int back : {3, 2, 1}) {
        ASSERT_TRUE(screens.previous());
        EXPECT_EQ(screens.screen(), back);
    }
    EXPECT_EQ(ids(screens.shown()).front(), 1);
    EXPECT_FALSE(screens.previous()) << "the first screen";
    // The kept rooms come back with their screen: the eleven of the first list are there again, so
    // Next needs no server page, just as the first time.
    ASSERT_EQ(screens.next(), Next::Shown) << "the first screen's kept rooms again";
    EXPECT_EQ(ids(screens.shown()).front(), 10);
}

TEST(RoomListScreens, ARefusedPageLeavesTheScreenAsItWas) {
    RoomListScreens screens;
    screens.takeFirst(page(1, 1, 12, 30));
    // The screen number moves on as soon as the page is asked for, so a refusal has to take it
    // back.
    ASSERT_EQ(screens.next(), Next::Ask);
    EXPECT_EQ(screens.screen(), 2);
    screens.pageFailed();
    EXPECT_EQ(screens.screen(), 1);
    EXPECT_EQ(screens.askedPage(), 1);
    EXPECT_EQ(ids(screens.kept()), (std::vector<int>{10, 11, 12}));
    // The unanswered step must not stay behind as a screen to return to.
    EXPECT_FALSE(screens.previous()) << "nothing to go back to";
    screens.pageFailed();
    EXPECT_EQ(screens.screen(), 1) << "only an awaited page is put back";

    // The same page can be asked for again. Three kept rooms and nine new ones make twelve: 10 to
    // 18 are shown, 19 to 21 kept.
    ASSERT_EQ(screens.next(), Next::Ask);
    screens.takePage(page(2, 13, 9, 30));
    EXPECT_EQ(ids(screens.shown()), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(screens.keptCount(), 3);
}

}  // namespace
}  // namespace compete_test
