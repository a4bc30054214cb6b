// The manager-room auto battle from the room list: the set-up page's count and the time it
// needs, the start, the progress page's countdown and its questions at each match's end,
// stopping, collecting, and how the progress page and the list close each other.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/compete/rooms/ManagerAutoBattlePanel.h"
#include "game/compete/rooms/ManagerAutoInfoPanel.h"
#include "game/compete/rooms/RoomsFixture.h"
#include "ui/page/TabPanel.h"
#include "ui/widgets/TextField.h"

namespace compete_test {
namespace {

using game::ManagerAutoBattlePanel;
using game::ManagerAutoInfoPanel;

// Drives the set-up page and the progress page through the room list. Two times are at work: the
// frozen wall clock, which a test moves by hand, and the frame time given to stepFrame, which runs
// the page's countdown.
class AutoBattleTest : public RoomsTest {
  protected:
    void SetUp() override {
        RoomsTest::SetUp();
        // A standing clock keeps the time left at exactly 2100 s when a battle of seven matches
        // starts, however long the test itself takes.
        engine::testclock::freeze(engine::WallTime(std::chrono::seconds(1767000000)));
    }
    // Goes by way of the room list and returns null if that does not open. The wait includes the
    // root dictionary, which the tests read at once.
    ManagerAutoInfoPanel* openSetUp() {
        if (!openRooms()) return nullptr;
        tap(named("auto1"));
        EXPECT_TRUE(until([&] { return setUp() && setUp()->getRootDict(); }));
        return setUp();
    }
    // The set-up page, not gtest's SetUp() above, from which it differs by one capital letter.
    // Null once the page has closed.
    ManagerAutoInfoPanel* setUp() const {
        return dynamic_cast<ManagerAutoInfoPanel*>(page("manager_lv3_autobattle1"));
    }
    // Read from the panel's own record of the current instance, not from the window tree. Being
    // static, it can be called in lambdas that capture nothing.
    static ManagerAutoBattlePanel* progress() {
        return ManagerAutoBattlePanel::curManagerAutoBattlePanel();
    }
    // Null when the page or its count field is missing, so a test can assert on the box before
    // typing into it.
    engine::EditBox* countBox() const {
        auto* field = setUp() ? setUp()->controlNamed<ui::TextField>("count") : nullptr;
        return field ? field->getEditBox() : nullptr;
    }
    // Begins an auto battle of every match the manager has.
    void begin() {
        // A failed ASSERT in here leaves begin() but not the test that called it. The waits end
        // when the progress page has its data, so callers may use progress() straight away.
        ASSERT_TRUE(openSetUp());
        tap(findText("最多"));
        tap(findText("开始挂机"));
        ASSERT_TRUE(arrived(msg::MatchRoomAutoStart));
        ASSERT_TRUE(until([] { return progress() && progress()->getRootDict(); }));
    }
};

TEST_F(AutoBattleTest, MaxAndBeginStartTheBattleAndItsCountdown) {
    ASSERT_TRUE(openSetUp());
    EXPECT_EQ(setUp()->getMaxCount(), 7);
    EXPECT_TRUE(findText("30级房间单场产出"));
    EXPECT_TRUE(findText("初级训练卡"));
    EXPECT_TRUE(findText("C级球星卡"));
    tap(findText("最多"));
    EXPECT_EQ(countBox()->text(), "7");
    // A match takes 300 s, so seven need 7 * 300 = 2100 s, shown as 00:35:00.
    EXPECT_EQ(setUp()->getRootDict()->text("needTime"), "2100");
    EXPECT_TRUE(findText("00:35:00"));
    shot("manager_lv3_autobattle1");
    tap(findText("开始挂机"));
    ASSERT_TRUE(arrived(msg::MatchRoomAutoStart));
    EXPECT_EQ(lastBody(msg::MatchRoomAutoStart)->text("matchNums"), "7");
    ASSERT_TRUE(until([] { return progress() && progress()->getRootDict(); }));
    // The progress page replaces the set-up page; it starts from the same seven matches and 2100
    // s.
    EXPECT_FALSE(setUp());
    EXPECT_EQ(progress()->getRootDict()->text("leftNums"), "7");
    EXPECT_EQ(progress()->getRootDict()->text("leftTime"), "2100");
    EXPECT_TRUE(findText("00:35:00"));
    shot("manager_lv3_autobattle2");
}

TEST_F(AutoBattleTest, TheCountTakesDigitsOnlyAndAtMostTheMatchesLeft) {
    ASSERT_TRUE(openSetUp());
    engine::EditBox* box = countBox();
    ASSERT_TRUE(box);
    const std::size_t starts = server->count(msg::MatchRoomAutoStart);
    // Called directly, so that onBegin itself has to turn the empty count away, whatever state the
    // button is in.
    setUp()->onBegin(nullptr);
    frames(5);
    EXPECT_EQ(server->count(msg::MatchRoomAutoStart), starts) << "an empty count sends nothing";
    // Letters go wherever they stand, and so does the Arabic-Indic digit, which is a digit but not
    // an ASCII one and takes several bytes in UTF-8. The 12 left over exceeds the seven matches
    // and is still allowed while typing.
    for (const auto& [typed, kept] : {std::pair{"3a", "3"}, {"a3", "3"}, {"1٣2", "12"}}) {
        setUp()->editBoxTextChanged(box, typed);
        EXPECT_EQ(box->text(), kept) << typed;
    }
    box->setText("12");
    // The limit applies when the input ends: 12 becomes 7, and the time needed follows from the
    // corrected count, 7 * 300 = 2100.
    setUp()->editBoxReturn(box);
    EXPECT_EQ(box->text(), "7");
    EXPECT_EQ(setUp()->getRootDict()->text("needTime"), "2100");
    auto* beginButton =
        dynamic_cast<engine::Control*>(setUp()->getChildByTag(ManagerAutoInfoPanel::kBeginButton));
    ASSERT_TRUE(beginButton);
    EXPECT_TRUE(beginButton->isEnabled());
}

TEST_F(AutoBattleTest, TheProgressPageAsksAgainWhenTheCurrentMatchEnds) {
    // The wait is what remains of the current 300 s match: 901 leaves 1, while 900 is a match just
    // beginning and gives the full 300. From 300 down it is the last match and the answer is 0,
    // meaning no question of its own, since the countdown's end asks. Zero and negative times give
    // 0 too.
    for (const auto& [left, wait] : {std::pair{901LL, 1},
                                     {900LL, 300},
                                     {601LL, 1},
                                     {301LL, 1},
                                     {300LL, 0},
                                     {1LL, 0},
                                     {0LL, 0},
                                     {-5LL, 0}}) {
        EXPECT_EQ(game::secondsToAskAgain(left), wait) << left;
    }
    begin();
    const std::size_t asked = server->count(msg::MatchRoomAutoInfo);
    // One frame of 299 s stays within the first match. The two seconds that follow bring the total
    // past 300 and set off the question.
    engine::Director::instance().stepFrame(299);
    frames(3);
    EXPECT_EQ(server->count(msg::MatchRoomAutoInfo), asked) << "2100 s left: the next in 300 s";
    engine::Director::instance().stepFrame(2);
    ASSERT_TRUE(arrived(msg::MatchRoomAutoInfo, asked + 1));
}

TEST_F(AutoBattleTest, TheLastMatchAsksAgainWhenTheCountdownEnds) {
    ASSERT_TRUE(openSetUp());
    // One match is 300 s, the case where secondsToAskAgain gives 0, so the question has to come
    // from the countdown reaching its end.
    countBox()->setText("1");
    setUp()->editBoxReturn(countBox());
    tap(findText("开始挂机"));
    ASSERT_TRUE(until([] { return progress() && progress()->getRootDict(); }));
    EXPECT_TRUE(findText("00:05:00"));
    const std::size_t asked = server->count(msg::MatchRoomAutoInfo);
    // One-second frames take the countdown to a second before its end, where nothing may have been
    // asked; three more carry it past zero.
    for (int second = 0; second < 299; ++second) engine::Director::instance().stepFrame(1);
    frames(3);
    EXPECT_EQ(server->count(msg::MatchRoomAutoInfo), asked) << "no question within the match";
    for (int second = 0; second < 3; ++second) engine::Director::instance().stepFrame(1);
    ASSERT_TRUE(arrived(msg::MatchRoomAutoInfo, asked + 1));
}

TEST_F(AutoBattleTest, StoppingWithEarningsShowsThemAndCollectingClosesWithAToast) {
    begin();
    // 601 s is just past the end of the second match, 2 * 300, so there are earnings to show when
    // the battle is stopped. The wall clock moves here, not the frame time.
    engine::testclock::advance(std::chrono::seconds(601));
    tap(findText("停止挂机"));
    ASSERT_TRUE(arrived(msg::MatchRoomAutoEnd));
    // Stopping keeps the page open when there is a reward; it has to be collected before the page
    // closes.
    ASSERT_TRUE(until([] { return progress()->getRootDict()->text("rewardExp") == "126"; }));
    EXPECT_TRUE(findText("+126"));
    tap(findText("领取奖励"));
    ASSERT_TRUE(arrived(msg::MatchRoomAutoGetReward));
    ASSERT_TRUE(until([&] { return containing("获得经理经验126和球员经验126"); }));
    ASSERT_TRUE(until([] { return progress() == nullptr; }));
    // The list is built again for the battle's outcome, and stays open.
    ASSERT_TRUE(until([] { return list() && list()->getRootDict(); }));
    EXPECT_TRUE(window("manager_main"));
}

TEST_F(AutoBattleTest, StoppingWithNothingEarnedClosesThePageAndRedrawsTheList) {
    begin();
    // The clock has not moved since the start, so no match has ended and there is nothing to
    // collect. The count is taken before stopping, so that the redraw's request can be told from
    // the list's first one.
    const std::size_t lists = server->count(msg::MatchList);
    tap(findText("停止挂机"));
    ASSERT_TRUE(arrived(msg::MatchRoomAutoEnd));
    ASSERT_TRUE(until([] { return progress() == nullptr; }));
    ASSERT_TRUE(arrived(msg::MatchList, lists + 1));
    EXPECT_EQ(lastBody(msg::MatchList)->text("page"), "1");
    EXPECT_TRUE(window("manager_main"));
}

TEST_F(AutoBattleTest, ARunningBattleReopensItsProgressAndGoesWhenTheListCloses) {
    begin();
    // The close button belongs to the window around the page, hence the step to the parent.
    tap(progress()->parent()->getChildByTag(ui::kCloseButtonTag));
    // Closed with rewards still to fetch, the progress page takes the list with it.
    ASSERT_TRUE(until([] { return progress() == nullptr && list() == nullptr; }));
    EXPECT_FALSE(window("manager_main"));

    // Closing the pages did not stop the battle: opening the list again brings the progress page
    // back without another start.
    ASSERT_TRUE(openRooms());
    ASSERT_TRUE(until([] { return progress() != nullptr; }));  // the battle still runs
    // Despite its name this call closes the named panel, and the progress page has to go with its
    // list.
    hub->isPanelContainsWithName("manager_main");
    ASSERT_TRUE(until([] { return progress() == nullptr && list() == nullptr; }));
    // Time for a rebuild to show itself, as the progress page's closing redraws the list in other
    // cases.
    frames(5);
    EXPECT_FALSE(window("manager_main")) << "the list is not rebuilt as it goes";
}

TEST_F(AutoBattleTest, AnotherTabLetsTheProgressGoAndItsListFindsTheBattleAgain) {
    begin();
    // The weak reference follows this one panel. progress() could not show that it went, because
    // it soon returns the new panel made for the other tab.
    const engine::WeakRef<ManagerAutoBattlePanel> first(progress());
    const std::size_t collected = server->count(msg::MatchRoomAutoGetReward);
    auto* tabs = dynamic_cast<ui::TabPanel*>(list()->parent());
    ASSERT_TRUE(tabs);
    tabs->selectTab(1);
    ASSERT_TRUE(until([&] { return !first; })) << "the progress went with the list page";
    EXPECT_TRUE(window("manager_main")) << "and the list stays";
    ASSERT_TRUE(until([] { return progress() && progress()->getRootDict(); }))
        << "the coach rooms' list asks for the battle, which still runs";
    // Letting the page go by changing tabs must not collect the reward, as the battle goes on.
    EXPECT_EQ(server->count(msg::MatchRoomAutoGetReward), collected);
}

TEST_F(AutoBattleTest, ARefusedStartShowsItsReason) {
    ASSERT_TRUE(openSetUp());
    // The refusal is set after the set-up page has loaded and before the start is sent. The page
    // has to stay open with no progress page made, so the player can read the reason.
    server->reply(msg::MatchRoomAutoStart, "{}", 11042);
    tap(findText("最多"));
    tap(findText("开始挂机"));
    ASSERT_TRUE(until([&] { return containing("名人堂2级及以上的玩家才可以使用经理赛挂机"); }));
    EXPECT_TRUE(setUp());
    EXPECT_FALSE(progress());
}

}  // namespace
}  // namespace compete_test
