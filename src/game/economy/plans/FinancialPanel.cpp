#include "game/economy/plans/FinancialPanel.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "game/economy/plans/FinancialPlan.h"
#include "protocol/ids/financial_plans.h"
#include "protocol/ids/mall.h"
#include "ui/page/Panel.h"
#include "ui/page/SoonMessage.h"
#include "ui/text/CBaseHtmlParser.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kPurchaseText = "您已经获得礼金%s，%s已发放到背包请查收!";

// The toast reads markup: the server's texts show as they stand.
std::string escaped(std::string text) {
    CBaseHtmlParser::AbsoluteURL2Relativity(text);
    return text;
}

}  // namespace

void FinancialPanel::onSucceed(int tag, Dictionary* reply) {
    const Ref<FinancialPanel> keep(this);
    if (tag == msg::FinancialInfo && reply && reply->intValue("currentFinancialId") != 0)
        findDetailFinanical(reply, reply->intValue("currentFinancialId"));
    else if (tag == msg::MallBuyInGame && reply && getRootDict())
        announcePurchase(*getRootDict(), reply->intValue("commodityId"));
    PanelPage::onSucceed(tag, reply);
}

// The list's state is from before the purchase (no plan, nothing due): the collection page
// opens from a fresh list reply instead.
void FinancialPanel::announcePurchase(const Dictionary& plans, int commodityId) {
    if (!plans::planWithCommodity(&plans, commodityId)) return;
    for (const Dictionary& plan : engine::dictionariesOf(plans.array("financialInfo"))) {
        if (plan.intValue("commodityId") != commodityId) continue;
        const std::string text =
            engine::format(kPurchaseText, escaped(plan.text("subsequentReturn")).c_str(),
                           escaped(plan.text("firstReturn")).c_str());
        if (auto toast = ui::SoonMessage::create())
            toast->Show(text, ui::SoonMessage::GetColor("green"), 0);
    }
    loadPageData();
}

void FinancialPanel::findDetailFinanical(Dictionary* data, int commodityId) {
    const Dictionary* plan = plans::planWithCommodity(data, commodityId);
    if (!plan) return;
    Ref<ui::Panel> window = ui::Panel::create(kCollectionLayout);
    if (!window || !window->getPage()) return;
    window->show();
    // The page's own copy: the reply stays as other listeners see it.
    Ref<Dictionary> shown = plan->shallowCopy();
    plans::writeCollectionState(*shown, *data, engine::wallSeconds());
    window->getPage()->reloadControls(shown);
    close(false);
}

}  // namespace game
