/*
 * Runs the league shop, where the chosen segment decides which goods are requested, which grid is
 * visible and what a tap does. The goods and log replies pass through takeShopReply, which merges
 * an adapted copy into the root dictionary and redraws the page. The busy flag goes up when a
 * senior good opens its detail window and comes down in the two alert callbacks; in between, taps
 * on goods are ignored.
 */
#include "game/compete/league/LeagueShopPanel.h"

#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "engine/layout/SelectorTable.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/guild_shop.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kSegment = "type";
// Takes touches before the grids it stands over.
constexpr int kRefreshPriority = -2;

// A tag outside the three shops gives -1, on which refreshGoods sends nothing.
int listRequestOf(int shop) {
    switch (shop) {
        case LeagueShopPanel::kGeneral:
            return msg::GroupShopGeneralShop;
        case LeagueShopPanel::kSenior:
            return msg::GroupSeniorShop;
        case LeagueShopPanel::kAll:
            return msg::AllShop;
        default:
            return -1;
    }
}

// A copy of the goods with what may be bought marked, so that the reply stays as it came.
Ref<engine::Array> markedGoods(int tag, const engine::Array* goods) {
    auto marked = engine::Array::create();
    for (const Dictionary& good : engine::dictionariesOf(goods)) {
        Ref<Dictionary> copy = good.shallowCopy();
        // A senior good may be bought while "num" is not 0, so 3 gives "1" and 0 gives "0"; a
        // general good takes over "isGet" as it stands. Goods of the third shop get no mark.
        if (tag == msg::GroupSeniorShop)
            copy->setText("can_buy", copy->intValue("num") != 0 ? "1" : "0");
        else if (tag == msg::GroupShopGeneralShop)
            copy->setText("can_buy", copy->text("isGet"));
        marked->add(copy);
    }
    return marked;
}

}  // namespace

LeagueShopPanel::~LeagueShopPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

const engine::SelectorTable<LeagueShopPanel> LeagueShopPanel::selectors{
    {"refreshGoods", &LeagueShopPanel::refreshGoods},
    {"goodsTapped", &LeagueShopPanel::goodsTapped},
};

void LeagueShopPanel::loadPageData() {
    PanelPage::loadPageData();
    // The log comes in a reply of its own, so the page is redrawn for it apart from the goods.
    sendRequest({msg::ExchangeLogs});
}

void LeagueShopPanel::setupOtherSettings() {
    PanelPage::setupOtherSettings();
    if (auto* refresh = dynamic_cast<engine::Layer*>(getChildByTag(kRefreshButton)))
        refresh->setTouchPriority(kRefreshPriority);
}

int LeagueShopPanel::selectedShop() const {
    const Dictionary* segments = getSegmentsSelectionInfo();
    const auto* button = segments ? segments->get<engine::Node>(kSegment) : nullptr;
    // The tag is the shop's number, so 0 is a real choice and callers must test for a negative
    // number.
    return button ? button->tag() : -1;
}

void LeagueShopPanel::segmentedButtonAction(engine::Control* sender) {
    // The base class goes first, because refreshGoods below reads the choice through selectedShop
    // and not from the sender.
    PanelPage::segmentedButtonAction(sender);
    const bool senior = sender && sender->tag() == kSenior;
    if (engine::Node* grid = getChildByTag(kSeniorGrid)) grid->setVisible(senior);
    if (engine::Node* grid = getChildByTag(kGoodsGrid)) grid->setVisible(!senior);
    refreshGoods(nullptr);
}

// A free refresh goes before a card, and a card before tickets. With "refreshFreeNum" 1 there is
// no question; with 0 and "useItemNum" 2 the text asks for one card and names the 2 owned; with
// both at 0 it quotes "refreshTicket".
std::string LeagueShopPanel::refreshQuestion() const {
    const Dictionary* root = getRootDict();
    if (!root || root->intValue("refreshFreeNum") >= 1) return {};
    if (root->intValue("useItemNum") < 1)
        return engine::format("是否消耗%d球券刷新高级商店？", root->intValue("refreshTicket"));
    return engine::format("是否消耗1张刷新券刷新高级商店？\n拥有刷新券数量:  %d",
                          root->intValue("useItemNum"));
}

void LeagueShopPanel::refreshGoods(engine::Control* button) {
    const int shop = selectedShop();
    if (shop < 0) return;
    if (!button) {
        if (const int request = listRequestOf(shop); request >= 0) sendRequest({request});
        return;
    }
    // The question is written anew at each press, as the free refreshes and cards left may have
    // changed, and it must be in place before controlAction acts on the button.
    if (auto* config = ui::configureOf(button)) config->setAlertText(refreshQuestion());
    controlAction(button);
}

void LeagueShopPanel::goodsTapped(engine::Control* sender) {
    const auto* config = ui::configureOf(sender);
    const Dictionary* good = config ? config->getDictValue() : nullptr;
    const int shop = selectedShop();
    if (busy_ || shop < 0 || (good && good->text("can_buy") == "0")) return;
    if (shop == kGeneral) return controlAction(sender);
    // Goods in the shop of all goods are there to look at: a tap on them ends here.
    if (shop != kSenior) return;
    openDetail(sender);
    busy_ = true;
}

void LeagueShopPanel::alertPanelDidClose(engine::Object* sender) {
    PanelPage::alertPanelDidClose(sender);
    busy_ = false;
}

void LeagueShopPanel::alertPanelDidFinishAndClose(engine::Object* sender) {
    PanelPage::alertPanelDidFinishAndClose(sender);
    busy_ = false;
    // A finished window may have changed what is left, so the goods are asked for again; a plain
    // close only frees the page for the next tap.
    refreshGoods(nullptr);
}

void LeagueShopPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == msg::GroupShopGeneralShop || tag == msg::GroupSeniorShop || tag == msg::AllShop ||
        tag == msg::ExchangeLogs)
        return takeShopReply(tag, reply);
    PanelPage::onSucceed(tag, reply);
}

void LeagueShopPanel::takeShopReply(int tag, Dictionary* reply) {
    if (!reply) return;
    const Ref<Dictionary> taken = reply->shallowCopy();
    if (tag == msg::ExchangeLogs) {
        // Goods replies use "data" as well, so the log moves to "logs", where the merge cannot put
        // it in place of the goods. This reference keeps the array alive while its old key is
        // removed, and a reply without a log stores an empty array.
        Ref<engine::Array> logs(taken->array("data"));
        taken->set("logs", logs ? logs : engine::Array::create());
        taken->remove("data");
    } else {
        taken->set("data", markedGoods(tag, taken->array("data")));
    }
    if (getRootDict())
        ui::appendOrUpdateDict(getRootDict(), taken);
    else
        setRootDict(taken);
    reloadControls(getRootDict());
}

}  // namespace game
