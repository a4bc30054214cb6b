/*
 * Opens a two-tab window and remembers the latest instance in a file-wide pointer, which
 * curTalentShopMainPanel hands out. loadDataForPage picks the request by the tab selected, and
 * reloadCurrentTab takes the same path for the page already shown.
 */
#include "game/team/players/TalentShopMainPanel.h"

#include "engine/core/Array.h"
#include "protocol/ids/genius_shop.h"
#include "ui/page/PanelPage.h"
#include "ui/page/TabItem.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

TalentShopMainPanel* current = nullptr;

}  // namespace

TalentShopMainPanel::TalentShopMainPanel() {
    current = this;
}

TalentShopMainPanel::~TalentShopMainPanel() {
    // A newer window may have taken the pointer by now, so an older one destroyed later must leave
    // it alone.
    if (current == this) current = nullptr;
}

TalentShopMainPanel* TalentShopMainPanel::curTalentShopMainPanel() {
    return current;
}

Ref<TalentShopMainPanel> TalentShopMainPanel::create() {
    auto panel = Ref<TalentShopMainPanel>::adopt(new TalentShopMainPanel());
    return panel->init() ? panel : nullptr;
}

bool TalentShopMainPanel::init() {
    const char* const titles[] = {"兑换天赋", "回购天赋"};
    if (!TabPanel::init(ui::TabItem::list(titles, kPageLayout), kWidth, kHeight)) return false;
    setTitle(kTitle);
    return true;
}

void TalentShopMainPanel::loadDataForPage(ui::PanelPage* page) {
    if (!page) return;
    const int id = getNumCurTab() == kBuyBackTab ? msg::GeniusShopSaleList : msg::GeniusShopInfo;
    page->sendRequest({id, Dictionary::create()});
}

void TalentShopMainPanel::reloadCurrentTab() {
    loadDataForPage(getPage());
}

}  // namespace game
