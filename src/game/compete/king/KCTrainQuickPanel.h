// Finishes training matches at once, 5 tickets each: the count is typed or set to all that
// are left, with no bound of the client's own.
//
// Layout (opened from the progress window's): the text field "count", the label "cnt" with
// "costNum", the price "costTicket", the buttons "onMax" and "onFinish".
#pragma once

#include "engine/controls/EditBox.h"
#include "ui/page/PageOf.h"
#include "ui/widgets/TextField.h"

namespace game {

class KCTrainQuickPanel : public ui::PageOf<KCTrainQuickPanel>, public engine::EditBoxDelegate {
  public:
    inline static constexpr const char* kLayout = "kingchallenge_quick";

    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    // A quick finish changes the map, the training page and the hub's figures, also once
    // this page has closed.
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<KCTrainQuickPanel> selectors;

    void editBoxReturn(engine::EditBox* box) override;
    void onMax(engine::Control* sender);
    void onFinish(engine::Control* sender);

  protected:
    ~KCTrainQuickPanel() override;

  private:
    ui::TextField* countField();
    void showCost(int count);
};

using KCTrainQuickPanelLoader = ui::PageLoaderFor<KCTrainQuickPanel>;

}  // namespace game
