#include "game/team/players/TalentShopPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/data/JsonData.h"
#include "game/team/players/TalentRules.h"
#include "game/team/players/TalentShopMainPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/genius_shop.h"
#include "ui/config/ControlConfigure.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kExchange = "0";
constexpr const char* kBuyBack = "1";

const Dictionary* commodities() {
    return JsonData::curDataJson()->dictionary(TalentShopPanel::kCommodityTable);
}

}  // namespace

bool TalentShopPanel::init() {
    if (!PanelPage::init()) return false;
    ConnectorProxy::Instance()->PushCommand(this, msg::GeniusShopBuyBack, msg::GeniusShopBuyBack);
    return true;
}

void TalentShopPanel::reloadControls(Dictionary* data) {
    if (getRootDict()) PanelPage::reloadControls(data);
}

void TalentShopPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == msg::GeniusShopInfo && reply)
        showGoods(reply, talent::exchangeGoods(commodities()), kExchange);
    else if (tag == msg::GeniusShopSaleList && reply)
        showGoods(reply, talent::buyBackGoods(commodities(), reply->array("items")), kBuyBack);
    else if (tag == msg::GeniusShopBuyBack)
        sendRequest({msg::GeniusShopSaleList, Dictionary::create()});
    PanelPage::onSucceed(tag, reply);
}

// The reply may be held by other listeners: the page shows a copy with its goods, and
// which of them they are and how many for its labels.
void TalentShopPanel::showGoods(Dictionary* reply, Ref<engine::Array> goods, const char* kind) {
    Ref<Dictionary> shown = reply->shallowCopy();
    shown->setText("goodsType", kind);
    shown->setInt("goodsCount", static_cast<int64_t>(goods->count()));
    shown->set("goods", std::move(goods));
    setRootDict(shown);
    reloadControls(shown);
}

// The grid tells of a good once it is tapped; a grid that lost its goods tells of none.
void TalentShopPanel::goodsTapped(engine::Control* sender) {
    const ui::ControlConfigure* config = ui::configureOf(sender);
    if (config && config->getDictValue()) openDetail(sender);
}

void TalentShopPanel::detailPanelDidClose(ui::PanelPage*) {
    auto* shop = TalentShopMainPanel::curTalentShopMainPanel();
    if (shop && shop->getPage() == this &&
        shop->getNumCurTab() == TalentShopMainPanel::kExchangeTab)
        shop->reloadCurrentTab();
}

const engine::SelectorTable<TalentShopPanel> TalentShopPanel::selectors{
    {"goodsTapped", &TalentShopPanel::goodsTapped},
};

}  // namespace game
