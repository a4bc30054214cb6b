// The king challenge's map: a ladder of 30 computer clubs beaten one after another, drawn as
// badges on a scrolling map, the beaten ones grey with a win badge, the next one in colour
// and a flag at the highest reached. A tap on a club opens its detail window with the fight;
// while a fight is played on the server the player may join it, and while a training runs
// its progress window stands over the map. The other king challenge windows find the map
// through curKingChallengeMainPanel to have it ask for its data again.
//
// Layout "kingchallenge": the map "map_view" whose content holds the placeholders tagged 1
// to 30 and the buttons tagged 101 to 130 ("onSelect"), the training button ("onTrain"),
// control 1 (opens the training's progress) and control 3 (opens the reward draw).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class KingChallengeMainPanel : public ui::PageOf<KingChallengeMainPanel> {
  public:
    KingChallengeMainPanel();
    // The open map, or null.
    static KingChallengeMainPanel* curKingChallengeMainPanel();

    inline static constexpr const char* kLayout = "kingchallenge";
    inline static constexpr const char* kDetailLayout = "kingchallenge_m_info";
    inline static constexpr const char* kSetUpLayout = "kingchallenge_sd";
    inline static constexpr const char* kProgressLayout = "kingchallenge_sd2";
    inline static constexpr int kProgressControl = 1, kRewardControl = 3;
    inline static constexpr int kOpponentButtonBase = 101;
    inline static constexpr int kWinBadgeBase = 90000, kFlagBase = 80001;
    // The status of the map's reply.
    inline static constexpr int kIdle = 0, kPlaying = 1, kTraining = 2;

    bool init() override;
    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<KingChallengeMainPanel> selectors;

    // The opponent's name, or the empty text when the table has no row for it.
    std::string getMatchTeamNameById(int id) const;
    // The opponent to beat next in the list (-1 when it cannot be told).
    int getCurFightId(const engine::Array* teams) const;
    void onSelect(engine::Control* sender);
    void onTrain(engine::Control* sender);
    void watchUnfinishedMatch(engine::Object* sender = nullptr);

    // The server time at which the running match was asked for (0: none); a report then
    // joins the match there.
    int64_t getTimeLeft() const { return timeLeft_; }
    void setTimeLeft(int64_t time) { timeLeft_ = time; }

  protected:
    ~KingChallengeMainPanel() override;

  private:
    // --- replies and the map (KingChallengeMap.cpp)
    void onReply(int tag, engine::Dictionary* reply);
    void takeMain(engine::Dictionary* reply);
    void takeRunningReports(engine::Dictionary* reply);
    void playReport(engine::Dictionary* reply);
    void drawMap();
    void placeOpponent(engine::Node* container, int team, bool grey);
    void placeFlag(engine::Node* container, int highest);
    engine::Node* mapContainer() const;
    void askForMain();

    int64_t timeLeft_ = 0;
    engine::WeakRef<ui::AlertPanel> alert_;
};

namespace king {
// The window of that layout on the root layer, or null.
ui::Panel* shownWindow(std::string_view layout);
}  // namespace king

using KingChallengeMainPanelLoader = ui::PageLoaderFor<KingChallengeMainPanel>;

}  // namespace game
