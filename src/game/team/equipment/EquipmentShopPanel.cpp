#include "game/team/equipment/EquipmentShopPanel.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/JsonData.h"
#include "game/team/equipment/EquipmentPieces.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/exchange_shop.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/SoonMessage.h"
#include "ui/text/CBaseHtmlParser.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

const Dictionary* table(const char* name) {
    return JsonData::curDataJson()->dictionary(name);
}

// The toast parses markup: a name is shown as the text it is.
std::string escaped(std::string name) {
    CBaseHtmlParser::AbsoluteURL2Relativity(name);
    return name;
}

void toast(const std::string& text) {
    if (auto message = ui::SoonMessage::create())
        message->Show(text, ui::SoonMessage::GetColor("green"), 0);
}

}  // namespace

bool EquipmentShopPanel::init() {
    if (!PanelPage::init()) return false;
    ConnectorProxy* proxy = ConnectorProxy::Instance();
    proxy->PushCommand(this, msg::CommonExchangeShopBuy, msg::CommonExchangeShopBuy);
    proxy->PushCommand(this, msg::CommonExchangeShopBuyBack, msg::CommonExchangeShopBuyBack);
    return true;
}

void EquipmentShopPanel::reloadControls(Dictionary* data) {
    if (getRootDict()) PanelPage::reloadControls(data);
}

// Failures show nothing: the detail that sent the request stays open.
int EquipmentShopPanel::Callback(int tag, Dictionary* reply, int result) {
    if (result == 0 && reply) onReply(tag, *reply);
    return 0;
}

void EquipmentShopPanel::onReply(int tag, const Dictionary& reply) {
    if (tag == msg::CommonExchangeShopSaleList) return showSales(reply);
    if (tag == msg::CommonExchangeShopBuy) {
        const Dictionary* commodities = table(equipment::kCommodityTable);
        if (const Dictionary* bought = commodities ? commodities->dict(reply.text("id")) : nullptr)
            toast(engine::format("成功兑换一件%s", escaped(bought->text("name")).c_str()));
    } else if (tag == msg::CommonExchangeShopBuyBack) {
        toast(engine::format("成功购回一件%s", escaped(reply.text("name")).c_str()));
        askSales();
    }
}

// The reply may be held by other listeners: the page shows a copy with its goods and how
// many they are.
void EquipmentShopPanel::showSales(const Dictionary& reply) {
    Ref<Dictionary> shown = reply.shallowCopy();
    Ref<engine::Array> goods =
        equipment::buyBackGoods(reply.array("items"), table(equipment::kKindsTable));
    shown->setInt("equipsCount", static_cast<int64_t>(goods->count()));
    shown->set("equips", std::move(goods));
    setRootDict(shown);
    reloadControls(shown);
}

void EquipmentShopPanel::askSales() {
    auto fields = Dictionary::create();
    fields->setText("type", kBuyBackType);
    sendRequest({msg::CommonExchangeShopSaleList, fields});
}

// The grid tells of a piece once it is tapped; a grid that lost its pieces tells of none.
void EquipmentShopPanel::goodsTapped(engine::Control* sender) {
    const ui::ControlConfigure* config = ui::configureOf(sender);
    if (config && config->getDictValue()) openDetail(sender);
}

const engine::SelectorTable<EquipmentShopPanel> EquipmentShopPanel::selectors{
    {"goodsTapped", &EquipmentShopPanel::goodsTapped},
};

}  // namespace game
