// Inside a manager room: the row of seven opponent teams, then the row of bosses, the frame
// on the opponent to fight, and the fights themselves, which play on the compact match view
// ("scorebar") in place of the rows. The player fights the framed opponent, finishes one
// fight at once for tickets, finishes the whole room, or leaves. The page asks for the room
// every 5 s, so that it follows the fights of the other managers in it.
//
// Stages: "roomProcess" 0 to 6 are the teams of "roomTeams", 7 + i boss i of "roomBosses".
// Layouts "manager_room" (normal rooms) and "manager_room2" (boss rooms), opened with a
// root {roomId}: "normalbar" and "elitebar" (sub-pages holding the RoomTeamInfoCard of each
// slot), "scorebar", the countdown "endTime", the buttons "btn_fight", "btn_fight_quick" and
// "btn_leave" (the last two may be absent).
#pragma once

#include <string>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "game/compete/rooms/RoomTeamInfoCard.h"
#include "game/match/views/ManagerMatchPanel.h"
#include "ui/page/PageOf.h"
#include "ui/widgets/TimerLabel.h"

namespace game {

class ManagerRoomInfoPanel : public ui::PageOf<ManagerRoomInfoPanel>,
                             public ui::TimerLabelParent,
                             public match::ManagerMatchRoom {
  public:
    ManagerRoomInfoPanel();
    static constexpr float kPollSeconds = 5.0f;
    static constexpr int kTeamStages = 7;
    static constexpr int kAllStages = 11;
    static constexpr int kTicketsPerStage = 2;
    static constexpr int kStandingEndTime = 600;
    // The room's end time after a report: one off what any reload shows, so that it restarts.
    static constexpr unsigned kRestartInterval = 599;
    static constexpr int kLatestJoinSeconds = 18;
    // Marks the kept report once a page has joined it or played it to its end.
    static constexpr const char* kJoinedKey = "joined";
    static constexpr int kManagerRoomReport = 200;
    static constexpr int kAlreadyInARoom = 11007;
    static constexpr int kBusy = 1;
    static constexpr const char* kTeamFrame = "game_pic/jinglisai/jls_frame_choose1.png";
    static constexpr const char* kBossFrame = "game_pic/jinglisai/jls_frame_choose2.png";
    static constexpr float kFrameScale = 0.9f;

    // The open room page, or null.
    static ManagerRoomInfoPanel* curManagerRoomInfoPanel();

    bool init() override;
    void setupOtherSettings() override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<ManagerRoomInfoPanel> selectors;

    // The 5 s poll; it waits while a match plays on the score bar.
    void updatePanel(float = 0);
    using PanelPage::loadPageData;
    // The row of the stage shows, the score bar hides; the controls reload with the root.
    void loadPageData(engine::Dictionary* root);

    void onFight(engine::Control* sender);
    void onFightQuick(engine::Object* alert);
    void onFightQuickConfirm(engine::Control* sender);
    // The question was answered no: the quick-fight button comes back.
    void onFightQuickCancelled(engine::Object* alert);
    void onFinishAll(engine::Control* sender);
    void onQuitRoom(engine::Control* sender);
    void pressTeamMgr(engine::Control* sender);

    // --- countdowns
    void timerLabelFinishCountingDown(ui::TimerLabel* label) override;
    int getIsMatchFinish() const override { return matchFinish_; }
    void finishCountingDown(int type) override;

    // --- the frame on the target
    void drawSelectFrame(engine::Ref<engine::Sprite> frame);
    void eraseSelectFrame();
    // Puts the frame on the card of the stage's row (a team's centred, a boss's on its
    // lower left corner).
    void frameCard(const RoomTeamInfoCard& card, bool boss);

    // --- the score bar's end of a match
    // A match played to its end is not joined again.
    void setIsMatchFinish(int finished) override;
    int currentRoomId() const override;

    int getProcess() const { return process_; }
    void setProcess(int process) { process_ = process; }
    engine::Sprite* getSelectFrame() const { return selectFrame_; }
    engine::Dictionary* getRewardDict() const { return rewardDict_; }
    bool getIsPoll() const { return isPoll_; }
    const std::string& getCurRoomId() const { return curRoomId_; }

  protected:
    ~ManagerRoomInfoPanel() override;

  private:
    // --- replies (ManagerRoomReplies.cpp)
    void onReply(int tag, engine::Dictionary* reply);
    void onRefused(int tag, int result);
    void takeRoom(engine::Dictionary* reply);
    void nameOpponents(engine::Array* row);
    void aimAtCurrent(engine::Array* row, bool boss);
    void joinMatchUnderWay();
    void markReportJoined();
    void takeReport(engine::Dictionary* report);
    void takeQuickFight(engine::Dictionary* reply);
    void takeReward(engine::Dictionary* reply);
    void showAward(engine::Dictionary* reply);
    void keepReward(engine::Dictionary* reward);
    void refreshHub();

    // --- helpers (ManagerRoomInfoPanel.cpp)
    // The opponent to fight, or null (a process off the room's rows chooses none).
    engine::Dictionary* target() const;
    void fightWith(int command, engine::Control* sender);
    void sendRoomRequest(int command, engine::Ref<engine::Dictionary> fields,
                         engine::Control* sender = nullptr);
    void askForRoom();
    void showMatch();
    // The score bar over the rows, and no fight or leaving while it plays.
    void showMatchPlaying();
    void enableButtons(bool enabled);
    void setShown(std::string_view name, bool shown);
    match::ManagerMatchPanel* scoreBar();

    engine::Ref<engine::Sprite> selectFrame_;
    std::string curRoomId_;
    int process_ = 0;
    int matchFinish_ = 0;
    engine::Ref<engine::Dictionary> rewardDict_;
    bool isPoll_ = false;
};

using ManagerRoomInfoPanelLoader = ui::PageLoaderFor<ManagerRoomInfoPanel>;

}  // namespace game
