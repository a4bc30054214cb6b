// The king challenge training's progress: the clubs trained so far and the one being
// trained, the time left, and the ways out: stop the training, finish matches at once
// (the quick-finish window its layout opens), or leave while it goes on on the server.
//
// Layout "kingchallenge_sd2": the list of "trainTeams", "trainLeft", "needTime", the buttons
// "onStop" and "onBack". Its window hides its close button: the ways out are the page's.
#pragma once

#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"

namespace game {

class KCTrainPanel_2 : public ui::PanelPage {
  public:
    static engine::Ref<KCTrainPanel_2> create();
    // The open progress window, or null.
    static KCTrainPanel_2* curKCTrainPanel_2();

    bool init() override;
    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

    void onStop(engine::Control* sender);
    void onBack(engine::Control* sender);

  protected:
    KCTrainPanel_2();
    ~KCTrainPanel_2() override;
};

using KCTrainPanel_2Loader = ui::PageLoaderFor<KCTrainPanel_2>;

}  // namespace game
