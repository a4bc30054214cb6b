/*
 * Drives the talent page and the talent shop the way a player would, by taps followed by frames
 * until the data is in. The page is reached from the hub and the shop from the page, so openTalent
 * or tapTalent has to come before openShop, and openShop before tapGood. The pages are looked up
 * afresh on each call and nothing is stored here, so a closed window shows up as null or as an
 * empty value. Waits that run out are mostly reported the same way, for the test to assert on.
 */
#include "TalentFixture.h"

#include "game/data/JsonData.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridControl.h"
#include "ui/lists/ListContainer.h"
#include "ui/lists/ListContainerCell.h"
#include "ui/page/InfoPanel.h"

#include <algorithm>

namespace roster_test {

void TalentTest::startAt(int width, int height) {
    // The club's fixture starts first; the tables are then loaded before any talent page is
    // opened.
    RosterTest::startAt(width, height);
    for (const char* table : {"skill_v3", "skill_v3_shop_commodity", "item_info"})
        game::JsonData::curDataJson()->load(table);
}

game::TalentMainPanel* TalentTest::openTalent() {
    return openHub() ? tapTalent() : nullptr;
}

game::TalentMainPanel* TalentTest::tapTalent() {
    // The button is found by the name in its configuration, so the search does not depend on its
    // caption or position.
    tap(findFirst([](engine::Node* node) {
        const auto* config = ui::configureOf(node);
        return config && config->getName() == "talent";
    }));
    // The picture can come from the player's own fields, but the count of items held comes with
    // the server's answer. Waiting for both means that the first talent has really arrived.
    if (!until(
            [&] { return talent() && !shown("talentIcon").empty() && !shown("nor_have").empty(); }))
        return nullptr;
    frames(2);
    return talent();
}

game::TalentMainPanel* TalentTest::talent() const {
    ui::Panel* panel = window("talent_main");
    return panel ? dynamic_cast<game::TalentMainPanel*>(panel->getPage()) : nullptr;
}

// A closed page, a page without data and a missing key all read as an empty string, so a wait can
// poll this from the start.
std::string TalentTest::shown(std::string_view key) const {
    const engine::Dictionary* root = talent() ? talent()->getRootDict() : nullptr;
    return root ? root->text(key) : std::string();
}

void TalentTest::choosePlayer(std::string_view playerId) {
    auto* list = talent()->controlNamed<ui::ListContainer>(game::TalentMainPanel::kListName);
    engine::TableView* table = list ? list->getTableView() : nullptr;
    // A fatal assertion in a helper leaves the helper, not the test that called it.
    ASSERT_TRUE(table);
    float row = 0;
    for (const engine::Dictionary& player :
         engine::dictionariesOf(talent()->getRootDict()->array("players"))) {
        if (player.text("playerId") == playerId) break;
        ++row;
    }
    const float height = list->getCellHeight();
    // Rows are counted upwards from the smallest offset, and the sum is capped at the largest.
    // With a smallest offset of -900, rows of 100 and a largest of 0, row 2 gives -700, while row
    // 14 would give 500 and is held at 0.
    const float y =
        std::min(table->minContainerOffset().y + row * height, table->maxContainerOffset().y);
    table->setContentOffset({0, y});
    // The list needs frames at the new offset before the row's cell can be found.
    frames(2);
    // The cell is recognised by the item it holds, since its place among the children says nothing
    // about the player; a cell may also hold no item.
    tap(support::findFirst(list, [&](engine::Node* node) {
        auto* row = dynamic_cast<ui::ListContainerCell*>(node);
        return row && row->getItem() && row->getItem()->text("playerId") == playerId;
    }));
}

bool TalentTest::talentShownFor(std::string_view playerId) {
    // The id alone is not enough, as it changes as soon as the player is chosen. The selected flag
    // must have dropped as well.
    const bool came =
        until([&] { return shown("playerId") == playerId && !talent()->getIsSelected(); });
    frames(2);
    return came;
}

game::TalentShopMainPanel* TalentTest::openShop() {
    tap(findText("天赋商店"));
    if (!until([&] { return shopPage() && shopPage()->getRootDict(); })) return nullptr;
    frames(2);
    return game::TalentShopMainPanel::curTalentShopMainPanel();
}

game::TalentShopPanel* TalentTest::shopPage() const {
    auto* shop = game::TalentShopMainPanel::curTalentShopMainPanel();
    return shop ? dynamic_cast<game::TalentShopPanel*>(shop->getPage()) : nullptr;
}

std::size_t TalentTest::goodsShown() const {
    // Zero stands for no shop, no grid and no items alike, so a test can wait for a count while
    // the tab is still loading.
    auto* grid = shopPage() ? shopPage()->controlNamed<ui::GridControl>("goods") : nullptr;
    return grid && grid->getItems() ? grid->getItems()->count() : 0;
}

ui::Panel* TalentTest::tapGood(std::size_t index) {
    auto* grid = shopPage()->controlNamed<ui::GridControl>("goods");
    if (!grid) return nullptr;
    tap(grid->cellAtIndex(static_cast<int>(index)));
    // The result of the wait is not needed: if the time runs out, the lookup below returns null.
    until([&] { return goodDetail() != nullptr; });
    frames(2);
    return goodDetail();
}

ui::Panel* TalentTest::goodDetail() const {
    // Detail windows are told apart by their layout name. The scene owns the panel, so the pointer
    // is good only while the window is open.
    for (const auto& child : scene->children())
        if (auto* panel = dynamic_cast<ui::InfoPanel*>(child.get());
            panel && panel->layoutName() == "talent_shop_detail")
            return panel;
    return nullptr;
}

}  // namespace roster_test
