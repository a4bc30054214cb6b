// The club window: a tab window over the club's players with the roster, strengthening,
// excitation and training camp tabs. It holds the player list that the cache arranged
// (2049) as its root and feeds each tab's page from it as the page loads; a fresh list
// reloads the page shown.
#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "network/ProtocolCallback.h"
#include "ui/page/RequestsInFlight.h"
#include "ui/page/TabPanel.h"

namespace game {

class TeamInfoPanel : public ui::TabPanel, public ProtocolCallback, public ui::RequestOwner {
  public:
    // The layout of the first tab, by which the hub and the shell know the window.
    static constexpr std::string_view kRosterLayout = "team_main";
    // The window's title; the tabs name its pages.
    static constexpr const char* kTitle = "球队";

    static engine::Ref<TeamInfoPanel> create();
    using TabPanel::init;
    bool init() override;

    void reloadDataFromDict(engine::Dictionary* dict);
    // Asks the server for the player list again; its answer reloads the page shown.
    void refreshPlayers();

    int Callback(int tag, engine::Dictionary* reply, int result) override;
    ui::RequestsInFlight& requestsInFlight() override { return requests_; }

    engine::Dictionary* getRootDict() const { return rootDict_; }
    void setRootDict(engine::Dictionary* dict);

  protected:
    TeamInfoPanel() = default;
    ~TeamInfoPanel() override;
    void loadDataForPage(ui::PanelPage* page) override;
    void tabButtonTapped(engine::Control* button) override;

  private:
    ui::RequestsInFlight requests_{*this};
    engine::Ref<engine::Dictionary> rootDict_;
};

}  // namespace game
