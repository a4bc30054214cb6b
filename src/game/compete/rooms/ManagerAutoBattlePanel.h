// The auto battle's progress page: the matches left, the time left (against the device's
// clock), the experience earned so far, a button that stops the battle early and one that
// collects what it earned. It asks the server again as each 300 s match ends and when the
// countdown runs out. The room list hears it close (ManagerRoomListPanel): with rewards still
// waiting the list closes too, otherwise it is rebuilt to show the matches the battle used.
//
// Layout "manager_lv3_autobattle2": the countdown "lab_time" on "leftTime", "leftNums",
// "rewardExp", "rewardPlayerExp", "rewardGift"; its data command is 3092.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class ManagerAutoBattlePanel : public ui::PageOf<ManagerAutoBattlePanel> {
  public:
    ManagerAutoBattlePanel();
    static constexpr int kSecondsPerMatch = 300;

    // The open progress page, or null.
    static ManagerAutoBattlePanel* curManagerAutoBattlePanel();

    // Adds "leftNums" and "leftTime" and shows the state.
    void loadPage(engine::Dictionary* state);
    // Asks for the auto battle's state.
    void sendMsg();
    void setSholdGetReward(bool get) { shouldGetReward_ = get; }
    bool getSholdGetReward() const { return shouldGetReward_; }
    bool getToastShown() const { return toastShown_; }

    // The room list hears the page's window close.
    void setupOtherSettings() override;

    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<ManagerAutoBattlePanel> selectors;
    void timerLabelFinishCountingDown(ui::TimerLabel* label) override;

    void onCancel(engine::Control* sender);
    void onGet(engine::Control* sender);

  protected:
    ~ManagerAutoBattlePanel() override;

  private:
    void onReply(int tag, engine::Dictionary* reply);
    void takeState(engine::Dictionary* reply);
    void takeReward(engine::Dictionary* reply);
    void takeEnd(engine::Dictionary* reply);
    void askAgain(float);

    bool shouldGetReward_ = true;
    bool toastShown_ = false;
};

using ManagerAutoBattlePanelLoader = ui::PageLoaderFor<ManagerAutoBattlePanel>;

// The seconds until the page asks again for a battle with that many seconds left: to the
// end of the current match, a whole match when one just ended; none (0) in the last match,
// which the countdown ends.
int secondsToAskAgain(long long leftTime);

}  // namespace game
