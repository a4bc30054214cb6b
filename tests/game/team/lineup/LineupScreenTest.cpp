// The line-up window against the practice server: opened from the hub, its quarters, drops
// on the court and the bench, reserves registered by dragging, and the refusals that used
// to leave it wrong or locked.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/data/StaticGameData.h"
#include "game/team/lineup/LineupFixture.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/mascot.h"
#include "protocol/ids/players.h"
#include "ui/lists/FormList.h"

namespace lineup_test {
namespace {

TEST_F(LineupTest, OpensFromTheHubOnTheFirstQuarter) {
    ASSERT_TRUE(openLineup());
    ASSERT_TRUE(arrived(msg::FormList));
    EXPECT_EQ(server->received(msg::FormList).back().fields->text("repairType"), "1");
    EXPECT_TRUE(window("squad_main"));
    EXPECT_EQ(shownId("pg"), "101");
    EXPECT_EQ(shownId("c"), "105");
    EXPECT_TRUE(findText("陈子航"));
    EXPECT_TRUE(findText("阵地战"));  // offence tactic 2 of the first quarter
    // Twelve registered: five start, seven on the bench; three reserves in the list.
    EXPECT_EQ(lineup()->getArr1()->count(), 12u);
    EXPECT_EQ(lineup()->getRootDict()->array("players2")->count(), 3u);
    EXPECT_TRUE(arrived(msg::MascotList));

    // Tabs count from 0, so this is the second quarter, which has its own five and its own tactic.
    ASSERT_TRUE(lineup()->selectTab(1));
    frames(2);
    EXPECT_EQ(shownId("pg"), "106");
    EXPECT_TRUE(findText("快攻"));
}

TEST_F(LineupTest, ACourtCardDroppedOnAnotherExchangesThem) {
    ASSERT_TRUE(openLineup());
    drag(card("pg"), card("sg"));
    ASSERT_TRUE(arrived(msg::FormExchangePlayer));
    const auto sentRequests = server->received(msg::FormExchangePlayer);
    const engine::Dictionary& sent = *sentRequests.back().fields;
    EXPECT_EQ(sent.text("section"), "1");
    EXPECT_EQ(sent.text("playerId"), "101");
    // Places on the court are numbered from 1 in the order pg, sg, sf, pf, c. The request names
    // the moved player and the place he was dropped on.
    EXPECT_EQ(sent.text("pos"), "2");
    // The cards and getIsReload are awaited together: the exchange is finished only when the next
    // drag is allowed again.
    EXPECT_TRUE(until([&] { return shownId("sg") == "101" && lineup()->getIsReload(); }));
    EXPECT_EQ(shownId("pg"), "102");
}

TEST_F(LineupTest, ABenchPlayerDroppedOnTheCourtTakesThePlace) {
    ASSERT_TRUE(openLineup());
    // The bench order is not fixed in the test, so the player is read from the card before the
    // drag changes it.
    const std::string bencher = shownId("player1");
    drag(card("player1"), card("c"));
    ASSERT_TRUE(arrived(msg::FormExchangePlayer));
    EXPECT_EQ(server->received(msg::FormExchangePlayer).back().fields->text("playerId"), bencher);
    EXPECT_EQ(server->received(msg::FormExchangePlayer).back().fields->text("pos"), "5");
    EXPECT_TRUE(until([&] { return shownId("c") == bencher; }));
    // The centre who was replaced takes over the same bench slot, so nobody is lost and the other
    // slots do not move.
    EXPECT_EQ(shownId("player1"), "105");
}

// A bench player held up lights his natural positions; positions no court has light none.
TEST_F(LineupTest, ABenchPlayerOfPositionsPastTheCourtLightsNone) {
    ASSERT_TRUE(openLineup());
    game::FormPlayerCard* held = card("player2");
    ASSERT_TRUE(held && held->getDict());
    // The two values are the ends of the int range. Using one as an index, or adding to or
    // subtracting from it before a range check, would go wrong where an ordinary bad number might
    // pass.
    held->getDict()->setInt("suit1", 2147483647);
    held->getDict()->setInt("suit2", -2147483648LL);
    auto& touches = engine::Director::instance().touchDispatcher();
    const engine::Vec2 at =
        held->convertToWorldSpace({held->contentSize().width / 2, held->contentSize().height / 2});
    touches.touchBegan(1, at);
    // The finger stays down, since the highlight belongs to a drag in progress and would be gone
    // after a drop.
    touches.touchMoved(1, {at.x + 30, at.y + 60});
    frames(2);
    EXPECT_FALSE(page()->getChildByTag(game::FormInfoPanel::kLitFrame));
    // Cancelled and not lifted, so the test ends without a drop and no exchange is sent.
    touches.cancelAll();
    frames();
    EXPECT_EQ(server->count(msg::FormExchangePlayer), 0u);
}

// Three drops that change nothing: bench on bench, a card on a button, and a card on itself. None
// may send a request, move a card for good or leave the line-up locked.
TEST_F(LineupTest, CardsDroppedOnTheBenchOrOnNothingSendNothing) {
    ASSERT_TRUE(openLineup());
    drag(card("player1"), card("player2"));
    auto* pg = card("pg");
    drag(pg, page()->getControlByName("copy"));  // no card there
    drag(pg, card("pg"));
    frames(10);
    EXPECT_EQ(server->count(msg::FormExchangePlayer), 0u);
    EXPECT_EQ(pg->position(), page()->getChildByTag(401)->position());
    EXPECT_TRUE(lineup()->getIsReload());
}

TEST_F(LineupTest, ARefusedExchangeShowsTheLineupAsBeforeAndTakesTheNextDrop) {
    ASSERT_TRUE(openLineup());
    // An empty answer with error code 1, given to each exchange until forget is called.
    server->reply(msg::FormExchangePlayer, "", 1);
    drag(card("pg"), card("sg"));
    ASSERT_TRUE(arrived(msg::FormExchangePlayer));
    // Waiting for the unlocked state matters: a line-up that stayed locked after a refusal would
    // ignore every later drop.
    ASSERT_TRUE(until([&] { return lineup()->getIsReload(); }));
    EXPECT_EQ(shownId("pg"), "101");
    EXPECT_EQ(shownId("sg"), "102");
    // The model is checked as well as the cards, since the next drop is worked out from it.
    EXPECT_EQ(lineup()->model().shownForm()->text("pg"), "101");

    server->forget(msg::FormExchangePlayer);
    drag(card("pg"), card("sg"));
    // The count includes the refused request, so the second drop is number 2.
    EXPECT_TRUE(arrived(msg::FormExchangePlayer, 2));
    EXPECT_TRUE(until([&] { return shownId("sg") == "101"; }));
}

TEST_F(LineupTest, ATouchWhileAnExchangeWaitsPutsTheCardBackAndTheAnswerUnlocks) {
    ASSERT_TRUE(openLineup());
    server->answer(msg::FormExchangePlayer, practice::Answer::silence());
    drag(card("pg"), card("sg"));
    ASSERT_TRUE(arrived(msg::FormExchangePlayer));
    // Made while the line-up is locked: the card must return to its place, tag 404, and the drop
    // is forgotten, not kept for later.
    drag(card("pf"), card("c"));
    frames(5);
    EXPECT_EQ(server->count(msg::FormExchangePlayer), 1u);
    EXPECT_EQ(card("pf")->position(), page()->getChildByTag(404)->position());
    EXPECT_FALSE(lineup()->getIsReload());

    server->forget(msg::FormExchangePlayer);
    // Pushed without an error code, so it counts as the success the first exchange was waiting
    // for.
    ASSERT_EQ(server->push(msg::FormExchangePlayer, "{}"), 1);
    ASSERT_TRUE(until([&] { return lineup()->getIsReload(); }));
    // The same drag as the one ignored above, now sent, which shows that only the lock had stopped
    // it.
    drag(card("pf"), card("c"));
    EXPECT_TRUE(arrived(msg::FormExchangePlayer, 2));
}

TEST_F(LineupTest, AReserveDraggedOntoACardIsRegisteredInHisPlace) {
    ASSERT_TRUE(openLineup());
    auto* list = page()->controlNamed<ui::FormList>("list");
    // Read before the drag, because afterwards this row belongs to the player who left.
    const std::string reserve = list->getItems()->dictAt(0)->text("playerId");
    dragReserve(0, card("pf"));
    ASSERT_TRUE(arrived(msg::SavePresentsDrag));
    const auto sentRequests = server->received(msg::SavePresentsDrag);
    const engine::Dictionary& sent = *sentRequests.back().fields;
    EXPECT_EQ(sent.array("presentPlayers")->textAt(0), reserve);
    // 104 is the power forward of quarter 1, whose place has the number 4. One request both
    // registers the reserve and removes him.
    EXPECT_EQ(sent.array("clearPlayers")->textAt(0), "104");
    EXPECT_EQ(sent.text("pos"), "4");
    EXPECT_EQ(sent.text("section"), "1");
    ASSERT_TRUE(until([&] { return shownId("pf") == reserve; }));
    const engine::Array* reserves = lineup()->getRootDict()->array("players2");
    // The two change places: the player who left takes the row the reserve came from, and the list
    // still has three.
    EXPECT_EQ(reserves->dictAt(0)->text("playerId"), "104");
    EXPECT_EQ(reserves->count(), 3u);
}

TEST_F(LineupTest, AReserveDroppedOnTheBenchKeepsTheBenchSlot) {
    ASSERT_TRUE(openLineup());
    const std::string leaving = shownId("player3");
    auto* list = page()->controlNamed<ui::FormList>("list");
    const std::string reserve = list->getItems()->dictAt(1)->text("playerId");
    dragReserve(1, card("player3"));
    ASSERT_TRUE(arrived(msg::SavePresentsDrag));
    // Position 0 means the bench, since places on the court begin at 1. The slot itself is not in
    // this field, so the line-up has to put the new player into player3 by itself.
    EXPECT_EQ(server->received(msg::SavePresentsDrag).back().fields->text("pos"), "0");
    ASSERT_TRUE(until([&] { return shownId("player3") == reserve; }));
    // The second row was dragged, so the leaving player must show up in the second row and not at
    // the end.
    EXPECT_EQ(lineup()->getRootDict()->array("players2")->dictAt(1)->text("playerId"), leaving);
}

// The hub arranges the roster when it hears the player list; the line-up does not wait for
// it, and a bought slot's player shows last on the bench.
TEST_F(LineupTest, ASlotBoughtRefreshesTheClubWithItsPlayerLast) {
    ASSERT_TRUE(openLineup());
    const std::size_t lists = server->count(msg::PlayerList);
    // Pushed without a request from the window. The line-up must ask for the player list on its
    // own, and the new card shows once that answer is in.
    ASSERT_EQ(server->push(msg::FormBuyPresents, R"({"presentNums": 1, "playerId": 107})"), 1);
    ASSERT_TRUE(arrived(msg::PlayerList, lists + 1));
    EXPECT_TRUE(until([&] { return shownId("player7") == "107"; }));
    EXPECT_TRUE(findText("孙卓然"));
}

TEST_F(LineupTest, TheMissionGuideOpensTheTacticsOnceTheDataIsThere) {
    ASSERT_TRUE(openHub());
    // Holds back the data, so the guide meets a window that is open but has nothing to show yet.
    server->answer(msg::FormList, practice::Answer::silence());
    hub->missonGuide(8);
    ASSERT_TRUE(lineup());
    // Long enough for the page to appear if it were opened after a delay and not on the arrival of
    // the data.
    frames(80);
    EXPECT_FALSE(window("squad_tractics2"));
    server->forget(msg::FormList);
    // One quarter with a single player is enough for the guide to go on.
    ASSERT_GE(server->push(msg::FormList, R"({"forms": [{"section": 1, "pg": 101}]})"), 1);
    EXPECT_TRUE(until([&] { return window("squad_tractics2") != nullptr; }));
}

// The button that opens the line-up also closes it when it is already open.
TEST_F(LineupTest, TheHubsButtonClosesTheOpenLineup) {
    ASSERT_TRUE(openLineup());
    hub->onLineup(nullptr);
    frames();
    EXPECT_FALSE(window("squad_main"));
}

}  // namespace
}  // namespace lineup_test

namespace lineup_test {
namespace {

// A tutorial that highlights one control after another, as its steps do.
class GuideHost : public hub_test::HubScreenHost {
  public:
    // steps.front() may be null, meaning that nothing is highlighted. Without the check on node, a
    // null control would match such a step. steps must not be empty here.
    bool isGuideControl(const engine::Node* node) override { return node && node == steps.front(); }
    // Moves to the next step only when the control reported is the highlighted one. The last step
    // is kept, so front() stays valid; a test that wants to see its last control reported adds a
    // null step after it.
    void finishOperatingControl(engine::Node* node) override {
        HubScreenHost::finishOperatingControl(node);
        if (isGuideControl(node) && steps.size() > 1) steps.erase(steps.begin());
    }
    void replayPreviousGuideStep() override { ++replayed; }

    std::vector<const engine::Node*> steps{nullptr};
    int replayed = 0;
};

class LineupInTutorial : public LineupTest {
  protected:
    // The guide is installed after the base set-up, so it is the host in place when the test opens
    // the line-up.
    void SetUp() override {
        LineupTest::SetUp();
        guide.guide = 1;
        ui::ScreenHost::install(&guide);
    }
    // A member, because install is given its address and the screens go on using it after SetUp
    // has returned.
    GuideHost guide;
};

TEST_F(LineupInTutorial, OnlyTheHighlightedCardMovesAndAWrongTargetStepsBack) {
    ASSERT_TRUE(openLineup());
    // The player is to be picked up first and dropped on the point guard next.
    guide.steps = {card("player1"), card("pg")};
    // Another card stays where it is under the moving finger.
    auto& touches = engine::Director::instance().touchDispatcher();
    const engine::Vec2 home = page()->getChildByTag(404)->position();
    touches.touchBegan(1, centreOf(card("pf")));
    touches.touchMoved(1, centreOf(card("c")));
    // Checked while the finger is still down: a card that moved and sprang back on the lift would
    // pass the later check but not this one.
    EXPECT_EQ(card("pf")->position(), home);
    touches.touchEnded(1, centreOf(card("c")));
    frames(5);
    EXPECT_EQ(card("pf")->position(), home);
    EXPECT_EQ(server->count(msg::FormExchangePlayer), 0u);
    // The highlighted one follows it.
    touches.touchBegan(1, centreOf(card("player1")));
    touches.touchMoved(1, centreOf(card("sg")));
    // Tag 406 is the home of the first bench card, so a different position means that it follows
    // the finger.
    EXPECT_NE(card("player1")->position(), page()->getChildByTag(406)->position());
    touches.cancelAll();
    frames();

    // Set again because the drag above may already have moved the tutorial past its first step.
    guide.steps = {card("player1"), card("pg")};
    drag(card("player1"), card("sf"));
    frames(5);
    EXPECT_EQ(server->count(msg::FormExchangePlayer), 0u);
    // The drop on the small forward would be a valid exchange outside the tutorial. Here it sends
    // nothing, asks once for the previous step and returns the card.
    EXPECT_EQ(guide.replayed, 1);
    EXPECT_EQ(card("player1")->position(), page()->getChildByTag(406)->position());
}

TEST_F(LineupInTutorial, TheHighlightedDropIsReportedWhenTheServerAnswers) {
    ASSERT_TRUE(openLineup());
    engine::Node* target = card("pg");
    // The null at the end lets the second step be removed as well. It comes to the front only
    // after player1 and then pg have been reported.
    guide.steps = {card("player1"), target, nullptr};
    drag(card("player1"), target);
    ASSERT_TRUE(arrived(msg::FormExchangePlayer));
    EXPECT_TRUE(until([&] { return guide.steps.front() == nullptr; }));
    // The last control reported is the card dropped on, not the one that was dragged.
    EXPECT_EQ(guide.operated.back(), target);
}

}  // namespace
}  // namespace lineup_test
