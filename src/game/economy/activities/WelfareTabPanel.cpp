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

Ref<WelfareTabPanel> WelfareTabPanel::create() {
    auto window = Ref<WelfareTabPanel>::adopt(new WelfareTabPanel());
    return window->init() ? window : nullptr;
}

// The window listens for its own request only; whatever it still waits for goes with it.
WelfareTabPanel::~WelfareTabPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

bool WelfareTabPanel::init() {
    const Ref<engine::Array> tabs = ui::TabItem::list(
        {{"登陆奖励", kLotteryLayout}, {"成长礼包", kGrowthLayout}, {"激活码兑换", kCodeLayout}});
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
