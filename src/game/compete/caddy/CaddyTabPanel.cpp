#include "game/compete/caddy/CaddyTabPanel.h"

#include <string>

#include "engine/core/Array.h"
#include "game/data/StaticGameData.h"
#include "protocol/ids/arena.h"
#include "ui/lists/GridControl.h"
#include "ui/page/PanelPage.h"
#include "ui/page/TabItem.h"

namespace game {

namespace {

constexpr const char* kTargetsLayout = "caddy_arrest2";

engine::Ref<engine::Array> caddyTabs(int state) {
    auto tabs = engine::Array::create();
    if (state == CaddyTabPanel::kFree || state == CaddyTabPanel::kMaster)
        tabs->add(ui::TabItem::create("我的球童", "caddy_mycaddy"));
    else if (state == CaddyTabPanel::kEnslaved)
        tabs->add(ui::TabItem::create("我的主人", "caddy_mylord"));
    else
        return tabs;  // no caddy state the window knows: no tabs at all
    tabs->add(ui::TabItem::create("手下败将", kTargetsLayout));
    tabs->add(ui::TabItem::create("竞争对手", kTargetsLayout));
    tabs->add(ui::TabItem::create("精英赛仇敌", kTargetsLayout));
    return tabs;
}

}  // namespace

int caddyState() {
    const engine::Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    return manager ? manager->intValue("enslavedState") : 0;
}

// The manager's information is one record that the hub, the role cache and this store share,
// and that every manager reply updates in place: the new state belongs in that record, where
// every reader of the state finds it.
void storeCaddyState(int state) {
    StaticGameData* store = StaticGameData::sharedInstance();
    if (!store->getManagerInfo()) store->setManagerInfo(engine::Dictionary::create());
    store->getManagerInfo()->setText("enslavedState", std::to_string(state));
}

engine::Ref<CaddyTabPanel> CaddyTabPanel::create() {
    auto panel = engine::Ref<CaddyTabPanel>::adopt(new CaddyTabPanel());
    return panel->init() ? panel : nullptr;
}

bool CaddyTabPanel::init() {
    return TabPanel::init(caddyTabs(caddyState()), kWidth, kHeight);
}

void CaddyTabPanel::loadDataForPage(ui::PanelPage* page) {
    if (!page) return;
    switch (getNumCurTab()) {
        case kLostTab:
            page->setPageDataCommand(msg::ArenaShowLost);
            if (auto* grid = dynamic_cast<ui::GridControl*>(page->getChildByTag(kTargetGridTag)))
                grid->setKey("lostList");
            break;
        case kCompetitorTab:
            page->setPageDataCommand(msg::ArenaCompetitor);
            break;
        case kEliteEnemyTab:
            page->setPageDataCommand(msg::ArenaClassic);
            break;
        default:
            break;  // the first tab's page is as its layout made it
    }
    TabPanel::loadDataForPage(page);
}

}  // namespace game
