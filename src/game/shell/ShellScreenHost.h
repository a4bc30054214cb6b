// What the screen framework asks of the game, answered by the shell: windows go on the main
// scene, the manager's information is the static store's, the clock is the server's, and
// match reports go to the main scene's replay entry, and the tutorial is the driver's.
#pragma once

#include "ui/page/ScreenHost.h"

namespace game {

class ShellScreenHost final : public ui::ScreenHost {
  public:
    engine::Node* rootLayer() override;
    const engine::Dictionary* managerInfo() override;
    int64_t serverTime() override;
    void playMatchReport(const std::string& report, int64_t startTime) override;
    int guideStatus() override;
    void registerPanel(ui::Panel* panel) override;
    void removePanel(ui::Panel* panel) override;
    void finishOperatingControl(engine::Node* node) override;
    ProtocolCallback* guideListener() override;
    bool isGuideControl(const engine::Node* node) override;
    void replayPreviousGuideStep() override;
    bool guideHoldsPlay() override;
    ProtocolCallback* hubListener() override;
    void refreshHubTopBar() override;
    void refreshHubCoolDowns() override;
    void joinLeagueMatch() override;
    ProtocolCallback* formationScreen() override;
    ProtocolCallback* inventoryScreen() override;
};

}  // namespace game
