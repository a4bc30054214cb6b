// The collection page of the financial plan the player owns ("activity_financial_2"): what
// the plan paid so far and what is still to come, a countdown to the next instalment and
// the button that collects it. The page holds the plan as its root dictionary (its opener
// gives it) and asks for the plan's state again whenever the countdown runs out and after
// every collection.
#pragma once

#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"
#include "ui/widgets/TimerLabel.h"

namespace game {

class FinanicalGetPanel : public ui::PageOf<FinanicalGetPanel> {
  public:
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void timerLabelFinishCountingDown(ui::TimerLabel* label) override;
    // The plan takes the state the reply gives; nothing without a plan.
    void updataInfo(engine::Dictionary* reply);
};

using FinanicalGetPanelLoader = ui::PageLoaderFor<FinanicalGetPanel>;

}  // namespace game
