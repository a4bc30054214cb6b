/*
 * Builds the two-tab exchange window and supplies the data of its tabs. The exchange tab is filled
 * at once from static tables, while the buy-back tab just sends a request through its page, which
 * fills itself when the reply comes. The constructor and destructor maintain a pointer to the
 * newest window for other code to find.
 */
#include "game/team/equipment/EquipmentTabPanel.h"

#include "engine/core/Array.h"
#include "game/data/JsonData.h"
#include "game/team/equipment/EquipmentPieces.h"
#include "game/team/equipment/EquipmentShopPanel.h"
#include "protocol/ids/exchange_shop.h"
#include "ui/page/PanelPage.h"
#include "ui/page/TabItem.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// Not owning: it keeps no window alive.
EquipmentTabPanel* current = nullptr;

}  // namespace

EquipmentTabPanel::EquipmentTabPanel() {
    current = this;
}

EquipmentTabPanel::~EquipmentTabPanel() {
    // If a second window was made before this one goes, the pointer is already the newer window's
    // and must stay.
    if (current == this) current = nullptr;
}

EquipmentTabPanel* EquipmentTabPanel::curEquipmentTabPanel() {
    return current;
}

Ref<EquipmentTabPanel> EquipmentTabPanel::create() {
    auto panel = Ref<EquipmentTabPanel>::adopt(new EquipmentTabPanel());
    return panel->init() ? panel : nullptr;
}

bool EquipmentTabPanel::init() {
    // The order must match kExchangeTab (0) and kBuyBackTab (1), since loadDataForPage goes by the
    // tab's number.
    const char* const titles[] = {"兑换装备", "回购装备"};
    if (!TabPanel::init(ui::TabItem::list(titles, kPageLayout), kWidth, kHeight)) return false;
    setTitle(kTitle);
    return true;
}

// The shop's table is shared: the tab shows a copy with its goods.
void EquipmentTabPanel::loadDataForPage(ui::PanelPage* page) {
    if (!page) return;
    if (getNumCurTab() == kBuyBackTab) {
        auto fields = Dictionary::create();
        fields->setText("type", EquipmentShopPanel::kBuyBackType);
        page->sendRequest({msg::CommonExchangeShopSaleList, fields});
        return;
    }
    const JsonData* tables = JsonData::curDataJson();
    const Dictionary* shop = tables->dictionary(equipment::kShopTable);
    // Without the shop table the root starts empty, and the goods are still set on it.
    Ref<Dictionary> root = shop ? shop->shallowCopy() : Dictionary::create();
    root->set("equips", equipment::exchangeGoods(tables->dictionary(equipment::kCommodityTable),
                                                 tables->dictionary(equipment::kKindsTable)));
    page->setRootDict(root);
    page->reloadControls(root);
}

}  // namespace game
