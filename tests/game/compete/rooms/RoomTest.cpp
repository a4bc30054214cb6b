// Inside a manager room, entered from the room list: the rows of teams and bosses and the
// frame on the opponent to fight, a fight played on the score bar and its notice, quick
// fights, finishing all, leaving, the poll, and the refusals that keep or close the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/compete/rooms/RoomTeamInfoCard.h"
#include "game/compete/rooms/RoomsFixture.h"
#include "game/data/DataDmc.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/match_room.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SubPage.h"
#include "ui/widgets/TimerLabel.h"

namespace compete_test {
namespace {

using game::ManagerRoomInfoPanel;
using game::RoomTeamInfoCard;

// Six beaten teams, the seventh to fight, four bosses without a status. Tests change this text by
// searching it, so the spacing counts: "roomProcess": 6 is replaced as 16 characters and "status":
// 2 as 11. A pattern that is no longer found makes replace throw std::out_of_range.
constexpr const char* kStageSix = R"({"roomId": 1001, "roomProcess": 6, "matchEndTime": -1,
    "roomName": "星火房1", "roomLevel": 2, "roomManagerNum": 1, "roomManagerNumMax": 5,
    "matchNums": 6, "matchNumsMax": 10, "rewardMoney": 30000,
    "roomManagers": [{"managerName": "练习经理", "successed": 6, "failed": 0}],
    "roomTeams": [{"teamId": 20001, "status": 2}, {"teamId": 20002, "status": 2},
                  {"teamId": 20003, "status": 2}, {"teamId": 20004, "status": 2},
                  {"teamId": 20005, "status": 2}, {"teamId": 20006, "status": 2},
                  {"teamId": 20007, "status": 1}],
    "roomBosses": [{"teamId": 20008}, {"teamId": 20009}, {"teamId": 20010}, {"teamId": 20011}]})";

// Helpers for a room already entered. Most of them go through room(), which is null once the
// window is closed, so a test asserts enterRoom() before it uses them.
class RoomTest : public RoomsTest {
  protected:
    // The clock is frozen so that times counted against it, such as the 600 seconds to the next
    // match, come out exact. RoomsTest::TearDown releases it again.
    void SetUp() override {
        RoomsTest::SetUp();
        engine::testclock::freeze(engine::WallTime(std::chrono::seconds(1767000000)));
    }
    // From the hub: the rooms, then the first room's card.
    ManagerRoomInfoPanel* enterRoom() {
        // gtest's ASSERT macros need a void function, so a failed step here returns null or is
        // only noted by EXPECT, and the caller's ASSERT_TRUE on the result is what stops the test.
        if (!openRooms()) return nullptr;
        tap(findText("进入"));
        EXPECT_TRUE(until([&] { return roomShown("manager_room"); }));
        return room();
    }
    // Needs an open room: room() is used without a null check, here and in roomButton and
    // scoreBar.
    engine::Node* bar(std::string_view name) const { return room()->getControlByName(name); }
    engine::Control* roomButton(std::string_view name) const {
        return room()->controlNamed<engine::Control>(name);
    }
    // Slots count from 0 within each row, so the first boss is slot 0 of "elitebar" although it
    // stands at stage 7. Only direct children of the row are searched; a missing row or card gives
    // null.
    RoomTeamInfoCard* card(std::string_view row, int slot) const {
        engine::Node* holder = bar(row);
        if (!holder) return nullptr;
        for (const auto& child : holder->children())
            if (auto* found = dynamic_cast<RoomTeamInfoCard*>(child.get());
                found && found->slot() == slot)
                return found;
        return nullptr;
    }
    // Where the frame stands when it marks that card of the bar.
    engine::Vec2 spotOf(std::string_view row, int slot) const {
        // A card's position is relative to its row and the frame's to the room, so the row's own
        // offset is added. The card must exist, since the result of card() is used unchecked.
        const RoomTeamInfoCard* shown = card(row, slot);
        const engine::Vec2 at = shown->position(), holder = bar(row)->position();
        return {at.x + holder.x, at.y + holder.y};
    }
    // Time passes as the player watches: the clocks move with the frames.
    void live(double seconds) {
        // A quarter is exact in binary, so the sum does not drift: live(1) makes exactly four
        // steps.
        for (double passed = 0; passed < seconds; passed += kLiveStep) liveStep();
    }
    // The clock is moved before the frame, so whatever the frame compares with the time already
    // sees the new moment. The 250 milliseconds and kLiveStep are the same span and have to change
    // together, or the labels and the clock drift apart.
    void liveStep() {
        engine::testclock::advance(std::chrono::milliseconds(250));
        engine::Director::instance().stepFrame(static_cast<float>(kLiveStep));
        // Real time, unlike the two lines above: the frozen clock does not give the threads that
        // carry answers a chance to run.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the answers' way
    }
    static constexpr double kLiveStep = 0.25;
    // Watches the match on the score bar to its end.
    void playToTheEnd() {
        // At most 400 steps of a quarter second, 100 seconds of match, so a match that does not
        // stop ends the loop instead of hanging the run. The checks after the call then have to
        // notice it.
        for (int step = 0; step < 400 && scoreBar()->getIsPlay(); ++step) liveStep();
        frames(2);
    }
    // The room's windows of that layout open on the scene.
    std::size_t windowsOf(std::string_view layout) const {
        // A count and not a lookup, because window() hands back a single panel and a second notice
        // lying over the first would go unnoticed.
        std::size_t count = 0;
        for (const auto& child : scene->children())
            if (auto* panel = dynamic_cast<ui::Panel*>(child.get());
                panel && panel->getPanelName() == layout)
                ++count;
        return count;
    }
    // A fight turns the buttons off and its end turns them on, so this is true only when all three
    // are back.
    bool roomButtonsOn() const {
        return roomButton("btn_fight")->isEnabled() && roomButton("btn_fight_quick")->isEnabled() &&
               roomButton("btn_leave")->isEnabled();
    }
    // A fight's report of so many quarters of so many steps, begun at that server time, as
    // the server pushes it, and the fight's win after it.
    void pushMatch(long long began, int quarters, int steps) {
        // The time stamp is what the room later compares with the server's clock to decide whether
        // a reopened window joins the match, so callers give it relative to serverTime().
        std::string report = R"({"info": {"opponentId": 20001, "timestamp": )" +
                             std::to_string(began) + R"(}, "Report": [)";
        for (int q = 0; q < quarters; ++q) {
            report += R"({"data": [)";
            // "A" goes on counting across the quarters: with 2 quarters of 11 steps it runs 0 to
            // 10 and then 11 to 21.
            for (int k = 0; k < steps; ++k)
                report += (k ? ", " : "") + std::string(R"({"T": 600, "A": )") +
                          std::to_string(q * steps + k) + R"(, "B": 1})";
            report += "]}, ";
        }
        // Each quarter was written with a comma after it; the empty object takes the place after
        // the last comma and keeps the list valid JSON.
        report += "{}]}";
        std::string quoted;
        // The report travels as a string inside another JSON object, so each of its quotes needs a
        // backslash, or the outer text would end at the first one.
        for (const char c : report) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
        server->push(msg::BattleReport, R"({"reportType": 200, "report": ")" + quoted + R"("})");
        server->push(msg::PushMatchRoomFightReward,
                     R"({"teamId": 20001, "success": 1, "rewardExp": 125})");
    }
    game::match::ManagerMatchPanel* scoreBar() const {
        return room()->controlNamed<game::match::ManagerMatchPanel>("scorebar");
    }
};

// Checks the practice server's room at stage 0, before anything in it is beaten.
TEST_F(RoomTest, EnteringShowsTheTeamsWithTheirClubsAndFramesTheCurrentOne) {
    ASSERT_TRUE(enterRoom());
    EXPECT_EQ(lastBody(msg::MatchRoomInto)->text("roomId"), "1001");
    EXPECT_TRUE(bar("normalbar")->isVisible());
    EXPECT_FALSE(bar("elitebar")->isVisible());
    EXPECT_FALSE(bar("scorebar")->isVisible());
    EXPECT_TRUE(findText("东湖青鲨"));
    EXPECT_TRUE(findText("海湾旋风"));
    EXPECT_TRUE(findText("Lv.20"));
    // Two tickets for each opponent left: 7 teams and 4 bosses make 11, so 22.
    EXPECT_EQ(room()->getRootDict()->text("allFightTickNeed"), "22");
    EXPECT_EQ(room()->getRootDict()->text("matchRecoveTime"), "600");  // against the device clock
    EXPECT_TRUE(findText("全部完成需 22 球券"));
    EXPECT_TRUE(findText("林海"));
    ASSERT_TRUE(room()->getSelectFrame());
    EXPECT_EQ(room()->getProcess(), 0);
    // The frame is placed in the room's coordinates and the card in its row's, hence the
    // comparison through spotOf.
    EXPECT_EQ(room()->getSelectFrame()->position(), spotOf("normalbar", 0));
    EXPECT_FLOAT_EQ(room()->getSelectFrame()->scale(), 0.9f);
    shot("manager_room");
}

// One open room is fed a different answer for each stage and refreshed, so this also covers the
// way back from the boss row to the team row.
TEST_F(RoomTest, TheStageChoosesTheRowTheFrameAndTheTicketsStillNeeded) {
    ASSERT_TRUE(enterRoom());
    struct Case {
        int stage;
        bool teams;
        int process;
        const char* tickets;
    };
    // Stages 0 to 6 are the teams and 7 to 10 the bosses. The tickets are twice the opponents
    // left, the current one included: (11 - 6) * 2 = 10, (11 - 7) * 2 = 8, (11 - 10) * 2 = 2 and
    // 11 * 2 = 22.
    for (const Case& c : {Case{6, true, 6, "10"}, Case{7, false, 7, "8"}, Case{10, false, 10, "2"},
                          Case{0, true, 0, "22"}}) {
        SCOPED_TRACE(c.stage);
        std::string room6 = kStageSix;
        room6.replace(room6.find("\"roomProcess\": 6"), 16,
                      "\"roomProcess\": " + std::to_string(c.stage));
        // The boss of the stage is the one to fight; the teams before the seventh are beaten.
        if (c.stage >= 7) {
            // Ids run on from 20001 through both rows, so stage 7 is 20008 and stage 10 is 20011.
            const std::string boss = "{\"teamId\": " + std::to_string(20001 + c.stage) + "}";
            room6.replace(room6.find(boss), boss.size(),
                          "{\"teamId\": " + std::to_string(20001 + c.stage) + ", \"status\": 4}");
        }
        // find stops at the first match, which is team 20001, so the first team becomes the one to
        // fight while the others keep their status.
        if (c.stage == 0) room6.replace(room6.find("\"status\": 2"), 11, "\"status\": 1");
        // The answer has to be in place before updatePanel asks for the room.
        server->reply(msg::MatchRoomInto, room6);
        room()->updatePanel();
        // Waiting for the stage is enough to know that the new answer has landed, because no case
        // has the same stage as the one before it. Two equal stages in a row would let the wait
        // pass on the old data.
        ASSERT_TRUE(until(
            [&] { return room()->getRootDict()->text("roomProcess") == std::to_string(c.stage); }));
        EXPECT_EQ(bar("normalbar")->isVisible(), c.teams);
        EXPECT_EQ(bar("elitebar")->isVisible(), !c.teams);
        EXPECT_EQ(room()->getProcess(), c.process);
        EXPECT_EQ(room()->getRootDict()->text("allFightTickNeed"), c.tickets);
        // The frame hangs by its middle on a team card and by its corner on a boss card, so the
        // anchor has to change along with the position when the row changes.
        const engine::Vec2 anchor = room()->getSelectFrame()->anchorPoint();
        const engine::Vec2 expected = c.teams ? engine::Vec2{0.5f, 0.5f} : engine::Vec2{0, 0};
        EXPECT_EQ(anchor, expected);
        // The process counts through both rows while slots restart in each: process 10 is boss
        // slot 3, the last one.
        const int slot = c.teams ? c.process : c.process - 7;
        EXPECT_EQ(room()->getSelectFrame()->position(),
                  spotOf(c.teams ? "normalbar" : "elitebar", slot));
        if (c.stage == 7) shot("manager_room_bosses");
    }
    // A room without an end time shows 600 seconds standing still.
    EXPECT_EQ(room()->getRootDict()->text("matchEndTime"), "600");
    // Two things are checked: the text stands at 10:00, and the label is not counting. A label
    // that ticked from 600 would in time report the end of a room that has none.
    auto* endTime = room()->controlNamed<ui::TimerLabel>("endTime");
    ASSERT_TRUE(endTime);
    EXPECT_FALSE(endTime->isTicking());
    EXPECT_TRUE(findText("10:00"));
}

// A damaged stage counts as the room's first or its end: the tickets for the rest of the room
// are all or none, never a wrapped-around number.
TEST_F(RoomTest, AStageOutsideTheRoomCountsAsItsFirstOrItsEnd) {
    ASSERT_TRUE(enterRoom());
    struct Case {
        std::string process;
        const char* tickets;
    };
    // The two ends of a 32-bit int. Subtracting the first from 11 in plain int arithmetic would
    // overflow, so the stage has to be brought into 0 to 11 before the tickets are worked out: 11
    // * 2 = 22 and 0 * 2 = 0.
    for (const Case& c : {Case{"-2147483648", "22"}, Case{"2147483647", "0"}}) {
        std::string room6 = kStageSix;
        room6.replace(room6.find("\"roomProcess\": 6"), 16, "\"roomProcess\": " + c.process);
        server->reply(msg::MatchRoomInto, room6);
        room()->updatePanel();
        // The dictionary keeps the stage as the server sent it; only what is worked out from it is
        // limited.
        ASSERT_TRUE(until([&] { return room()->getRootDict()->text("roomProcess") == c.process; }));
        EXPECT_EQ(room()->getRootDict()->text("allFightTickNeed"), c.tickets) << c.process;
    }
}

// Follows one fight through its whole course: the request, the score bar in place of the rows, the
// reward request that is refused for now, the end of the match, the fresh room data and the
// notice.
TEST_F(RoomTest, AFightPlaysOnTheScoreBarAndEndsOnTheWinNoticeWithTheNextTeamFramed) {
    ASSERT_TRUE(enterRoom());
    tap(findText("挑 战"));
    ASSERT_TRUE(arrived(msg::MatchRoomFight));
    EXPECT_EQ(lastBody(msg::MatchRoomFight)->text("teamId"), "20001");
    // The match starts only when its report has arrived, so this waits for the bar and not for the
    // request.
    ASSERT_TRUE(until([&] { return scoreBar()->getIsPlay(); }));
    EXPECT_TRUE(bar("scorebar")->isVisible());
    EXPECT_FALSE(bar("normalbar")->isVisible());
    // The frame is gone during the match, not merely hidden, so getSelectFrame() gives null until
    // the rows are back.
    EXPECT_FALSE(room()->getSelectFrame());
    EXPECT_FALSE(roomButton("btn_fight")->isEnabled());
    EXPECT_FALSE(roomButton("btn_leave")->isEnabled());
    // The room's reward is not there yet: the room stays, and says so.
    ASSERT_TRUE(arrived(msg::MatchRoomReward));
    ASSERT_TRUE(until([&] { return containing("请稍后再试"); }));
    EXPECT_TRUE(room());
    // Thirty frames of 0.2 seconds move the match on by six seconds while the frozen clock stands
    // still.
    for (int step = 0; step < 30; ++step) engine::Director::instance().stepFrame(0.2f);
    EXPECT_TRUE(findText("东湖青鲨"));
    shot("manager_room_fight");
    // Counted before the match is played out, because its end is what asks for the room again;
    // taken later, the number could already hold that request.
    const std::size_t asked = server->count(msg::MatchRoomInto);
    playToTheEnd();
    ASSERT_TRUE(arrived(msg::MatchRoomInto, asked + 1));
    ASSERT_TRUE(until([&] { return window("notice_award") != nullptr; }));
    EXPECT_TRUE(findText("经理经验 +125"));
    // The frame moves on with the new room data, which may come after the notice, so the process
    // is waited for before the position is compared.
    ASSERT_TRUE(until([&] { return room()->getProcess() == 1; }));
    EXPECT_EQ(room()->getSelectFrame()->position(), spotOf("normalbar", 1));
    EXPECT_TRUE(bar("normalbar")->isVisible());
    shot("notice_award");
}

// Two countdowns of the room with different outcomes: the recovery refreshes it, the end closes
// it.
TEST_F(RoomTest, TheRecoveryAsksForTheRoomAgainAndTheRoomsEndLeavesIt) {
    ASSERT_TRUE(enterRoom());
    // The recovery is a moment on the clock, here two seconds from now, while matchEndTime below
    // is a plain number of seconds.
    const std::string recovered = std::to_string(engine::wallSeconds() + 2);
    server->reply(msg::MatchRoomInto, R"({"roomId": 1001, "roomProcess": 0, "matchEndTime": 9,
        "matchRecoveTime": )" + recovered +
                                          R"(, "roomTeams": [{"teamId": 20001, "status": 1}],
        "roomBosses": []})");
    room()->updatePanel();
    ASSERT_TRUE(until([&] { return room()->getRootDict()->text("matchEndTime") == "9"; }));
    const std::size_t asked = server->count(msg::MatchRoomInto);
    // Three seconds of frames go past the recovery at 2 but stay short of the end at 9, so the
    // room must be asked for again and no leave request may have gone out yet.
    for (int second = 0; second < 3; ++second) engine::Director::instance().stepFrame(1);
    ASSERT_TRUE(arrived(msg::MatchRoomInto, asked + 1)) << "the next match has recovered";
    EXPECT_EQ(server->count(msg::MatchRoomLeave), 0u);
    for (int second = 0; second < 8; ++second) engine::Director::instance().stepFrame(1);
    ASSERT_TRUE(arrived(msg::MatchRoomLeave)) << "the room's time is over";
}

// A tap changes only what the window has framed; the server's stage stays at 0, and the next
// answer for the room brings the frame back to it.
TEST_F(RoomTest, TheFrameFollowsTheTappedCardUntilThePollPutsItBackOnTheCurrentTeam) {
    ASSERT_TRUE(enterRoom());
    RoomTeamInfoCard* fifth = card("normalbar", 4);
    ASSERT_TRUE(fifth && fifth->getCellContent());
    // The button lies in the card's cell content, which is why the line above insists that the
    // content exists.
    tap(fifth->getCellContent()->getChildByTag(RoomTeamInfoCard::kChooseButton));
    EXPECT_EQ(room()->getProcess(), 4);
    EXPECT_EQ(room()->getSelectFrame()->position(), spotOf("normalbar", 4));
    const std::size_t asked = server->count(msg::MatchRoomInto);
    // A single frame of five seconds is enough to bring the poll due.
    engine::Director::instance().stepFrame(5.0f);
    ASSERT_TRUE(arrived(msg::MatchRoomInto, asked + 1));
    ASSERT_TRUE(until([&] { return room()->getProcess() == 0; }));
    // What is framed is what Fight takes on.
    EXPECT_EQ(room()->getSelectFrame()->position(), spotOf("normalbar", 0));
    tap(findText("挑 战"));
    ASSERT_TRUE(arrived(msg::MatchRoomFight));
    EXPECT_EQ(lastBody(msg::MatchRoomFight)->text("teamId"), "20001");
}

// The same button three times: cancelled, confirmed and won, confirmed and lost. Each round has to
// start with the button enabled again.
TEST_F(RoomTest, QuickFightAsksFirstThenShowsTheWinOrTheLoss) {
    ASSERT_TRUE(enterRoom());
    tap(findText("快速完成"));
    ASSERT_TRUE(until([&] { return containing("确认消费2球券快速完成一场经理赛？"); }));
    EXPECT_FALSE(roomButton("btn_fight_quick")->isEnabled());
    tap(findText("取 消"));
    ASSERT_TRUE(until([&] { return roomButton("btn_fight_quick")->isEnabled(); }));
    // Cancelling must cost nothing, so no request may have left.
    EXPECT_EQ(server->count(msg::MatchRoomFightQuick), 0u);

    tap(findText("快速完成"));
    ASSERT_TRUE(until([&] { return findText("确 定"); }));
    tap(findText("确 定"));
    ASSERT_TRUE(arrived(msg::MatchRoomFightQuick));
    EXPECT_EQ(lastBody(msg::MatchRoomFightQuick)->text("teamId"), "20001");
    ASSERT_TRUE(until([&] { return window("notice_award") != nullptr; }));
    EXPECT_TRUE(arrived(msg::MatchRoomReward));
    window("notice_award")->getPage()->close(true);
    // The notice and the button are both waited for: the next tap needs the window out of the way
    // and the button on again.
    ASSERT_TRUE(until([&] { return window("notice_award") == nullptr; }));
    ASSERT_TRUE(until([&] { return roomButton("btn_fight_quick")->isEnabled(); }));

    // Set before the next fight is confirmed, since it replaces the practice server's usual win
    // with a loss.
    server->reply(msg::MatchRoomFightQuick, R"({"teamId": 20002, "success": 0})");
    tap(findText("快速完成"));
    ASSERT_TRUE(until([&] { return findText("确 定"); }));
    tap(findText("确 定"));
    ASSERT_TRUE(until([&] { return window("notice_failed") != nullptr; }));
    EXPECT_TRUE(findText("调整阵容"));
    EXPECT_TRUE(game::DataDmc::curDataDmc()->dict(game::DataDmc::kRewardDict));
    shot("notice_failed");
}

// The award notice outlives the room: the room is left and its window closes by itself, and the
// list beneath has its data again.
TEST_F(RoomTest, FinishingAllShowsTheRoomsAwardAndLeavesTheRoom) {
    ASSERT_TRUE(enterRoom());
    tap(findText("全部完成"));
    ASSERT_TRUE(arrived(msg::MatchFinishAll));
    EXPECT_EQ(lastBody(msg::MatchFinishAll)->text("roomId"), "1001");
    ASSERT_TRUE(until([&] { return window("notice_award") != nullptr; }));
    EXPECT_TRUE(findText("球队资金 +30000"));
    ASSERT_TRUE(arrived(msg::MatchRoomLeave));
    ASSERT_TRUE(until([] { return room() == nullptr; }));
    ASSERT_TRUE(until([] { return list() && list()->getRootDict(); }));
}

// The counterpart of the fight whose reward is not there yet: here the reward request succeeds,
// and that alone ends the stay in the room.
TEST_F(RoomTest, TheRoomsRewardAfterAFightShowsItsWinsAndLeavesTheRoom) {
    ASSERT_TRUE(enterRoom());
    // Must be in place before the tap, because the reward is asked for as part of the fight. The
    // 11 wins are all 7 teams and 4 bosses.
    server->reply(msg::MatchRoomReward,
                  R"({"roomId": 1001, "successed": 11, "rewardMoney": 30000})");
    tap(findText("挑 战"));
    ASSERT_TRUE(arrived(msg::MatchRoomReward));
    ASSERT_TRUE(until([&] { return window("notice_award") != nullptr; }));
    EXPECT_TRUE(findText("本房间胜场 11"));
    EXPECT_TRUE(findText("球队资金 +30000"));
    ASSERT_TRUE(arrived(msg::MatchRoomLeave));
    ASSERT_TRUE(until([] { return room() == nullptr; }));
}

TEST_F(RoomTest, LeavingClosesTheRoomAndRedrawsTheList) {
    ASSERT_TRUE(enterRoom());
    // Taken before leaving, so that the list request counted below is the one the closing room
    // causes.
    const std::size_t lists = server->count(msg::MatchList);
    tap(findText("离开"));
    ASSERT_TRUE(arrived(msg::MatchRoomLeave));
    ASSERT_TRUE(until([] { return room() == nullptr; }));
    ASSERT_TRUE(arrived(msg::MatchList, lists + 1));
}

// Without a report there is no match to show, so the score bar must not replace the rows, and the
// player must be able to try again.
TEST_F(RoomTest, AFailedReportKeepsTheRowsAndTheFightButton) {
    ASSERT_TRUE(enterRoom());
    for (const int result : {1, 11018}) {
        SCOPED_TRACE(result);
        server->push(msg::BattleReport, "{}", static_cast<uint16_t>(result));
        // Nothing is expected to happen, so there is no condition to wait for; the frames give a
        // wrong reaction time to show.
        frames(10);
        ASSERT_TRUE(room());
        EXPECT_TRUE(bar("normalbar")->isVisible());
        EXPECT_FALSE(bar("scorebar")->isVisible());
        EXPECT_TRUE(room()->getSelectFrame());
        EXPECT_TRUE(roomButton("btn_fight")->isEnabled());
    }
}

// A refusal that may pass keeps the window and its old data; one about the room itself closes it,
// either with a message or without.
TEST_F(RoomTest, RefusedRoomsStayOnABusyServerAndCloseOtherwise) {
    struct Case {
        int result;
        bool stays;
        const char* says;
    };
    // A null text means that the window closes silently; the check after the frames makes sure
    // that no message appears for it.
    for (const Case& c : {Case{1, true, "请稍后再试"}, Case{11007, false, nullptr},
                          Case{11001, false, "抱歉，该房间不存在"}}) {
        SCOPED_TRACE(c.result);
        ASSERT_TRUE(enterRoom());
        server->reply(msg::MatchRoomInto, "{}", static_cast<uint16_t>(c.result));
        room()->updatePanel();
        if (c.says) ASSERT_TRUE(until([&] { return containing(c.says); }));
        if (!c.stays) ASSERT_TRUE(until([] { return room() == nullptr; }));
        frames(10);
        // Checked after the extra frames, so a room that closes late is caught as well.
        EXPECT_EQ(room() != nullptr, c.stays);
        if (!c.says) EXPECT_FALSE(containing("已经在某个经理赛房间"));
        // The next round's enterRoom waits for an answer with roomTeams, so this round's refusal
        // must not carry over.
        server->forget(msg::MatchRoomInto);
        if (room()) leaveRoomWindow();
        frames(60);
        hub->isPanelContainsWithName("manager_main");
        frames(30);
    }
}

// Stage 9 is boss slot 9 - 7 = 2, but the answer holds a single boss and no team. Fight must then
// send nothing and leave a line in the log.
TEST_F(RoomTest, AStageOffTheRoomsRowsFightsNobody) {
    ASSERT_TRUE(enterRoom());
    server->reply(msg::MatchRoomInto, R"({"roomId": 1001, "roomProcess": 9,
        "roomTeams": [], "roomBosses": [{"teamId": 20008, "status": 2}]})");
    room()->updatePanel();
    ASSERT_TRUE(until([&] { return room()->getRootDict()->text("roomProcess") == "9"; }));
    room()->setProcess(9);
    tap(findText("挑 战"));
    frames(10);
    EXPECT_EQ(server->count(msg::MatchRoomFight), 0u);
    EXPECT_TRUE(logged("no opponent at stage 9"));
}

// With the guide running, the Fight button sends the quick-fight request, without the question
// about tickets and without a notice at the end.
TEST_F(RoomTest, InTheTutorialFightFinishesAtOnceWithoutANotice) {
    // Set before the room is entered, so the room is in the tutorial from its first frame.
    reports.guide = 1;
    ASSERT_TRUE(enterRoom());
    tap(findText("挑 战"));
    ASSERT_TRUE(arrived(msg::MatchRoomFightQuick));
    EXPECT_EQ(server->count(msg::MatchRoomFight), 0u);
    ASSERT_TRUE(arrived(msg::MatchRoomReward));
    frames(20);
    EXPECT_FALSE(window("notice_award"));
    EXPECT_FALSE(window("notice_failed"));
    const auto& operated = reports.operated;
    // The tap still has to be reported as operated, with the button itself as the control.
    EXPECT_NE(std::find(operated.begin(), operated.end(), roomButton("btn_fight")), operated.end());
}

// The player closes the room while its match plays and comes back: a match begun up to 18
// seconds ago is joined where it stands, one begun ahead of the clock, however far, from its
// start. It is joined once: closed and opened again, the room shows its rows.
TEST_F(RoomTest, AMatchBegunUpTo18SecondsAgoIsJoinedOnceWhereItStands) {
    ASSERT_TRUE(enterRoom());
    struct Case {
        long long ago;
        bool joins;
        int step;  // five steps a second, and one shown since
    };
    // 18 seconds at five steps a second is step 90, and 19 is just past the limit. The last case
    // lies 3 * 2^30 = 3221225472 seconds ahead, more than a signed 32-bit number holds, so the
    // difference has to be taken in 64 bits.
    for (const Case& c : {Case{18, true, 90}, {19, false, 0}, {-3LL << 30, true, 0}}) {
        SCOPED_TRACE(c.ago);
        // 101 steps last about 20 seconds, so a match begun 18 seconds ago still has steps left at
        // step 90.
        pushMatch(ui::ScreenHost::current().serverTime() - c.ago, 1, 101);
        // In a room that is already open the match plays whatever its age; the age matters only
        // when the window is opened again.
        ASSERT_TRUE(until([&] { return scoreBar()->getIsPlay(); }));
        // The first pass closes the window on a running match and may join it; the second closes
        // it again and must find the rows.
        for (int pass = 0; pass < 2; ++pass) {
            leaveRoomWindow();
            const std::size_t asked = server->count(msg::MatchRoomInto);
            tap(findText("进入"));
            ASSERT_TRUE(until([&] { return roomShown("manager_room"); }));
            ASSERT_TRUE(arrived(msg::MatchRoomInto, asked + 1));
            const bool joins = c.joins && pass == 0;
            if (joins)
                ASSERT_TRUE(until([&] { return scoreBar()->getIsPlay(); }));
            else
                frames(60);
            EXPECT_EQ(scoreBar()->getIsPlay(), joins) << pass;
            EXPECT_EQ(bar("scorebar")->isVisible(), joins) << pass;
            EXPECT_EQ(roomButtonsOn(), !joins) << pass;
            if (joins) {
                // The joined step is a lower bound, with two steps of room for the frames that
                // pass while the test waits.
                EXPECT_GE(scoreBar()->getStepIndex(), c.step);
                EXPECT_LE(scoreBar()->getStepIndex(), c.step + 2);
            }
        }
    }
}

// A match shorter than the 18 seconds within which a room joins one, or stamped ahead of the
// server's clock, plays once: one notice of its win, then the rows with the buttons on.
TEST_F(RoomTest, AShortMatchOrOneAheadOfTheClockPlaysOnce) {
    ASSERT_TRUE(enterRoom());
    for (const long long ahead : {0LL, 3600LL}) {
        SCOPED_TRACE(ahead);
        pushMatch(ui::ScreenHost::current().serverTime() + ahead, 2, 11);  // 4 s of steps
        ASSERT_TRUE(until([&] { return scoreBar()->getIsPlay(); }));
        // A room that is open when the report comes starts at the beginning, even if the stamp
        // lies an hour ahead.
        EXPECT_EQ(scoreBar()->getStepIndex(), 1) << "from its start";
        EXPECT_FALSE(roomButton("btn_fight")->isEnabled());
        const std::size_t asked = server->count(msg::MatchRoomInto);
        playToTheEnd();
        ASSERT_TRUE(arrived(msg::MatchRoomInto, asked + 1));
        ASSERT_TRUE(until([&] { return roomButtonsOn(); }));
        // Sixty seconds go well past the 18 within which a match may be joined, so a finished
        // match taken up again by one of the polls would show here.
        for (int second = 0; second < 60; ++second) {
            live(1);
            ASSERT_FALSE(scoreBar()->getIsPlay()) << second;
            ASSERT_TRUE(roomButtonsOn()) << second;
        }
        EXPECT_EQ(windowsOf("notice_award"), 1u);
        // One request at the end of the match and at most one every five seconds after it: 1 + 60
        // / 5 = 13.
        EXPECT_LE(server->count(msg::MatchRoomInto), asked + 1 + 60 / 5);  // the poll's alone
        while (ui::Panel* notice = window("notice_award")) notice->close(false);
        frames(2);
    }
}

// On a wide phone the room's window stays whole on the screen.
class WideRoomTest : public RoomsTest {
  protected:
    // Calls begin with the wide size instead of RoomsTest::SetUp, then freezes the clock in the
    // same way; the inherited TearDown releases it.
    void SetUp() override {
        begin(2340, 1080);
        engine::testclock::freeze(engine::WallTime(std::chrono::seconds(1767000000)));
    }
};

TEST_F(WideRoomTest, TheRoomFitsTheScreen) {
    ASSERT_TRUE(openRooms());
    tap(findText("进入"));
    ASSERT_TRUE(until([&] { return roomShown("manager_room"); }));
    ui::Panel* shown = window("manager_room");
    const engine::Size size = shown->contentSize();
    const auto& director = engine::Director::instance();
    // Two opposite corners are enough for an upright rectangle. They are taken through the world
    // to the surface because the limits below are in screen pixels, with one pixel of slack for
    // rounding.
    for (const engine::Vec2 corner :
         {director.worldToSurface(shown->convertToWorldSpace({0, 0})),
          director.worldToSurface(shown->convertToWorldSpace({size.width, size.height}))}) {
        EXPECT_GE(corner.x, -1);
        EXPECT_GE(corner.y, -1);
        EXPECT_LE(corner.x, 2341);
        EXPECT_LE(corner.y, 1081);
    }
    shot("manager_room_wide");
}

}  // namespace
}  // namespace compete_test
