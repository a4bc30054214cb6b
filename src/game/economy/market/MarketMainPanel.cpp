/*
 * Loads the market in two chained requests and keeps it current with a timer. The regular goods
 * become the root and set off the request for the time-limited ones, whose answer, good or failed,
 * merges both lists and fills the grid. The merged list replaces the regular goods under the
 * root's "data", so each merge needs a fresh regular reply before it. When the nearest offer ends,
 * the timer starts the chain again.
 */
#include "game/economy/market/MarketMainPanel.h"

#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/layout/SelectorTable.h"
#include "game/economy/market/MarketGoods.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/mall.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

bool guiding() {
    return ui::ScreenHost::current().guideStatus() >= 1;
}

}  // namespace

MarketMainPanel::~MarketMainPanel() {
    unscheduleAllSelectors();
    ConnectorProxy::Instance()->EraseCommand(this);
}

const engine::SelectorTable<MarketMainPanel> MarketMainPanel::selectors{
    {"goodsTapped", &MarketMainPanel::goodsTapped},
    {"onOpen", &MarketMainPanel::onOpen},
};

void MarketMainPanel::reloadControls(Dictionary* data) {
    if (engine::Node* block = getControlByName(kGuideBlock)) block->setVisible(guiding());
    if (data) PanelPage::reloadControls(data);
    if (saveSender_) finishOperatingControl(saveSender_);
}

// A failed regular list ends the chain here: the second request is not sent and the goods already
// shown stay.
int MarketMainPanel::Callback(int tag, Dictionary* reply, int result) {
    if (result != 0) onFailed(tag, result);
    if (tag == msg::MallcList && result == 0) takeRegularGoods(reply);
    // Without the time-limited goods the regular ones still show.
    if (tag == msg::MallTLCList) showGoods(result == 0 ? reply : nullptr);
    return 0;
}

// The regular goods wait for the time-limited ones before anything shows.
void MarketMainPanel::takeRegularGoods(Dictionary* reply) {
    // A copy, because showGoods writes into the root. A null reply still gives an empty root,
    // since showGoods does nothing without one.
    setRootDict(reply ? reply->shallowCopy() : Dictionary::create());
    sendRequest({msg::MallTLCList, Dictionary::create()});
}

void MarketMainPanel::showGoods(const Dictionary* limited) {
    Dictionary* root = getRootDict();
    if (!root) return;
    const engine::Array* timeLimited = limited && !guiding() ? limited->array("data") : nullptr;
    const int64_t now = ui::ScreenHost::current().serverTime();
    // The regular goods must still hold end times here. Merging the root's own result again would
    // read seconds left as end times and add the goods twice.
    Ref<engine::Array> goods = marketGoods(timeLimited, root->array("data"), now);
    root->setInt("goodsCount", static_cast<int64_t>(goods->count()));
    root->set("data", goods);
    reloadControls(root);
    watchOffers(*goods);
}

// Goods with 0, 90 and 30 seconds left set the timer to 31. A 0 means no limit or one already
// passed, so it starts no timer and an ended offer cannot cause endless reloading.
void MarketMainPanel::watchOffers(const engine::Array& goods) {
    unschedule(&MarketMainPanel::offerEnded);
    int64_t first = 0;
    for (const Dictionary& good : engine::dictionariesOf(&goods))
        if (const int64_t left = good.int64Value("limitTime");
            left > 0 && (first == 0 || left < first))
            first = left;
    if (first > 0) scheduleOnce(&MarketMainPanel::offerEnded, static_cast<float>(first + 1));
}

void MarketMainPanel::offerEnded(float) {
    loadPageData();
}

void MarketMainPanel::goodsTapped(engine::Control* sender) {
    const ui::ControlConfigure* config = ui::configureOf(sender);
    if (config && config->getDictValue()) openDetail(sender);
}

// The reference keeps the page alive to the last call, whatever the dialog or the tutorial does to
// it meanwhile.
void MarketMainPanel::onOpen(engine::Control* sender) {
    const Ref<MarketMainPanel> keep(this);
    const engine::Array* goods = getRootDict() ? getRootDict()->array("data") : nullptr;
    Dictionary* first = goods && !goods->empty() ? goods->dictAt(0) : nullptr;
    if (!first) {
        engine::log("[ERROR|jni/../../Classes/MarketMainPanel.cpp:%d>%s()<<\"no goods\"]", __LINE__,
                    __func__);
        return;
    }
    Ref<ui::Panel> dialog = ui::Panel::create(kBuyDialog);
    if (!dialog) return;
    ui::PanelPage* page = dialog->getPage();
    // The dialog shares the grid's own dictionary for this good and has it as its root before it
    // is shown.
    if (page) page->setRootDict(Ref<Dictionary>(first));
    dialog->show();
    if (page) page->reloadControls(first);
    if (sender) sender->setVisible(false);
    finishOperatingControl(sender);
}

}  // namespace game
