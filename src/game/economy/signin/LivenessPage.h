// The daily liveness list, the second tab of the sign-in window: the day's tasks with the
// points each gives, the rewards that the points open, and a tap on a task that jumps to the
// screen where it is done. The list (20481) reloads after every reward (20482), whose buttons
// the layout sends.
#pragma once

#include "engine/controls/Control.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

// The tasks the list leaves out and the marks it adds, before the page shows a list reply.
void prepareLivenessList(engine::Dictionary& reply);

class LivenessPage : public ui::PageOf<LivenessPage> {
  public:
    // Asks for the list; the base load does not run.
    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<LivenessPage> selectors;

    // A task of the grid: unless it is done, opens where it is done and closes the window.
    void btn_OpenPanel(engine::Control* sender);

  protected:
    ~LivenessPage() override;

  private:
    static void openTarget(int navigation);
};

using LivenessPageLoader = ui::PageLoaderFor<LivenessPage>;

}  // namespace game
