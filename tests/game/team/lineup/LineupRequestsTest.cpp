// The line-up's requests in flight, as a quick or unlucky player meets them: a refusal that
// comes after a switch of tabs, two registrations made back to back, and a drag the system
// cancels before the finger lifts.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/team/lineup/LineupFixture.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/players.h"
#include "ui/lists/FormList.h"

namespace lineup_test {
namespace {

// The player ids of the bench cards shown, in bench order.
std::vector<std::string> benchShown(const game::FormInfoPanel* lineup) {
    // A missing bench array gives an empty list and not a crash, because the pointer is tested in
    // the loop's condition.
    std::vector<std::string> ids;
    const engine::Array* bench = lineup->getRootDict()->array("players3");
    for (std::size_t i = 0; bench && i < bench->count(); ++i)
        ids.push_back(bench->dictAt(i)->text("playerId"));
    return ids;
}

// The player id in a row of the reserve list, or an empty string when the list or its items are
// missing. The row itself is not checked, so it must exist.
std::string reserveId(ui::PanelPage* page, std::size_t row) {
    auto* list = page->controlNamed<ui::FormList>("list");
    return list && list->getItems() ? list->getItems()->dictAt(row)->text("playerId") : "";
}

TEST_F(LineupTest, ARefusalAfterASwitchOfTabsPutsBackTheQuarterTheDropWasMadeIn) {
    ASSERT_TRUE(openLineup());
    // The exchange stays unanswered until the test pushes an answer itself, which leaves time to
    // change tabs in between.
    server->answer(msg::FormExchangePlayer, practice::Answer::silence());
    const std::string bencher = shownId("player1");
    drag(card("player1"), card("c"));
    ASSERT_TRUE(arrived(msg::FormExchangePlayer));

    ASSERT_TRUE(lineup()->selectTab(1));
    frames(2);
    // Taken after the switch. It is the state that the late refusal, which belongs to quarter 1,
    // must leave untouched.
    const std::vector<std::string> secondQuarterBench = benchShown(lineup());
    server->forget(msg::FormExchangePlayer);
    // The last argument is the error code, so this answer is a refusal.
    ASSERT_EQ(server->push(msg::FormExchangePlayer, "{}", 1), 1);
    // The centre of quarter 1 is put back in the data while quarter 2 is on the screen, so the
    // undo must remember which quarter the drop was made in.
    ASSERT_TRUE(until(
        [&] { return lineup()->getRootDict()->array("forms")->dictAt(0)->text("c") == "105"; }));
    frames(2);
    EXPECT_EQ(benchShown(lineup()), secondQuarterBench);
    // Only going back to the first tab shows whether the cards were restored along with the data.
    ASSERT_TRUE(lineup()->selectTab(0));
    frames(2);
    EXPECT_EQ(shownId("c"), "105");
    EXPECT_EQ(shownId("player1"), bencher);
}

TEST_F(LineupTest, ADropOnAnotherTabWhileAnExchangeWaitsIsNotSent) {
    ASSERT_TRUE(openLineup());
    server->answer(msg::FormExchangePlayer, practice::Answer::silence());
    drag(card("pg"), card("sg"));
    ASSERT_TRUE(arrived(msg::FormExchangePlayer));
    ASSERT_TRUE(lineup()->selectTab(1));
    frames(2);
    // The new tab counts as ready again, so it is the open exchange that must stop the next drop,
    // not the state of the tab.
    ASSERT_TRUE(lineup()->getIsReload());
    const std::string pg = shownId("pg");
    drag(card("pg"), card("sf"));
    // One and not two: a drop made now is discarded, not queued to be sent later.
    EXPECT_EQ(lineup()->requestsInFlight().count(msg::FormExchangePlayer), 1u);
    frames(5);
    EXPECT_EQ(server->count(msg::FormExchangePlayer), 1u);
    EXPECT_EQ(lineup()->model().shownForm()->text("pg"), pg);
    // Tag 401 marks the point guard's place on the court, where the card must have returned.
    EXPECT_EQ(card("pg")->position(), page()->getChildByTag(401)->position());
}

// Both registrations reach the server one after the other and both show.
TEST_F(LineupTest, TwoRegistrationsBackToBackAreBothShown) {
    ASSERT_TRUE(openLineup());
    server->answer(msg::SavePresentsDrag, practice::Answer::silence());
    // Both ids are read before the first drag, since a registration changes the reserve list.
    const std::string first = reserveId(page(), 0), second = reserveId(page(), 1);
    dragReserve(0, card("player2"));
    ASSERT_TRUE(arrived(msg::SavePresentsDrag));
    dragReserve(1, card("player3"));
    // Unlike exchanges, a second registration is accepted and waits its turn, so both count as in
    // flight.
    EXPECT_EQ(lineup()->requestsInFlight().count(msg::SavePresentsDrag), 2u);
    frames(5);
    EXPECT_EQ(server->count(msg::SavePresentsDrag), 1u) << "the second waits for the first";

    server->forget(msg::SavePresentsDrag);
    // The pushed answer is built from the request really sent, so it names the player who had to
    // leave without the test having to know him.
    const auto firstSent = server->received(msg::SavePresentsDrag).back().fields;
    ASSERT_EQ(server->push(msg::SavePresentsDrag,
                           R"({"presentPlayers": [)" + first + R"(], "clearPlayers": [)" +
                               firstSent->array("clearPlayers")->textAt(0) + "]}"),
              1);
    ASSERT_TRUE(arrived(msg::SavePresentsDrag, 2));
    EXPECT_EQ(
        server->received(msg::SavePresentsDrag).back().fields->array("presentPlayers")->textAt(0),
        second);
    // Both are checked in one poll, so taking in the second answer must not put the first card
    // back.
    EXPECT_TRUE(until([&] { return shownId("player2") == first && shownId("player3") == second; }));
}

// A cancelled touch has no lift, so the drop code does not run and the clearing up must happen on
// the cancel. It is tried with a reserve from the list and then with a court card.
TEST_F(LineupTest, ADragCancelledMidWayPutsEverythingBackAndTheNextTapSendsNothing) {
    ASSERT_TRUE(openLineup());
    auto& touches = engine::Director::instance().touchDispatcher();
    auto* list = page()->controlNamed<ui::FormList>("list");
    const engine::Vec2 row = centreOf(list->getTableView()->cellAtIndex(0));
    const engine::Vec2 bench = centreOf(card("player2"));
    touches.touchBegan(1, row);
    frames(2);
    touches.touchMoved(1, {row.x - 2, row.y});
    touches.touchMoved(1, bench);
    // The finger is over a bench card at this moment, so treating the cancel as a lift would
    // register the reserve.
    touches.cancelAll();
    frames(2);

    const engine::Vec2 pg = centreOf(card("pg"));
    touches.touchBegan(1, pg);
    touches.touchMoved(1, {pg.x + 40, pg.y});
    touches.cancelAll();
    frames(2);
    EXPECT_EQ(card("pg")->position(), page()->getChildByTag(401)->position());
    // The highlight shown during a drag must go along with it.
    EXPECT_FALSE(page()->getChildByTag(game::FormInfoPanel::kLitFrame));

    // If the reserve were still held after the cancel, this tap on a bench card could complete his
    // registration.
    tap(card("player2"));
    frames(10);
    EXPECT_EQ(server->count(msg::SavePresentsDrag), 0u);
    EXPECT_EQ(server->count(msg::FormExchangePlayer), 0u);
}

}  // namespace
}  // namespace lineup_test
