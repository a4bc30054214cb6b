/*
 * Drives the draft's windows as a player would, by tapping, and reads results back from the open
 * pages. Opening goes through the hub and waits until the pool has entries, after which the other
 * helpers have something to work on. Pages are looked up afresh on each call and come back null
 * while closed, so tests can poll them. Choosing a player relies on the grid's cells having the
 * same order as the page's list of entries.
 */
#include "DraftFixture.h"

#include <algorithm>

#include "game/data/JsonData.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridControl.h"

namespace roster_test {

game::DraftPanel* DraftTest::openDraft() {
    if (!openHub()) return nullptr;
    tap(findFirst([](engine::Node* node) {
        const auto* config = ui::configureOf(node);
        return config && config->getName() == "draft";
    }));
    until([&] { return draft() && !shownIds(draft(), "players").empty(); });
    frames(2);
    return draft();
}

game::DraftPanel* DraftTest::draft() const {
    ui::Panel* open = window("show_main");
    return open ? dynamic_cast<game::DraftPanel*>(open->getPage()) : nullptr;
}

// A null page or an absent list gives no ids, so this can be polled before the window is up.
std::vector<std::string> DraftTest::shownIds(ui::PanelPage* page, const char* list) const {
    std::vector<std::string> ids;
    const engine::Dictionary* root = page ? page->getRootDict() : nullptr;
    for (const engine::Dictionary& entry :
         engine::dictionariesOf(root ? root->array(list) : nullptr))
        ids.push_back(entry.text("npcId"));
    return ids;
}

// The position of the id in the page's list is used as the cell index. The cell is scrolled into
// view before the tap, since a tap acts on what is on screen.
bool DraftTest::choose(ui::PanelPage* page, const char* list, std::string_view npcId) {
    auto* grid = page ? dynamic_cast<ui::GridControl*>(page->getChildByTag(199)) : nullptr;
    const std::vector<std::string> ids = shownIds(page, list);
    for (std::size_t i = 0; grid && i < ids.size(); ++i) {
        if (ids[i] != npcId) continue;
        // The first row shows at the lowest offset; each row further down is one row higher.
        const auto row = static_cast<float>(static_cast<int>(i) / grid->getNumbersOfCellsPerRow());
        engine::TableView* table = grid->getTableView();
        // The row comes from an integer division: with 3 cells a row, index 7 is in row 2, so the
        // offset rises by two cell heights and two spaces.
        const float y =
            table->minContainerOffset().y + row * (grid->getCellHeight() + grid->getSpace());
        if (table->minContainerOffset().y < table->maxContainerOffset().y)  // else all rows show
            table->setContentOffset({0, std::min(y, table->maxContainerOffset().y)});
        frames(2);
        tap(grid->cellAtIndex(static_cast<int>(i)));
        frames(2);
        const auto* config = ui::configureOf(grid);
        // Reads the choice back from the grid, so a tap that landed on another cell or on none
        // gives false.
        return config && config->getDictValue() && config->getDictValue()->text("npcId") == npcId;
    }
    return false;
}

engine::Node* DraftTest::control(ui::PanelPage* page, std::string_view name) const {
    return page ? page->getControlByName(name) : nullptr;
}

// Found by its type anywhere in the node tree, unlike the draft and the exchange, which are pages
// of a named window.
game::PlayerDatabaseTabPanel* DraftTest::database() const {
    return dynamic_cast<game::PlayerDatabaseTabPanel*>(findFirst([](engine::Node* node) {
        return dynamic_cast<game::PlayerDatabaseTabPanel*>(node) != nullptr;
    }));
}

game::PlayerExchangePanel* DraftTest::exchange() const {
    ui::Panel* open = window("show_exchange");
    return open ? dynamic_cast<game::PlayerExchangePanel*>(open->getPage()) : nullptr;
}

}  // namespace roster_test
