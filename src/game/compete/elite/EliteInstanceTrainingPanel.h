// The progress of a sweep: which beaten teams are swept and which is being swept now, the
// time left, and the buttons that finish it at once for tickets, stop it, and claim what the
// swept teams gave.
//
// Layout "elitefuben_saodang_2": its data is the sweep information; the claim sends the
// root's "eliteId".
#pragma once

#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"

namespace game {

class EliteInstanceTrainingPanel : public ui::PanelPage {
  public:
    static engine::Ref<EliteInstanceTrainingPanel> create();

    void onSucceed(int tag, engine::Dictionary* reply) override;

  protected:
    EliteInstanceTrainingPanel() = default;
};

using EliteInstanceTrainingPanelLoader = ui::PageLoaderFor<EliteInstanceTrainingPanel>;

}  // namespace game
