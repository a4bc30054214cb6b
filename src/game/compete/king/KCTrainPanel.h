// The king challenge training's set-up: how many clubs to train through, 600 seconds each.
// The count can be typed (never above the highest club reached) or set to the most that is
// left; the server decides what it accepts.
//
// Layout "kingchallenge_sd": the text field "count", the time "needtime", the buttons
// "onMax" and "onBegin".
#pragma once

#include "engine/controls/EditBox.h"
#include "ui/page/PageOf.h"
#include "ui/widgets/TextField.h"

namespace game {

class KCTrainPanel : public ui::PageOf<KCTrainPanel>, public engine::EditBoxDelegate {
  public:
    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<KCTrainPanel> selectors;

    void editBoxReturn(engine::EditBox* box) override;
    void onBegin(engine::Control* sender);
    void onMax(engine::Control* sender);

  protected:
    ~KCTrainPanel() override;

  private:
    ui::TextField* countField();
    void showCount(int count);
};

using KCTrainPanelLoader = ui::PageLoaderFor<KCTrainPanel>;

// Makes the page the delegate of the field's edit box, in the number keyboard; the field is
// told of every return first, so that it still offers what was typed.
void takeCountField(ui::TextField* field, engine::EditBoxDelegate* page);
// Gives the field's edit box back to the field.
void releaseCountField(ui::TextField* field);

}  // namespace game
