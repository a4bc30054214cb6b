/*
 * Writes each state reply into the root plan and then reloads the controls from that plan; the
 * countdown's end and a collection both ask for a new state.
 */
#include "game/economy/plans/FinanicalGetPanel.h"

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "game/economy/plans/FinancialPlan.h"
#include "protocol/ids/financial_plans.h"

namespace game {

using engine::Dictionary;

void FinanicalGetPanel::timerLabelFinishCountingDown(ui::TimerLabel*) {
    sendRequest({msg::FinancialInfo, nullptr});
}

void FinanicalGetPanel::onSucceed(int tag, Dictionary* reply) {
    // Holds the page until the method ends, should the reload or the base handler drop the last
    // other reference.
    const engine::Ref<FinanicalGetPanel> keep(this);
    if (tag == msg::FinancialInfo || tag == msg::FinancialAccept) updataInfo(reply);
    Dictionary* plan = getRootDict();
    if (!plan) return;
    reloadControls(plan);
    // The base handler gets the updated plan, not the bare reply.
    PanelPage::onSucceed(tag, plan);
    // A collection moves the next one on: the page asks where the plan stands now.
    if (tag == msg::FinancialAccept) sendRequest({msg::FinancialInfo, nullptr});
}

void FinanicalGetPanel::updataInfo(Dictionary* reply) {
    if (Dictionary* plan = getRootDict(); plan && reply)
        plans::writeCollectionState(*plan, *reply, engine::wallSeconds());
}

}  // namespace game
