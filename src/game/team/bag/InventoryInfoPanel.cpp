/*
 * Keeps the item list for the whole bag window and hands it to whichever tab is shown. Opening the
 * window sends the first request; each successful answer is reordered, stored as the root and
 * loaded into the present page. The constructor and destructor maintain the pointer through which
 * the item pages find the window.
 */
#include "game/team/bag/InventoryInfoPanel.h"

#include "engine/core/Array.h"
#include "game/shell/ScreenOpener.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/items.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/TabItem.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

// Does not own the window; the destructor clears it.
InventoryInfoPanel* current = nullptr;

// The list with its first starter pack moved to the front, a copy in its place; the reply
// itself, which other listeners may hold, stays as it came.
Ref<Dictionary> withStarterPackFirst(const Dictionary& reply) {
    Ref<Dictionary> root = reply.shallowCopy();
    auto items = Array::create();
    bool moved = false;
    for (const Ref<engine::Object>& item : engine::itemsOf(reply.array("items"))) {
        auto* dict = dynamic_cast<Dictionary*>(item.get());
        // Only the first pack moves, the rest keep their order: items A, pack, B become pack, A,
        // B.
        if (!moved && dict &&
            dict->intValue("itemInfoId") == InventoryInfoPanel::kStarterPackItem) {
            items->insert(0, dict->shallowCopy());
            moved = true;
        } else {
            items->add(item);
        }
    }
    root->set("items", items);
    return root;
}

}  // namespace

InventoryInfoPanel::InventoryInfoPanel() {
    current = this;
}

InventoryInfoPanel::~InventoryInfoPanel() {
    // An older window may go after a newer one has taken over, and must not clear the newer one's
    // entry.
    if (current == this) current = nullptr;
    ConnectorProxy::Instance()->EraseCommand(this);
}

InventoryInfoPanel* InventoryInfoPanel::curInventoryInfoPanel() {
    return current;
}

Ref<InventoryInfoPanel> InventoryInfoPanel::create() {
    auto panel = Ref<InventoryInfoPanel>::adopt(new InventoryInfoPanel());
    // When init fails, the Ref lets go of the panel as it leaves scope.
    return panel->init() ? panel : nullptr;
}

bool InventoryInfoPanel::init() {
    const Ref<Array> tabs = ui::TabItem::list({{"背包", kBagLayout}, {"球星卡合成", kMergeLayout}});
    if (!TabPanel::init(tabs, kWidth, kHeight)) return false;
    refreshItems();
    // Until an answer has set the root, this only sets up the tutorial block.
    loadDataForPage(getPage());
    return true;
}

void InventoryInfoPanel::refreshItems() {
    requests_.send({msg::ItemList, Dictionary::create()});
}

void InventoryInfoPanel::openMergeTab() {
    if (auto* button = dynamic_cast<engine::Control*>(getChildByTag(kMergeTabButton)))
        tabButtonTapped(button);
}

void InventoryInfoPanel::loadDataForPage(ui::PanelPage* page) {
    if (!page) return;
    if (rootDict_) {
        page->reloadControls(rootDict_);
        if (auto* grid = dynamic_cast<engine::Layer*>(page->getChildByTag(kItemGridTag)))
            grid->setTouchPriority(kItemGridTouchPriority);
    }
    showGuideBlock(*page);
}

// The block exists for the tutorial alone, which taps its button to open the first item.
void InventoryInfoPanel::showGuideBlock(ui::PanelPage& page) {
    engine::Node* block = page.getControlByName(kGuideBlock);
    if (!block) return;
    const bool guiding = ui::ScreenHost::current().guideStatus() >= 1;
    block->setVisible(guiding);
    if (!guiding) return;
    auto* button = dynamic_cast<engine::Control*>(block->getChildByTag(kGuideButtonTag));
    const Array* items = rootDict_ ? rootDict_->array("items") : nullptr;
    if (!button) return;
    // The list is already reordered, so the first item is the starter pack if there is one. With
    // no items the button's data is cleared.
    if (auto* config = ui::configureOf(button))
        config->setDictValue(items && items->count() > 0 ? items->dictAt(0) : nullptr);
    button->setEnabled(true);
}

int InventoryInfoPanel::Callback(int tag, Dictionary* reply, int result) {
    // Keeps the window alive to the end of this method, even if loading the page drops the last
    // other reference.
    const Ref<InventoryInfoPanel> keep(this);
    // Settled before the checks below, so a failed request is settled too.
    requests_.settle(tag, result);
    // A failure leaves the earlier list in place and on show.
    if (result != 0 || tag == 0 || !reply) return 0;
    rootDict_ = withStarterPackFirst(*reply);
    loadDataForPage(getPage());
    return 0;
}

}  // namespace game
