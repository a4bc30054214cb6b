/*
 * Drives the strengthen page with touches sent to the engine's dispatcher, then reads back what
 * the page's root dictionary and the scene show. Opening runs from the equipment page to a player,
 * a part and the worn piece's button, and ends once the cool-down has been answered. The helpers
 * look the page up again by its window layout on every call, so none of them holds a page that has
 * since been closed. A press leaves the finger down, and a release or a cancel has to follow
 * before the next one.
 */
#include "StrengthenFixture.h"

#include "engine/controls/ControlButton.h"
#include "engine/scene/Director.h"
#include "game/data/JsonData.h"
#include "support/SceneSearch.h"
#include "ui/page/AlertPanel.h"

namespace equipment_test {

namespace {

// Press and release name the same finger, so the lift ends the touch that the press began.
constexpr int kFinger = 1;

engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace

// A fixture with another screen size calls this from its own SetUp and gets the tables as well.
void StrengthenTest::startAt(int width, int height) {
    EquipmentTest::startAt(width, height);
    for (const char* table : {game::EquipmentEnhance::kStrengthenTable, "item_info"})
        game::JsonData::curDataJson()->load(table);
}

game::EquipmentEnhance* StrengthenTest::openStrengthen(std::string_view playerId, int part) {
    if (!openEquipment() || !choosePlayer(playerId)) return nullptr;
    choosePart(part);
    return tapEnhance();
}

// The search begins at the worn piece's node because the strengthen page has a button with the
// same title. An empty overTime1 means no reply yet; a free cool-down reads "0" and ends the wait
// too.
game::EquipmentEnhance* StrengthenTest::tapEnhance() {
    engine::Node* worn = page() ? page()->getChildByTag(game::EquipmentPage::kWornTag) : nullptr;
    tap(support::findFirst(
        worn, [](engine::Node* node) { return support::showsText(node, "强化"); },
        support::Hidden::skipped));
    // The cool-down's reply comes last of the page's first requests.
    if (!until([&] { return strengthenPage() && !rootText("overTime1").empty(); })) return nullptr;
    frames(2);
    return strengthenPage();
}

game::EquipmentEnhance* StrengthenTest::strengthenPage() const {
    ui::Panel* panel = window(game::EquipmentEnhance::kLayout);
    return panel ? dynamic_cast<game::EquipmentEnhance*>(panel->getPage()) : nullptr;
}

// The frames after the close let the page go; a test relies on it being destroyed by the time this
// returns.
void StrengthenTest::closeStrengthen() {
    if (ui::Panel* panel = window(game::EquipmentEnhance::kLayout)) panel->close(false);
    frames(2);
}

// Hidden nodes are skipped, so a button the page has hidden comes back as null, which is how tests
// check that it is not offered.
engine::Node* StrengthenTest::pageButton(std::string_view title) const {
    return support::findFirst(
        strengthenPage(),
        [&](engine::Node* node) {
            return dynamic_cast<engine::ControlButton*>(node) && support::showsText(node, title);
        },
        support::Hidden::skipped);
}

std::string StrengthenTest::rootText(std::string_view key) const {
    const game::EquipmentEnhance* open = strengthenPage();
    return open && open->getRootDict() ? open->getRootDict()->text(key) : std::string();
}

// A failed ASSERT leaves this helper but not the test that called it.
void StrengthenTest::press(engine::Node* node) {
    ASSERT_TRUE(node);
    engine::Director::instance().touchDispatcher().touchBegan(kFinger, centreOf(node));
    frames();
}

// Outside means 200 units above the node's centre, which suits buttons less than 400 high. The
// move is sent before the lift, so the control sees the finger leave first.
void StrengthenTest::release(engine::Node* node, bool inside) {
    ASSERT_TRUE(node);
    const engine::Vec2 at = centreOf(node) + engine::Vec2{0, inside ? 0.0f : 200.0f};
    auto& touches = engine::Director::instance().touchDispatcher();
    if (!inside) touches.touchMoved(kFinger, at);
    touches.touchEnded(kFinger, at);
    frames();
}

void StrengthenTest::cancelTouches() {
    engine::Director::instance().touchDispatcher().cancelAll();
    frames();
}

// Looks at the scene's direct children; a hidden panel does not count.
std::size_t StrengthenTest::noticesShown() const {
    std::size_t count = 0;
    for (const auto& child : scene->children())
        if (dynamic_cast<ui::AlertPanel*>(child.get()) && child->isVisible()) ++count;
    return count;
}

}  // namespace equipment_test
