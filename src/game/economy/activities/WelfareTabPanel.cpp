#include "game/economy/activities/WelfareTabPanel.h"

#include <string>

#include "engine/core/Array.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/gifts.h"
#include "ui/page/PanelPage.h"
#include "ui/page/TabItem.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

Ref<engine::Array> welfareTabs() {
    auto tabs = engine::Array::create();
    tabs->add(ui::TabItem::create("登陆奖励", std::string(WelfareTabPanel::kLotteryLayout)));
    tabs->add(ui::TabItem::create("成长礼包", std::string(WelfareTabPanel::kGrowthLayout)));
    tabs->add(ui::TabItem::create("激活码兑换", std::string(WelfareTabPanel::kCodeLayout)));
    return tabs;
}

}  // namespace

Ref<WelfareTabPanel> WelfareTabPanel::create() {
    auto window = Ref<WelfareTabPanel>::adopt(new WelfareTabPanel());
    return window->init() ? window : nullptr;
}

// The window listens for its own request only; whatever it still waits for goes with it.
WelfareTabPanel::~WelfareTabPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

bool WelfareTabPanel::init() {
    const Ref<engine::Array> tabs = welfareTabs();
    requests_.send({msg::GiftEveryDayLoginShow, Dictionary::create()});
    return TabPanel::init(tabs, kWidth, kHeight);
}

int WelfareTabPanel::Callback(int tag, Dictionary* reply, int result) {
    const Ref<WelfareTabPanel> keep(this);
    requests_.settle(tag, result);
    if (result == 0 && reply && tag == msg::GiftEveryDayLoginShow) reloadDataFromDict(reply);
    return 0;
}

// A copy: the pages write their own keys into the root (the ticker, a draw's counts).
void WelfareTabPanel::reloadDataFromDict(Dictionary* reply) {
    if (!reply) return;
    setRootDict(reply->shallowCopy());
    if (getPage()) loadDataForPage(getPage());
}

void WelfareTabPanel::loadDataForPage(ui::PanelPage* page) {
    if (!page || !rootDict_) return;
    page->reloadControls(rootDict_);
    page->loadPageData();
}

}  // namespace game
