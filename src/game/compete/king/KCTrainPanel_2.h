// The king challenge training's progress: the clubs trained so far and the one being
// trained, the time left, and the ways out: stop the training, finish matches at once
// (the quick-finish window its layout opens), or leave while it goes on on the server.
//
// Layout "kingchallenge_sd2": the list of "trainTeams", "trainLeft", "needTime", the buttons
// "onStop" and "onBack". Its window hides its close button: the ways out are the page's.
#pragma once

#include "ui/page/PageOf.h"

namespace game {

class KCTrainPanel_2 : public ui::PageOf<KCTrainPanel_2> {
  public:
    KCTrainPanel_2();
    // The open progress window, or null.
    static KCTrainPanel_2* curKCTrainPanel_2();

    bool init() override;
    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<KCTrainPanel_2> selectors;

    void onStop(engine::Control* sender);
    void onBack(engine::Control* sender);

  protected:
    ~KCTrainPanel_2() override;
};

using KCTrainPanel_2Loader = ui::PageLoaderFor<KCTrainPanel_2>;

}  // namespace game
