/*
 * Finds a plan by its commodity and turns the server's collection time into the text the plan's
 * page shows.
 */
#include "game/economy/plans/FinancialPlan.h"

#include <string>

#include "engine/core/Array.h"
#include "engine/core/TextNumber.h"

namespace game::plans {

const engine::Dictionary* planWithCommodity(const engine::Dictionary* list, int commodityId) {
    for (const engine::Dictionary& plan :
         engine::dictionariesOf(list ? list->array("financialInfo") : nullptr))
        if (plan.intValue("commodityId") == commodityId) return &plan;
    return nullptr;
}

void writeCollectionState(engine::Dictionary& plan, const engine::Dictionary& reply,
                          long long now) {
    const long long firstReturn = engine::parseInteger(plan.text("firstReturn"));
    const long long left = reply.int64Value("getTicketTime") - now;
    // A time equal to now is due already: 100 against 100 gives "0" seconds and status "1".
    plan.setText("status", left > 0 ? "0" : "1");
    plan.setText("surplusTicket", reply.text("surplusTicket"));
    plan.setText("getTicketTime", std::to_string(left));
    // The sum starts from the reply's count, so a second write does not add the first return
    // twice.
    plan.setText("getTicketNum", std::to_string(reply.int64Value("getTicketNum") + firstReturn));
}

}  // namespace game::plans
