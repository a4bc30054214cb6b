// The league window: a tab window whose tabs follow the player's place in a league. Shown
// with a request, it asks for the player's league (2306); a refusal leaves only the league
// list to join from, an answer gives the league's pages by the player's position. The
// answer is kept as the league dictionary, which the first tab shows without asking again
// and the shop tab takes as its root; a page whose answer changes the league asks for it
// again (refreshLeague).
#pragma once

#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "network/ProtocolCallback.h"
#include "ui/page/RequestsInFlight.h"
#include "ui/page/TabPanel.h"

namespace game {

class LeaguePanel : public ui::TabPanel, public ProtocolCallback, public ui::RequestOwner {
  public:
    // The layout of the league page, by which the hub opens the window.
    static constexpr std::string_view kMainLayout = "league_main";
    static constexpr std::string_view kListLayout = "league_list";
    // Positions in a league.
    static constexpr int kLeader = 1, kOfficer = 2, kMember = 3;

    // An empty tab window.
    static engine::Ref<LeaguePanel> create();
    using TabPanel::init;
    bool init() override;

    // Shows the window and asks for the player's league.
    void show() override { show(true); }
    virtual void show(bool request);
    // Asks for the player's league again, after an answer that changed it: the tabs stay
    // while his position does, and the league page shows the league as it came.
    void refreshLeague();

    int Callback(int tag, engine::Dictionary* reply, int result) override;
    ui::RequestsInFlight& requestsInFlight() override { return requests_; }

    engine::Dictionary* getRootDict() const { return leagueDict_; }
    virtual void setRootDict(engine::Dictionary* dict) { leagueDict_ = dict; }

    // The tabs of a position: the league's pages, or the list alone outside any league.
    static engine::Ref<engine::Array> tabsFor(int position);
    // "can_dismiss" for a leader alone, else "can_quit".
    static void markLeaving(engine::Dictionary& league);

  protected:
    LeaguePanel() = default;
    ~LeaguePanel() override;
    void loadDataForPage(ui::PanelPage* page) override;

  private:
    void takeLeague(engine::Dictionary* reply);
    bool hasTabs() const;

    ui::RequestsInFlight requests_{*this};
    engine::Ref<engine::Dictionary> leagueDict_;
    int position_ = 0;  // whose tabs show; none before the league came
};

}  // namespace game
