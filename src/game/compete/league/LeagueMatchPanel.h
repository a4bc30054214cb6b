// The guild war page: the fighters of the player's group on a zig-zag path of cells, a side
// list that slides out with the leagues' flags, the log of fights and cards, the war's
// countdown, and the compact match view (child 199) that plays each fight's report.
//
// Layout "activity_lg_Competition": its data command is the war's state (12289); the path
// grid's tap is the fight (12419) and the card button plays the card on the chosen fighter
// (12420). The pushes 12422 and 12423 reach the page through its required messages; the war's
// own notices and the fight reports are registered when the page loads.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "game/match/views/ManagerMatchPanel.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"
#include "ui/page/SubPage.h"

namespace game {

class LeagueMatchPanel : public ui::PageOf<LeagueMatchPanel> {
  public:
    static constexpr std::string_view kLayout = "activity_lg_Competition";
    static constexpr std::string_view kSideListLayout = "activity_lg_competition_3";
    static constexpr int kMatchViewTag = 199;
    static constexpr int kSideToggleTag = 99;
    // What stays of the side list in sight while it is slid out.
    static constexpr float kSideEdge = 50;
    static constexpr float kSideListY = 106;
    static constexpr float kSlideSeconds = 0.25f;

    ui::SubPage* getSiderList() const { return siderList_; }
    void setSiderList(ui::SubPage* list) { siderList_ = list; }
    bool getSiderListHidden() const { return siderListHidden_; }
    void setSiderListHidden(bool hidden) { siderListHidden_ = hidden; }
    match::ManagerMatchPanel* matchView() const;

    void loadPageData() override;
    void controlAction(engine::Control* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void onFailed(int tag, int result) override;
    static const engine::SelectorTable<LeagueMatchPanel> selectors;

    void toggleSiderList(engine::Control* button);
    // The war's countdown and reward time from the device's clock, where the root has none.
    void updateTimers();
    // The league row of the item's "groupId" among the leagues, as "groupDetail".
    static void fillGroupDetail(engine::Dictionary& item, const engine::Array* leagues);
    // The war data of 12417, as the path shows it; the reply itself is left as it came.
    engine::Ref<engine::Dictionary> reloadControlsWithPageData(const engine::Dictionary& war);

  protected:
    ~LeagueMatchPanel() override;

  private:
    void challengeTarget(engine::Control*) {}
    void buildSiderList();
    engine::Dictionary* ensureRoot();
    // --- replies (LeagueMatchReplies.cpp)
    engine::Ref<engine::Dictionary> takeCheck(const engine::Dictionary& check) const;
    void takeReport(const engine::Dictionary& report);
    engine::Ref<engine::Dictionary> takeTopRanking(const engine::Dictionary& ranking);
    void nameRankedLeagues(const engine::Array* leagues);
    // False when the refresh changes nothing.
    bool takeCardRefresh(engine::Ref<engine::Dictionary>& refresh);
    void addLog(std::string text);

    engine::Ref<ui::SubPage> siderList_;
    bool siderListHidden_ = true;
    bool listening_ = false;
};

using LeagueMatchPanelLoader = ui::PageLoaderFor<LeagueMatchPanel>;

}  // namespace game
