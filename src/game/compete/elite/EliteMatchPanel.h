// The elite match's page: a timed event in which teams of managers fight a series of
// server-run bosses. It shows the event countdown, the current boss, the ranking of teams
// or of managers (switched by its segments), the player's place, score and name, the
// player's card with its refresh countdown, the current buff, the log of cards played, and
// the compact match view (child 99) that plays the player's current fight.
//
// Fights, automatic fighting and playing a card are commands of the layout's controls;
// every push the page shows reaches it through its layout's required messages.
#pragma once

#include "engine/controls/Control.h"
#include "engine/scene/Sprite.h"
#include "game/match/views/ManagerMatchPanel.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/PageOf.h"
#include "ui/widgets/CcbButton.h"
#include "ui/widgets/CcbLabelTTF.h"
#include "ui/widgets/CcbSprite.h"
#include "ui/widgets/TimerLabel.h"

namespace game {

class EliteMatchPanel : public ui::PageOf<EliteMatchPanel> {
  public:
    EliteMatchPanel();
    inline static constexpr const char* kLayout = "elite_main";
    inline static constexpr int kMatchViewTag = 99;
    inline static constexpr int kAutoFightSwitchTag = 3000;
    inline static constexpr int kBossIcons = 24;
    inline static constexpr float kPollSeconds = 5.0f;
    inline static constexpr float kLogDelay = 0.2f;
    inline static constexpr float kMatchStepTime = 1.0f;
    // The own team's place, kept apart from "ranking", which the manager ranking overwrites
    // with the player's own.
    inline static constexpr const char* kTeamRanking = "teamRanking";

    // The open page, or null.
    static EliteMatchPanel* curEliteMatchPanel();

    void loadPageData() override;
    void segmentedButtonAction(engine::Control* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void onFailed(int tag, int result) override;
    void timerLabelFinishCountingDown(ui::TimerLabel* label) override;
    static const engine::SelectorTable<EliteMatchPanel> selectors;
    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;

    // The poll: both rankings.
    void updateData(float = 0);
    void updateLogs(float = 0);
    void showTeamPanel(engine::Control* sender);
    void showBossDetail(engine::Control* sender);
    // Joins the player's fight under way where it stands on the server's clock.
    void continuePlayBattleReport();
    void playReport(const std::string& report);

    ui::TimerLabel* getCardRefreshTimerLabel() const { return cardRefreshTimer_; }
    ui::CcbLabelTTF* getCardNameLabel() const { return cardName_; }
    ui::CcbSprite* getCardIcon() const { return cardIcon_; }
    ui::ListContainer* getRankList() const { return rankList_; }
    match::ManagerMatchPanel* getMatchPanel() const { return matchPanel_; }
    ui::CcbButton* getUseCardButton() const { return useCard_; }
    ui::CcbButton* getManageTeamButton() const { return manageTeam_; }
    engine::Sprite* getTeamRankTitle() const { return teamTitle_; }
    engine::Sprite* getManagerRankTitle() const { return managerTitle_; }
    ui::TimerLabel* getLeftTimeLabel() const { return leftTime_; }
    ui::ListContainer* getLogs() const { return logs_; }
    ui::CcbLabelTTF* getSelfRankLabel() const { return selfRank_; }
    ui::CcbLabelTTF* getSelfScoreLabel() const { return selfScore_; }
    ui::CcbLabelTTF* getSelfNameLabel() const { return selfName_; }
    ui::CcbLabelTTF* getCurrentBuffLabel() const { return buffName_; }
    ui::TimerLabel* getBuffTimeLabel() const { return buffTime_; }

  protected:
    ~EliteMatchPanel() override;

  private:
    // --- replies (EliteMatchReplies.cpp)
    engine::Ref<engine::Dictionary> takeCard(const engine::Dictionary& card) const;
    engine::Ref<engine::Dictionary> takeBoss(const engine::Dictionary& boss);
    void takeTeamInfo(const engine::Dictionary& info);
    engine::Ref<engine::Dictionary> numbered(const engine::Dictionary& ranking) const;
    void takeJoinAnswer(const engine::Dictionary& join);
    bool takeActivityEnd(const engine::Dictionary& activity);
    void takeCardUsed();
    void takeCardEffect(const engine::Dictionary& effect);
    void takeReport(engine::Dictionary* report);
    void rejoin(float);
    engine::Dictionary* ensureRoot();

    engine::Ref<ui::TimerLabel> cardRefreshTimer_;
    engine::Ref<ui::CcbLabelTTF> cardName_;
    engine::Ref<ui::CcbSprite> cardIcon_;
    engine::Ref<ui::ListContainer> rankList_;
    engine::Ref<match::ManagerMatchPanel> matchPanel_;
    engine::Ref<ui::CcbButton> useCard_, manageTeam_;
    engine::Ref<engine::Sprite> teamTitle_, managerTitle_;
    engine::Ref<ui::TimerLabel> leftTime_;
    engine::Ref<ui::ListContainer> logs_;
    engine::Ref<ui::CcbLabelTTF> selfRank_, selfScore_, selfName_, buffName_;
    engine::Ref<ui::TimerLabel> buffTime_;
};

using EliteMatchPanelLoader = ui::PageLoaderFor<EliteMatchPanel>;

// A copy of the dictionary's top level, to change without touching a shared reply.
engine::Ref<engine::Dictionary> shallowCopy(const engine::Dictionary& source);
// The static row of the id in the table, or null.
const engine::Dictionary* staticRow(const char* table, int id);

}  // namespace game
