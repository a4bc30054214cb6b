// The line-up's pages as the player sees them at the design size and on a wide screen,
// written under the build folder for a look, with checks that the cards stay inside the
// window and do not cover each other.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/team/lineup/FormTacticsPanel.h"
#include "game/team/lineup/LineupFixture.h"
#include "ui/lists/ListContainer.h"

namespace lineup_test {
namespace {

struct Screen {
    int width, height;
    const char* name;
};

// Each test runs once per screen, and the screen's name goes into the picture's name so that the
// sizes do not overwrite each other.
class LineupLook : public LineupTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { startAt(GetParam().width, GetParam().height); }
    std::string shotOf(const char* page) { return shot(std::string(page) + "_" + GetParam().name); }
    // Does nothing if the window is already gone.
    void closeWindow(std::string_view layout) {
        if (ui::Panel* open = window(layout)) open->close(true);
        frames();
    }
};

// Both corners are converted, so any scale between node and world is part of the box. It holds for
// nodes that are not rotated.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    const engine::Vec2 low = node->convertToWorldSpace({0, 0});
    const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The comparisons are strict: a box ending at x 100 and one starting at x 100 touch but do not
// overlap.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Walks through the pages in one go, so each window is closed before the next button on the
// line-up is tapped.
TEST_P(LineupLook, EveryPageWithAFullRoster) {
    ASSERT_TRUE(openLineup());
    frames(10);
    // Twelve cards inside the window, none over another.
    const engine::Rect window = worldBox(lineup());
    std::vector<engine::Rect> cards;
    for (const auto& item : *lineup()->getArr1())
        cards.push_back(worldBox(dynamic_cast<engine::Node*>(item.get())));
    ASSERT_EQ(cards.size(), 12u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Checks the sides; the window's width is what changes most between the two screens.
        EXPECT_GE(cards[i].minX(), window.minX());
        EXPECT_LE(cards[i].maxX(), window.maxX());
        // Starting at i + 1 compares each pair once and never a card with itself, 66 pairs for
        // twelve cards.
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            EXPECT_FALSE(overlap(cards[i], cards[j]));
    }
    shotOf("lineup");

    // A bench player held up: his natural positions light on the court.
    auto& touches = engine::Director::instance().touchDispatcher();
    // The centre is read once before the touch, so the move and the lift are measured from the
    // same point even if the card follows the finger.
    const engine::Vec2 held = centreOf(card("player2"));
    touches.touchBegan(1, held);
    touches.touchMoved(1, {held.x + 30, held.y + 60});
    frames(2);
    // The lit frames exist while the card is held, so the check and the picture come before the
    // finger is lifted.
    EXPECT_TRUE(page()->getChildByTag(game::FormInfoPanel::kLitFrame));
    shotOf("lineup_drag");
    touches.touchEnded(1, {held.x + 30, held.y + 60});
    frames();

    ASSERT_TRUE(openFromLineup("mascot", "squad_mascot"));
    frames(10);
    shotOf("mascot");
    closeWindow("squad_mascot");

    ASSERT_TRUE(openFromLineup("copy", "squad_copy"));
    // The local box named window hides the fixture's method of that name, hence the this->.
    tap(this->window("squad_copy")->getPage()->getChildByTag(3));
    frames(10);
    shotOf("copy");
    closeWindow("squad_copy");

    auto* tactics =
        dynamic_cast<game::FormTacticsPanel*>(openFromLineup("squad_tractics2", "squad_tractics2"));
    ASSERT_TRUE(tactics);
    // The page's root dictionary can be there before its tactics are, so the list is waited for as
    // well.
    ASSERT_TRUE(until([&] { return !tactics->getOldArr().empty(); }));
    frames(10);
    shotOf("tactics");
    tap(tactics->getControlByName("addPoint"));
    frames(10);
    shotOf("addpoint");
}

INSTANTIATE_TEST_SUITE_P(Screens, LineupLook,
                         testing::Values(Screen{960, 640, "960x640"},
                                         Screen{1600, 720, "1600x720"}),
                         [](const auto& info) {
                             // The test's name is built from the numbers, such as 960x640, and
                             // must be unique within the suite.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace lineup_test
