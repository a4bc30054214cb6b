/*
 * Drives the bag window by taps for the bag's tests and reads back what it shows. A test calls
 * startAt, then openBag, and goes on from there to an item's page with tapItem or to the merge tab
 * with openMergeTab. Pages are looked up afresh on each call and not stored, since taps replace
 * them. The steps that open something wait for it and return null if it does not come, so callers
 * check the result.
 */
#include "BagFixture.h"

#include "engine/scene/Label.h"
#include "game/data/JsonData.h"
#include "game/social/chat/ChattingPanel.h"
#include "protocol/ids/items.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridControl.h"
#include "ui/page/AlertPanel.h"
#include "ui/widgets/TextField.h"

namespace bag_test {

void BagTest::startAt(int width, int height) {
    start(width, height);
    ui::ScreenHost::install(&shell);
    for (const char* table : {"item_info", "player_npc_info", "skill", "skill_v3"})
        game::JsonData::curDataJson()->load(table);
}

// The server can be null if the start did not get that far. The base class comes last, after the
// steps that still use what it set up.
void BagTest::TearDown() {
    game::ChattingPanel::Destroy();
    if (server) server->forgetAccounts();
    HubTest::TearDown();
}

game::InventoryInfoPanel* BagTest::openBag() {
    if (!openHub()) return nullptr;
    tap(findFirst([](engine::Node* node) {
        const auto* config = ui::configureOf(node);
        return config && config->getName() == "package";
    }));
    // Waits for a list with something in it, not just for the window: an account with an empty bag
    // gives null here.
    if (!until([&] { return itemsShown() && itemsShown()->count() > 0; })) return nullptr;
    frames(2);
    return bag();
}

// Null unless the bag is open on its first tab, so on the merge tab there is no list to read.
const engine::Array* BagTest::itemsShown() const {
    ui::PanelPage* page = bag() && bag()->getNumCurTab() == 0 ? bag()->getPage() : nullptr;
    auto* grid = page ? page->controlNamed<ui::GridControl>("items") : nullptr;
    return grid ? grid->getItems() : nullptr;
}

// Takes the first entry with this id and does not add up several: entries of 5 and 3 give 5. An
// item that is gone counts 0, so comesToShow with 0 waits for it to vanish.
long long BagTest::countShown(std::string_view itemInfoId) const {
    for (const engine::Dictionary& item : engine::dictionariesOf(itemsShown()))
        if (item.text("itemInfoId") == itemInfoId) return item.int64Value("nums");
    return 0;
}

game::InventoryUsePanel* BagTest::tapItem(std::string_view itemInfoId) {
    auto* grid = bag()->getPage()->controlNamed<ui::GridControl>("items");
    // The item's place in the list is its cell's index: the third item is cell 2. An id not in the
    // list leaves the index one past the last item.
    int index = 0;
    for (const engine::Dictionary& item : engine::dictionariesOf(itemsShown())) {
        if (item.text("itemInfoId") == itemInfoId) break;
        ++index;
    }
    tap(grid ? grid->cellAtIndex(index) : nullptr);
    until([&] { return usePage() != nullptr; });
    frames(2);
    return usePage();
}

game::InventoryUsePanel* BagTest::usePage() const {
    ui::Panel* panel = window("inventory_lv3_use");
    return panel ? dynamic_cast<game::InventoryUsePanel*>(panel->getPage()) : nullptr;
}

// Takes the number of list requests counted before the action: with 1 counted, it waits for the
// second.
bool BagTest::bagReloaded(std::size_t lists) {
    return arrived(msg::ItemList, lists + 1);
}

bool BagTest::comesToShow(std::string_view itemInfoId, long long count) {
    return until([&] { return countShown(itemInfoId) == count; });
}

game::InventoryStarPanel* BagTest::openMergeTab() {
    tap(findText("球星卡合成"));
    until([&] { return mergePage() != nullptr; });
    frames(2);
    return mergePage();
}

game::InventoryStarPanel* BagTest::mergePage() const {
    return bag() ? dynamic_cast<game::InventoryStarPanel*>(bag()->getPage()) : nullptr;
}

// Needs the merge tab open. The old text is cleared first, as the new text is inserted and would
// otherwise join it.
void BagTest::typeCount(std::string_view text) {
    auto* field = mergePage()->controlNamed<ui::TextField>("count");
    ASSERT_TRUE(field && field->getEditBox());
    engine::EditBox* box = field->getEditBox();
    box->openKeyboard();
    box->setText("");
    box->insertText(text);
    box->finishInput();
    frames(1);
}

std::string BagTest::consumedShown() const {
    auto* label = dynamic_cast<engine::Label*>(
        mergePage()->getChildByTag(game::InventoryStarPanel::kConsumedLabel));
    return label ? label->string() : std::string();
}

// False both for a disabled button and for a missing one.
bool BagTest::mergeEnabled() const {
    auto* merge = mergePage()->controlNamed<engine::Control>("btn_merge");
    return merge && merge->isEnabled();
}

// Waits for the confirming button's text and returns its node without tapping it, or null if it
// never shows.
engine::Node* BagTest::accept() {
    until([&] { return findText("确 定") != nullptr; });
    return findText("确 定");
}

bool BagTest::containsText(std::string_view fragment) const {
    return findFirst([&](engine::Node* node) {
               auto* label = dynamic_cast<engine::Label*>(node);
               return label && label->string().find(fragment) != std::string::npos;
           }) != nullptr;
}

}  // namespace bag_test
