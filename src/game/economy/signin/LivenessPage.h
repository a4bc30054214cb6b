// The daily liveness list, the second tab of the sign-in window: the day's tasks with the
// points each gives, the rewards that the points open, and a tap on a task that jumps to the
// screen where it is done. The list (20481) reloads after every reward (20482), whose buttons
// the layout sends.
#pragma once

#include "engine/controls/Control.h"
#include "engine/core/Ref.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"

namespace game {

// The tasks the list leaves out and the marks it adds, before the page shows a list reply.
void prepareLivenessList(engine::Dictionary& reply);

class LivenessPage : public ui::PanelPage {
  public:
    static engine::Ref<LivenessPage> create();

    // Asks for the list; the base load does not run.
    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

    // A task of the grid: unless it is done, opens where it is done and closes the window.
    void btn_OpenPanel(engine::Control* sender);

  protected:
    LivenessPage() = default;
    ~LivenessPage() override;

  private:
    static void openTarget(int navigation);
};

using LivenessPageLoader = ui::PageLoaderFor<LivenessPage>;

}  // namespace game
