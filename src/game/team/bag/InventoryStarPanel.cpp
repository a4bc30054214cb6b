/*
 * Lets the player merge star cards of one grade into the next. Each reload picks the grade's tab,
 * counts its cards in the bag's list and writes the figures into the page's copy before the base
 * shows them. A count typed or set to the maximum goes into the consumed label, and the merge
 * request reads its number back from that label. After a merge the bag window's list is asked for
 * again, and its arrival reloads the page shown there.
 */
#include "game/team/bag/InventoryStarPanel.h"

#include <cstdint>
#include <cstdlib>

#include "engine/layout/SelectorTable.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "game/team/bag/InventoryInfoPanel.h"
#include "game/team/bag/StarCardGrades.h"
#include "protocol/ids/items.h"
#include "ui/widgets/TextField.h"

namespace game {

using engine::Dictionary;
using engine::Ref;
namespace cards = star_cards;

namespace {

// The chosen tab above the list background, the others behind it.
constexpr int kChosenTabZ = 2, kTabListZ = 1, kOtherTabZ = 0;

}  // namespace

// The page keeps its own copy of the bag's list to write the chosen grade's figures in.
void InventoryStarPanel::reloadControls(Dictionary* data) {
    resetCount();
    Ref<Dictionary> root = data ? data->shallowCopy() : Dictionary::create();
    // A list without "starType", or with one that maps to tab 0, keeps the tab chosen before, so a
    // fresh list need not name the grade.
    if (root->string("starType"))
        if (const int tab = cards::tabOfStarType(root->int64Value("starType"))) curTab_ = tab;
    placeTabListBackground();
    showTabs();
    // Has to follow the choice of tab, whose card it counts, and come before the base reload,
    // which shows the figures.
    countCards(*root);
    PanelPage::reloadControls(root);
}

engine::EditBox* InventoryStarPanel::countBox() {
    auto* field = controlNamed<ui::TextField>(kCountField);
    return field ? field->getEditBox() : nullptr;
}

void InventoryStarPanel::resetCount() {
    if (engine::EditBox* box = countBox()) {
        // Makes this page the box's delegate, which is how editBoxReturn gets the typed count.
        box->setDelegate(this);
        box->setInputMode(engine::EditBoxInputMode::phoneNumber);
    }
    if (auto* field = controlNamed<ui::TextField>(kCountField)) field->setText("");
    showConsumed(0, false);
}

void InventoryStarPanel::showConsumed(int newCards, bool mergeable) {
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kConsumedLabel)))
        label->setString(std::to_string(int64_t{newCards} * cards::kCardsPerMerge));
    if (auto* merge = controlNamed<engine::Control>(kMergeButton)) merge->setEnabled(mergeable);
}

void InventoryStarPanel::placeTabListBackground() {
    engine::Node* place = getChildByTag(kTabListPlace);
    if (!place) return;
    // The background of an earlier reload goes first, otherwise each reload would add another.
    removeChildByTag(kTabListBackground);
    auto background = engine::Sprite::create(kTabListPicture);
    if (!background) return;
    background->setAnchorPoint({0, 0});
    background->setPosition(place->position());
    addChild(background, kTabListZ, kTabListBackground);
}

void InventoryStarPanel::showTabs() {
    // The tab numbers are also the buttons' child tags.
    for (int tab = cards::kFirstTab; tab <= cards::kLastTab; ++tab) {
        auto* button = dynamic_cast<engine::ControlButton*>(getChildByTag(tab));
        if (!button) continue;
        const bool chosen = tab == curTab_;
        // If the picture cannot be made, the button keeps the background it has.
        if (auto picture = engine::NineSliceSprite::create(cards::tabImage(tab, chosen)))
            button->setBackgroundForState(picture, engine::ControlState::normal);
        reorderChild(button, chosen ? kChosenTabZ : kOtherTabZ);
    }
}

void InventoryStarPanel::countCards(Dictionary& root) {
    const std::string card = cards::cardIdOf(curTab_);
    long long held = 0;
    for (const Dictionary& item : engine::dictionariesOf(root.array("items")))
        if (item.text("itemInfoId") == card) held += item.int64Value("nums");
    root.setInt("nums", held);
    root.setInt("name", curTab_);
    root.setInt("name2", curTab_ + 1);
    root.setText("icon", card);
    root.setText("curname", cards::letterOf(curTab_));
    root.setText("nextname", cards::letterOf(curTab_ + 1));
    // Whole merges only: 10 cards held allow 3 merges and leave one card over.
    maxCount_ = static_cast<int>(held / cards::kCardsPerMerge);
}

void InventoryStarPanel::segmentedButtonAction(engine::Control* sender) {
    // A tap on the tab already chosen does nothing, so a typed count stays.
    if (!getRootDict() || !sender || sender->tag() == curTab_) return;
    Ref<Dictionary> root = getRootDict()->shallowCopy();
    // The tab travels as a star type, which reloadControls turns back into a tab; that reload also
    // empties the count.
    root->setInt("starType", cards::kStarTypeBase + sender->tag());
    reloadControls(root);
}

void InventoryStarPanel::onMax(engine::Control*) {
    if (auto* field = controlNamed<ui::TextField>(kCountField))
        field->setText(std::to_string(maxCount_));
    if (maxCount_ > 0) showConsumed(maxCount_, true);
}

void InventoryStarPanel::editBoxReturn(engine::EditBox* box) {
    if (!box) return;
    auto* field = controlNamed<ui::TextField>(kCountField);
    if (box->text().empty()) {
        if (field) field->setText("");
        return showConsumed(0, false);
    }
    int count = std::atoi(box->text().c_str());
    // The typed count is held between 0 and the maximum and written back: with a maximum of 3,
    // typing 9 leaves 3 in the field and 9 cards in the label. Text that does not start with a
    // number reads as 0.
    if (count > maxCount_) count = maxCount_;
    if (count < 0) count = 0;
    if (field) field->setText(std::to_string(count));
    showConsumed(count, true);
}

// The number sent is the cards consumed, three for each new card, as the label shows it.
void InventoryStarPanel::onMerge(engine::Control* sender) {
    if (!getRootDict()) return;
    // Disabled before the request goes out, so a second tap does not send the same merge again.
    if (sender) sender->setEnabled(false);
    const auto* label = dynamic_cast<engine::Label*>(getChildByTag(kConsumedLabel));
    const int consumed = label ? std::atoi(label->string().c_str()) : 0;
    auto fields = Dictionary::create();
    // countCards stored the chosen grade's card id under "icon".
    fields->setText("itemInfoId", getRootDict()->text("icon"));
    fields->setInt("nums", consumed);
    if (consumed >= 1) sendRequest({msg::ItemMerge, fields, Ref<engine::Control>(sender)});
}

int InventoryStarPanel::Callback(int tag, Dictionary* reply, int result) {
    if (result != 0) {
        onFailed(tag, result);
    } else if (tag == msg::ItemUse) {
        PanelPage::onSucceed(tag, reply);
    } else if (tag == msg::ItemMerge) {
        // Sent in the bag window's name, so the answer reaches its Callback, which replaces the
        // root and feeds the page anew.
        ui::sendFor(InventoryInfoPanel::curInventoryInfoPanel(),
                    {msg::ItemList, Dictionary::create()});
    }
    return 0;
}

const engine::SelectorTable<InventoryStarPanel> InventoryStarPanel::selectors{
    {"onMax", &InventoryStarPanel::onMax},
    {"onMerge", &InventoryStarPanel::onMerge},
};

}  // namespace game
