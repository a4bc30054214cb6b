// What the collection page of a financial plan shows, worked out from the plan and the
// server's state of it: the plans count against the device clock, not the server's.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game::plans {

// The plan of the list whose "commodityId" is the id, or null (no list, no such plan).
const engine::Dictionary* planWithCommodity(const engine::Dictionary* list, int commodityId);

// Writes into the plan the state that the reply (10753 or 10754) gives, measured at now
// (device seconds): "status" "1" once the next collection is due, else "0"; "getTicketTime"
// the seconds left; "getTicketNum" the tickets collected with the plan's first return;
// "surplusTicket" as it came.
void writeCollectionState(engine::Dictionary& plan, const engine::Dictionary& reply, long long now);

}  // namespace game::plans
