// The auto battle's set-up page: the player types, or takes at most, the number of manager
// matches the server is to play while the player is away (300 s each), sees the time they
// take and the rewards a match of the list's room level brings, and begins. An auto battle
// already running, or the one just begun, hands over to the progress page.
//
// Layout "manager_lv3_autobattle1": the edit field "count", the begin button (tag 1101,
// usable once a count was given), control 10001 the time needed ("needTime"), the list
// "rewardsList"; its data command asks whether an auto battle runs (3092).
#pragma once

#include <string>

#include "engine/controls/EditBox.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class ManagerAutoInfoPanel : public ui::PageOf<ManagerAutoInfoPanel>,
                             public engine::EditBoxDelegate {
  public:
    static constexpr int kBeginButton = 1101;
    static constexpr int kNeededTime = 10001;
    static constexpr int kSecondsPerMatch = 300;
    static constexpr const char* kProgressLayout = "manager_lv3_autobattle2";

    int getMaxCount() const { return maxCount_; }

    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<ManagerAutoInfoPanel> selectors;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    void onMax(engine::Control* sender);
    void onBegin(engine::Control* sender);

  protected:
    ~ManagerAutoInfoPanel() override;

  private:
    engine::EditBox* countBox();
    void showNeededTime(int matches);
    void openProgress(engine::Dictionary* reply);

    int maxCount_ = 0;
};

using ManagerAutoInfoPanelLoader = ui::PageLoaderFor<ManagerAutoInfoPanel>;

// The digits of the text, in order; everything else left out.
std::string digitsOf(std::string_view text);

}  // namespace game
