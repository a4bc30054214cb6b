/*
 * Fits the use page to one bag item and acts on the answers to using or selling it. Loading copies
 * the item into the page's root, writes its "itemType" there and sets which buttons are visible. A
 * press stores the points per item and the count before the base class handles it; Callback later
 * books the points from those two fields. The go-to-use and merge handlers close the page first
 * and then open a screen or the bag's merge tab.
 */
#include "game/team/bag/InventoryUsePanel.h"

#include <algorithm>
#include <array>

#include "engine/core/Saturating.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "game/shell/ScreenOpener.h"
#include "game/team/bag/InventoryInfoPanel.h"
#include "game/team/bag/ItemKinds.h"
#include "protocol/ids/items.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/SoonMessage.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kItemTable = "item_info";
constexpr const char* kTeamLayout = "team_main";
constexpr const char* kTalentLayout = "talent_main";
constexpr const char* kSoldText = "出售成功，获得了天赋点";
constexpr std::array kKindTags{InventoryUsePanel::kUseAllTag, InventoryUsePanel::kGoToUseTag,
                               InventoryUsePanel::kUseOneTag, InventoryUsePanel::kMergeTag,
                               InventoryUsePanel::kSellTag};

}  // namespace

// The item comes from the bag's list: the page keeps a copy of its own to write its kind in.
void InventoryUsePanel::reloadControls(Dictionary* data) {
    // Only the first load takes the item; once a root is set, later data is not copied in.
    if (!getRootDict() && data) setRootDict(data->shallowCopy());
    Dictionary* root = getRootDict();
    if (!root) return PanelPage::reloadControls(data);
    const Dictionary* table = JsonData::curDataJson()->dictionary(kItemTable);
    // A missing table counts as a missing row, so an id outside the fixed kinds then becomes
    // Unknown and shows only "use one".
    const bool hasRow = table && table->dict(root->text("itemInfoId"));
    showChildrenOfKind(*root, hasRow);
    PanelPage::reloadControls(root);
}

void InventoryUsePanel::showChildrenOfKind(Dictionary& root, bool hasRow) {
    const ItemKind kind = itemKindOf(root.intValue("itemInfoId"), hasRow);
    // Ordinary and unknown items have no type, and their root is left without a new "itemType".
    if (const char* type = itemTypeOf(kind)) root.setText("itemType", type);
    const std::vector<int> shown = childrenShownFor(kind);
    for (const int tag : kKindTags)
        if (engine::Node* child = getChildByTag(tag))
            child->setVisible(std::find(shown.begin(), shown.end(), tag) != shown.end());
}

void InventoryUsePanel::controlAction(engine::Control* sender) {
    const Ref<engine::Control> keep(sender);
    const auto* config = ui::configureOf(sender);
    // A dictionary on the pressed control wins over the page's root.
    const Dictionary* item =
        config && config->getDictValue() ? config->getDictValue() : getRootDict();
    // With no item the press ends here: the control is enabled again and the base class does not
    // see it.
    if (!item) {
        if (sender) sender->setEnabled(true);
        return;
    }
    // Both figures must be set before the base call, since onUsed reads them when the answer
    // comes. Five cards of id 30000007 used at once give 200 × 5 = 1000 points.
    trainPointPerItem_ = trainPointsPerItem(item->intValue("itemInfoId"));
    if (sender && sender->tag() == kUseAllTag) useCount_ = item->intValue("nums");
    if (sender && sender->tag() == kUseOneTag) useCount_ = 1;
    PanelPage::controlAction(sender);
}

void InventoryUsePanel::onUseStar(engine::Control*) {
    const Ref<InventoryUsePanel> keep(this);
    // The type is copied out as a string so that it does not depend on the root after the page
    // closes.
    const std::string type = getRootDict() ? getRootDict()->text("itemType") : std::string();
    close(true);
    if (type == kStarCard) {
        if (InventoryInfoPanel* bag = InventoryInfoPanel::curInventoryInfoPanel()) bag->close(true);
        openScreen(kTeamLayout);
    } else if (type == kTalentBook) {
        openScreen(kTalentLayout);
    } else if (type == kLoudspeaker) {
        ui::Panel* speaker = openScreen(kLoudspeakerLayout);
        if (speaker && speaker->getPage()) speaker->getPage()->reloadControls(Dictionary::create());
    }
}

// The merge tab opens on the card's grade: the icon of cards from grade "s" on names the
// grade below it, so those step up one.
void InventoryUsePanel::onMake(engine::Control*) {
    const Ref<InventoryUsePanel> keep(this);
    if (!getRootDict()) return;
    // Read from the root before closing; with no current bag, the page still closes and nothing
    // more happens.
    const long long starType = mergeTabStarType(getRootDict()->int64Value("itemIcon"));
    close(true);
    InventoryInfoPanel* bag = InventoryInfoPanel::curInventoryInfoPanel();
    if (!bag) return;
    // "starType" goes into a copy, which leaves the bag's present dictionary unchanged, and the
    // copy must be the bag's root before the merge tab opens.
    Ref<Dictionary> root =
        bag->getRootDict() ? bag->getRootDict()->shallowCopy() : Dictionary::create();
    root->setInt("starType", starType);
    bag->setRootDict(root);
    bag->openMergeTab();
}

int InventoryUsePanel::Callback(int tag, Dictionary* reply, int result) {
    // A failed request books no points and does not refresh the bag.
    if (result != 0) {
        onFailed(tag, result);
        return 0;
    }
    if (tag == msg::ItemUse) {
        onUsed();
        PanelPage::onSucceed(tag, reply);
        close(true);
    } else if (tag == msg::ItemSale) {
        onSold();
        PanelPage::onSucceed(tag, reply);
    }
    return 0;
}

void InventoryUsePanel::onUsed() {
    Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    // Items that are not training cards have 0 points and leave the manager untouched. The product
    // is taken in 64 bits, and the sum saturates instead of overflowing.
    if (manager && trainPointPerItem_ > 0)
        manager->setInt("trainPoint",
                        engine::saturatingAdd(manager->int64Value("trainPoint"),
                                              int64_t{trainPointPerItem_} * useCount_));
}

// The item sold is gone from the bag: the bag asks for its list again.
void InventoryUsePanel::onSold() {
    ui::SoonMessage::create()->Show(kSoldText, ui::SoonMessage::GetColor("green"), 0);
    if (InventoryInfoPanel* bag = InventoryInfoPanel::curInventoryInfoPanel()) bag->refreshItems();
}

const engine::SelectorTable<InventoryUsePanel> InventoryUsePanel::selectors{
    {"onUseStar", &InventoryUsePanel::onUseStar},
    {"onMake", &InventoryUsePanel::onMake},
};

}  // namespace game
