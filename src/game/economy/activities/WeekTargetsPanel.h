// The seven-day targets: one gift per day of the manager's first week, each with the
// targets that earn it and a take button (8194, a layout command). Its page command (8193)
// brings the gifts and their items as two lists in the same order; the page pairs each gift
// with its item ("detail") before the common reload.
#pragma once

#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

// Gives each gift of "giftList" the first item left in "itemInfo" as its "detail", taking it
// from the list; gifts beyond the items get none. Nothing when either list is missing or empty.
void pairWeekGifts(engine::Dictionary& reply);

class WeekTargetsPanel : public ui::PageOf<WeekTargetsPanel> {
  public:
    void onSucceed(int tag, engine::Dictionary* reply) override;

  protected:
    ~WeekTargetsPanel() override;
};

using WeekTargetsPanelLoader = ui::PageLoaderFor<WeekTargetsPanel>;

}  // namespace game
