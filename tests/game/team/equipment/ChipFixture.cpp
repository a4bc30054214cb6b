/*
 * Opens the chip and compose pages by taps and reads back what they hold, for the tests built on
 * this fixture. Each opening taps a button, then runs frames until the page's data is in, and
 * gives null if it never comes. Rows are found through the data item a list cell carries rather
 * than by position, and the buttons are then searched inside that row. The pages are looked up
 * anew on every call, so a closed page gives null instead of a stale pointer. The readers of slots
 * and the compose helpers need their page open already.
 */
#include "ChipFixture.h"

#include "engine/scene/Label.h"
#include "support/SceneSearch.h"
#include "ui/lists/ListContainerCell.h"
#include "ui/widgets/TextField.h"

namespace equipment_test {

game::EquipmentChipPanel* ChipTest::openChips(std::string_view playerId) {
    if (!openEquipment() || !choosePlayer(playerId)) return nullptr;
    engine::Node* worn = page()->getChildByTag(game::EquipmentPage::kWornTag);
    tap(worn ? page()->getControlByName("chips", worn) : nullptr);
    // The page can be there before its stock is, so the wait is for chipInfos as well; otherwise a
    // test could look for stock rows too early.
    if (!until([&] { return chipPage() && chipPage()->getRootDict()->array("chipInfos"); }))
        return nullptr;
    frames(2);
    return chipPage();
}

game::EquipmentChipPanel* ChipTest::chipPage() const {
    ui::Panel* panel = window(game::EquipmentChipPanel::kLayout);
    return panel ? dynamic_cast<game::EquipmentChipPanel*>(panel->getPage()) : nullptr;
}

// Slots are numbered from 1 and entries from 0, so slot 3 reads entry 2. A slot without an entry
// gives "missing", which equals none of the types and shows plainly in a failed check.
std::string ChipTest::slotType(int slot) const {
    const engine::Array* slots = chipPage()->getRootDict()->array("slotInfo");
    const engine::Dictionary* entry = slots ? slots->dictAt(slot - 1) : nullptr;
    return entry ? entry->text("type") : "missing";
}

// Reads the piece's own slot1 to slot3 fields, not the slotInfo entries slotType() reads, so a
// test can check that both follow a change.
std::string ChipTest::slotChip(int slot) const {
    return chipPage()->getRootDict()->text("slot" + std::to_string(slot));
}

ui::ListContainer* ChipTest::listOf(ui::PanelPage* page, std::string_view name) const {
    return page ? page->controlNamed<ui::ListContainer>(name) : nullptr;
}

// Gives the first cell whose item matches. Cells without an item are passed over, and a null list
// gives null.
engine::Node* ChipTest::rowWith(ui::ListContainer* list,
                                const std::function<bool(const engine::Dictionary&)>& match) const {
    if (!list) return nullptr;
    return support::findFirst(list, [&](engine::Node* node) {
        auto* cell = dynamic_cast<ui::ListContainerCell*>(node);
        return cell && cell->getItem() && match(*cell->getItem());
    });
}

engine::Node* ChipTest::slotRow(int slot) const {
    const engine::Array* slots = chipPage()->getRootDict()->array("slotInfo");
    const engine::Dictionary* entry = slots ? slots->dictAt(slot - 1) : nullptr;
    // Compared by address, not content: two slots may hold the same chip, and only the object
    // itself tells them apart. A missing entry is null and matches no row.
    return rowWith(listOf(chipPage(), "slots"),
                   [&](const engine::Dictionary& item) { return &item == entry; });
}

engine::Node* ChipTest::stockRow(std::string_view chipId) const {
    return rowWith(listOf(chipPage(), "stock"),
                   [&](const engine::Dictionary& item) { return item.text("chipId") == chipId; });
}

// Only what is visible on this row counts, so the same title on another row, or one hidden here,
// is not taken.
engine::Node* ChipTest::buttonIn(engine::Node* row, std::string_view title) const {
    if (!row) return nullptr;
    return support::findFirst(
        row, [&](engine::Node* node) { return support::showsText(node, title); },
        support::Hidden::skipped);
}

game::EquipmentComposePanel* ChipTest::openCompose() {
    tap(chipPage()->getControlByName("compose"));
    if (!until([&] { return composePage() && composePage()->getRootDict(); })) return nullptr;
    frames(2);
    return composePage();
}

game::EquipmentComposePanel* ChipTest::composePage() const {
    ui::Panel* panel = window(game::EquipmentChipPanel::kComposeLayout);
    return panel ? dynamic_cast<game::EquipmentComposePanel*>(panel->getPage()) : nullptr;
}

void ChipTest::chooseRow(int list, int index) {
    auto* rows = dynamic_cast<ui::ListContainer*>(composePage()->getChildByTag(list));
    // A failed assertion returns from this helper only; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(rows && rows->getItems() && index < static_cast<int>(rows->getItems()->count()));
    const engine::Dictionary* item = rows->getItems()->dictAt(index);
    tap(rowWith(rows, [&](const engine::Dictionary& shown) { return &shown == item; }));
    frames(2);
}

void ChipTest::typeCount(std::string_view text) {
    auto* field =
        composePage()->controlNamed<ui::TextField>(game::EquipmentComposePanel::kCountField);
    ASSERT_TRUE(field && field->getEditBox());
    engine::EditBox* box = field->getEditBox();
    box->openKeyboard();
    // The field is emptied first because insertText adds to what is there: a 5 typed after a 2
    // would otherwise not stand alone.
    box->setText("");
    box->insertText(text);
    box->finishInput();
    frames(1);
}

std::string ChipTest::usedShown() const {
    auto* label = dynamic_cast<engine::Label*>(
        composePage()->getChildByTag(game::EquipmentComposePanel::kUsedLabel));
    return label ? label->string() : "missing";
}

}  // namespace equipment_test
