// The progress of a sweep: which beaten teams are swept and which is being swept now, the
// time left, and the buttons that finish it at once for tickets, stop it, and claim what the
// swept teams gave.
//
// Layout "elitefuben_saodang_2": its data is the sweep information; the claim sends the
// root's "eliteId".
#pragma once

#include "ui/page/PageOf.h"

namespace game {

class EliteInstanceTrainingPanel : public ui::PageOf<EliteInstanceTrainingPanel> {
  public:
    void onSucceed(int tag, engine::Dictionary* reply) override;
};

using EliteInstanceTrainingPanelLoader = ui::PageLoaderFor<EliteInstanceTrainingPanel>;

}  // namespace game
