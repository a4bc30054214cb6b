/*
 * Opens the line-up from the hub and works its cards, reserve list and buttons with touches, as
 * the line-up tests need. The loaders and the tactics table are in place before a page opens, and
 * opening waits first for the team's players and then for the cards. The lookups go through the
 * current page each time and give null or an empty string when it is not there. Drags are sent as
 * whole gestures, with frames run between the finger going down and its first move.
 */
#include "game/team/lineup/LineupFixture.h"

#include "engine/scene/Director.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "game/team/lineup/LineupLoaders.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/FormList.h"
#include "ui/lists/ListContainerCell.h"

namespace lineup_test {

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void LineupTest::SetUp() {
    startAt(960, 640);
}

// Tests for another screen size call this from their own SetUp, so the loaders and the table come
// with every start.
void LineupTest::startAt(int width, int height) {
    start(width, height);
    game::registerLineupLoaders();
    game::JsonData::curDataJson()->load("setting_tactics");
}

game::FormInfoPanel* LineupTest::openLineup() {
    if (!openHub()) return nullptr;
    // The players must have arrived before the button is tapped. A function that returns a value
    // cannot use ASSERT, so a timeout is recorded and the opening goes on.
    EXPECT_TRUE(until([] { return game::StaticGameData::sharedInstance()->getTeamPlayersInfo(); }));
    // The dock button is found by its configured name, which does not depend on a title.
    engine::Node* button = findFirst([](engine::Node* node) {
        const auto* config = ui::configureOf(node);
        return config && config->getName() == "formation";
    });
    tap(button);
    EXPECT_TRUE(until([&] { return lineup() && lineup()->getArr1()->count() >= 10; }));
    frames(2);
    return lineup();
}

game::FormPlayerCard* LineupTest::card(std::string_view name) const {
    return page() ? page()->controlNamed<game::FormPlayerCard>(name) : nullptr;
}

// A card without a dictionary is an empty place and gives "" just like a card that is not found.
std::string LineupTest::shownId(std::string_view name) const {
    const game::FormPlayerCard* found = card(name);
    return found && found->getDict() ? found->getDict()->text("playerId") : std::string();
}

engine::Node* LineupTest::control(std::string_view layout, std::string_view name) const {
    const ui::Panel* open = window(layout);
    ui::PanelPage* shown = open ? open->getPage() : nullptr;
    return shown ? shown->getControlByName(name) : nullptr;
}

// The finger passes the halfway point before the target, so the target card sees a move and not
// just a lift.
void LineupTest::drag(engine::Node* from, engine::Node* to) {
    ASSERT_TRUE(from && to);
    auto& touches = engine::Director::instance().touchDispatcher();
    const engine::Vec2 start = centreOf(from), end = centreOf(to);
    touches.touchBegan(1, start);
    frames();
    touches.touchMoved(1, {(start.x + end.x) / 2, (start.y + end.y) / 2});
    touches.touchMoved(1, end);
    touches.touchEnded(1, end);
    frames();
}

void LineupTest::dragReserve(int row, engine::Node* to) {
    auto* list = page() ? page()->controlNamed<ui::FormList>("list") : nullptr;
    ASSERT_TRUE(list && to);
    // A row with no cell at the moment gives null, so the row has to be one the list is showing.
    engine::Node* cell = list->getTableView()->cellAtIndex(static_cast<std::size_t>(row));
    ASSERT_TRUE(cell);
    auto& touches = engine::Director::instance().touchDispatcher();
    const engine::Vec2 start = centreOf(cell), end = centreOf(to);
    touches.touchBegan(1, start);
    // These frames are the rest that picks the row up; moving at once would not give the list that
    // time. The two-unit move comes before the long one to the target.
    frames(2);
    touches.touchMoved(1, {start.x - 2, start.y});
    touches.touchMoved(1, end);
    touches.touchEnded(1, end);
    frames();
}

// The window has to be there right after the tap, while its data may come later and is waited for.
// Without a window this returns null, which callers assert on.
ui::PanelPage* LineupTest::openFromLineup(std::string_view button, std::string_view layout) {
    tap(page() ? page()->getControlByName(button) : nullptr);
    ui::Panel* open = window(layout);
    EXPECT_TRUE(open) << layout;
    if (!open) return nullptr;
    EXPECT_TRUE(until([&] { return open->getPage()->getRootDict() != nullptr; }));
    frames(2);
    return open->getPage();
}

}  // namespace lineup_test
