// The line-up screens against the practice server, on top of the hub's fixture: the line-up
// loaders and tables, and fingers that pick up, drag and drop what the screen shows.
#pragma once

#include <string_view>

#include "game/hub/HubFixture.h"
#include "game/team/lineup/FormInfoPanel.h"
#include "game/team/lineup/FormPlayerCard.h"
#include "ui/page/PanelPage.h"

namespace lineup_test {

class LineupTest : public hub_test::HubTest {
  protected:
    void SetUp() override;
    void startAt(int width, int height);

    // The hub, then the line-up from its dock button, with its first quarter shown.
    game::FormInfoPanel* openLineup();
    game::FormInfoPanel* lineup() const { return game::FormInfoPanel::curFormInfoPanel(); }
    ui::PanelPage* page() const { return lineup() ? lineup()->getPage() : nullptr; }
    game::FormPlayerCard* card(std::string_view name) const;
    // The player id a card shows, or "".
    std::string shownId(std::string_view name) const;
    // A configurable node of the topmost open window of that layout.
    engine::Node* control(std::string_view layout, std::string_view name) const;

    // A finger down on one node, moved onto another, and up there.
    void drag(engine::Node* from, engine::Node* to);
    // A finger resting on a row of the reserve list until it is picked, then dragged.
    void dragReserve(int row, engine::Node* to);
    // Opens the window of a line-up page button and waits for its page's data.
    ui::PanelPage* openFromLineup(std::string_view button, std::string_view layout);
};

engine::Vec2 centreOf(const engine::Node* node);

}  // namespace lineup_test
