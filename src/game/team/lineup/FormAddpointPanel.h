// The point dialog of the tactics page: the player moves a picker to put free tactic points
// on one tactic, and saves. It works on the tactics page's data in place; closing it without
// a save gives the points back.
#pragma once

#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class FormAddpointPanel : public ui::PageOf<FormAddpointPanel> {
  public:
    static constexpr int kSaveButtonTag = 1001;

    void reloadControls(engine::Dictionary* data) override;
    void reloadRelatedControls(engine::Control* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void panelDidClose() override;
    static const engine::SelectorTable<FormAddpointPanel> selectors;

    void onSave(engine::Control* sender);

  private:
    void refreshTacticsPage();

    int lastCount_ = 0;
    bool firstLoad_ = true;
    bool saved_ = false;
};

using FormAddpointPanelLoader = ui::PageLoaderFor<FormAddpointPanel>;

}  // namespace game
