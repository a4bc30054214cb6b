/*
 * Drives the equipment tab, its change dialog and the exchange window by tapping controls found by
 * their text or data, then running frames until the awaited page, data or window is there. The
 * tests call the opening helpers first, then the ones that choose a player, part, piece or good.
 * Pages and windows are looked up afresh on each call instead of being kept in members, so a
 * lookup gives null once its screen is gone. Readers such as summary turn that null into an empty
 * text, which lets a test poll them inside until.
 */
#include "EquipmentFixture.h"

#include <algorithm>

#include "game/data/JsonData.h"
#include "game/team/equipment/EquipmentLoaders.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridControl.h"
#include "ui/lists/ListContainer.h"
#include "ui/lists/ListContainerCell.h"
#include "ui/page/InfoPanel.h"
#include "ui/page/SubPage.h"

namespace equipment_test {

// Hides the base's startAt, so the base is called by its qualified name; a bare call here would
// recurse without end. The tables are loaded before any test body runs, so the screens find them
// when they open.
void EquipmentTest::startAt(int width, int height) {
    RosterTest::startAt(width, height);
    game::registerEquipmentLoaders();
    for (const char* table : {"equip_info", "equip_shop", "point_shop_commodity",
                              "equip_remake_info", "equip_chip_info"})
        game::JsonData::curDataJson()->load(table);
}

game::EquipmentPage* EquipmentTest::openEquipment() {
    return openTeam() ? tapEquipmentTab() : nullptr;
}

game::EquipmentPage* EquipmentTest::tapEquipmentTab() {
    tap(findText("装备"));
    // Two waits are needed: the first until the page has a current player at all, the second until
    // that player's pieces are in. The id is copied to a local string because piecesIn keeps only
    // a view of it while frames run.
    if (!until([&] { return page() && page()->getCurDict(); })) return nullptr;
    const std::string first = page()->getCurDict()->text("playerId");
    return piecesIn(first) ? page() : nullptr;
}

game::EquipmentPage* EquipmentTest::page() const {
    game::TeamInfoPanel* open = team();
    return open ? dynamic_cast<game::EquipmentPage*>(open->getPage()) : nullptr;
}

bool EquipmentTest::piecesIn(std::string_view playerId) {
    // The id is compared as well as the two lists, so lists seen while another player is still
    // current do not end the wait.
    const bool came = until([&] {
        return page() && std::to_string(page()->getCurPlayerId()) == playerId &&
               page()->getUserSingle() && page()->getUserList();
    });
    // These frames run after a failed wait too; the result is the one taken before them.
    frames(2);
    return came;
}

bool EquipmentTest::choosePlayer(std::string_view playerId) {
    auto* list = page() ? page()->controlNamed<ui::ListContainer>("players") : nullptr;
    engine::TableView* table = list ? list->getTableView() : nullptr;
    if (!table) return false;
    // Counts the rows above the player. An unknown id leaves row at the number of players, and the
    // search below then finds no cell for it.
    float row = 0;
    for (const engine::Dictionary& player :
         engine::dictionariesOf(page()->getRootDict()->array("players"))) {
        if (player.text("playerId") == playerId) break;
        ++row;
    }
    // The offset grows by one cell height per row from the minimum and is held at the maximum.
    // With a minimum of -400, a maximum of 0 and cells 80 high, row 3 gives -160, while row 6
    // would give 80 and is held at 0.
    const float y = std::min(table->minContainerOffset().y + row * list->getCellHeight(),
                             table->maxContainerOffset().y);
    table->setContentOffset({0, y});
    frames(2);
    // The cell is matched by its item's playerId, not by its place, and cells without an item are
    // passed over.
    tap(support::findFirst(list, [&](engine::Node* node) {
        auto* cell = dynamic_cast<ui::ListContainerCell*>(node);
        return cell && cell->getItem() && cell->getItem()->text("playerId") == playerId;
    }));
    return piecesIn(playerId);
}

void EquipmentTest::choosePart(int part) {
    // Parts 1 and 2 have their own labels; any other number taps the third one.
    tap(findText(part == 1 ? "球衣" : part == 2 ? "球鞋" : "护腕"));
    frames(2);
}

std::string EquipmentTest::summary(std::string_view key) const {
    const auto* sub =
        page() ? dynamic_cast<ui::SubPage*>(page()->getChildByTag(game::EquipmentPage::kSummaryTag))
               : nullptr;
    // No page, no sub-page and no data all give an empty text, so comparing with "0" or "1" fails
    // cleanly in those cases.
    const engine::Dictionary* shown = sub ? sub->getDictValue() : nullptr;
    return shown ? shown->text(key) : std::string();
}

bool EquipmentTest::subPageShown(int tag) const {
    // A missing page or sub-page counts as not shown, so false alone does not tell absent from
    // hidden.
    engine::Node* sub = page() ? page()->getChildByTag(tag) : nullptr;
    return sub && sub->isVisible();
}

game::EquipmentEquipPanel* EquipmentTest::openChange() {
    tap(findText("更换"));
    // The wait's result is not used: if it runs out, the lookup at the end returns null and the
    // caller's assertion reports it.
    until([&] { return changeDialog() != nullptr; });
    frames(2);
    return changeDialog();
}

game::EquipmentEquipPanel* EquipmentTest::changeDialog() const {
    ui::Panel* panel = window(game::EquipmentPage::kChangeLayout);
    return panel ? dynamic_cast<game::EquipmentEquipPanel*>(panel->getPage()) : nullptr;
}

void EquipmentTest::tapInDialog(std::string_view title) {
    // A fatal assertion leaves only this function; the calling test goes on to its next line.
    ASSERT_TRUE(changeDialog());
    // The search starts at the dialog and skips hidden nodes, so a title on a detail that is not
    // showing is not tapped.
    tap(support::findFirst(
        changeDialog(), [&](engine::Node* node) { return support::showsText(node, title); },
        support::Hidden::skipped));
}

void EquipmentTest::tapPiece(std::string_view eid) {
    auto* grid = changeDialog()->controlNamed<ui::GridControl>("list");
    ASSERT_TRUE(grid && grid->getItems());
    // The place in the grid's items is used as the cell index, so the two must keep the same
    // order. The dialog has to be open before this is called.
    int index = 0;
    for (const engine::Dictionary& piece : engine::dictionariesOf(grid->getItems())) {
        if (piece.text("eid") == eid) break;
        ++index;
    }
    tap(grid->cellAtIndex(index));
    frames(2);
}

game::EquipmentTabPanel* EquipmentTest::openShop() {
    tap(findText("装备商店"));
    if (!until([&] { return shopPage() && shopPage()->getRootDict(); })) return nullptr;
    frames(2);
    return game::EquipmentTabPanel::curEquipmentTabPanel();
}

game::EquipmentShopPanel* EquipmentTest::shopPage() const {
    auto* shop = game::EquipmentTabPanel::curEquipmentTabPanel();
    return shop ? dynamic_cast<game::EquipmentShopPanel*>(shop->getPage()) : nullptr;
}

std::size_t EquipmentTest::goodsShown() const {
    auto* grid = shopPage() ? shopPage()->controlNamed<ui::GridControl>("goods") : nullptr;
    return grid && grid->getItems() ? grid->getItems()->count() : 0;
}

const engine::Dictionary* EquipmentTest::goodAt(std::size_t index) const {
    // Reads the page's own data, while goodsShown counts what the grid was given. An index at or
    // past the end gives null.
    const engine::Dictionary* root = shopPage() ? shopPage()->getRootDict() : nullptr;
    const engine::Array* goods = root ? root->array("equips") : nullptr;
    return goods && index < goods->count() ? goods->dictAt(index) : nullptr;
}

ui::Panel* EquipmentTest::tapGood(std::size_t index) {
    auto* grid = shopPage() ? shopPage()->controlNamed<ui::GridControl>("goods") : nullptr;
    if (!grid) return nullptr;
    tap(grid->cellAtIndex(static_cast<int>(index)));
    until([&] { return goodDetail() != nullptr; });
    frames(2);
    return goodDetail();
}

ui::Panel* EquipmentTest::goodDetail() const {
    // Only the scene's direct children are looked at, and the layout name tells this window from
    // other info panels.
    for (const auto& child : scene->children())
        if (auto* panel = dynamic_cast<ui::InfoPanel*>(child.get());
            panel && panel->layoutName() == "equipment_shop_detail")
            return panel;
    return nullptr;
}

std::string EquipmentTest::lastField(int id, std::string_view field) const {
    // Looks at the newest message with that id, and gives an empty text if none came; wait with
    // arrived before reading a field.
    const auto received = server->received(static_cast<uint16_t>(id));
    return received.empty() ? std::string() : received.back().fields->text(field);
}

}  // namespace equipment_test
