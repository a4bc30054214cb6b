// The point dialog of the tactics page: the player moves a picker to put free tactic points
// on one tactic, and saves. It works on the tactics page's data in place; closing it without
// a save gives the points back.
#pragma once

#include "engine/core/Ref.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"

namespace game {

class FormAddpointPanel : public ui::PanelPage {
  public:
    static constexpr int kSaveButtonTag = 1001;

    static engine::Ref<FormAddpointPanel> create();

    void reloadControls(engine::Dictionary* data) override;
    void reloadRelatedControls(engine::Control* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void panelDidClose() override;
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

    void onSave(engine::Control* sender);

  protected:
    FormAddpointPanel() = default;

  private:
    void refreshTacticsPage();

    int lastCount_ = 0;
    bool firstLoad_ = true;
    bool saved_ = false;
};

using FormAddpointPanelLoader = ui::PageLoaderFor<FormAddpointPanel>;

}  // namespace game
