// The screen before any game connection: the background, the client's version, the chosen
// server's name and three buttons (start, log in, choose server). It keeps the server
// window as its detail window, holds the version verdict of the server list and leaves
// once a login or a role creation has succeeded.
#pragma once

#include <string>

#include "ui/page/PageOf.h"

namespace game {

class ServerChooserPage;

class PreLoginPanel : public ui::PageOf<PreLoginPanel> {
  public:
    PreLoginPanel();
    static constexpr const char* kLayout = "login_zolt";
    static constexpr int kBackgroundTag = 101;
    static constexpr int kServerNameTag = 104;
    static constexpr int kVersionLabelTag = 10101;

    // The pre-login page on the scene, or null once it has gone.
    static PreLoginPanel* curPreLoginPanel();

    bool init() override;
    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<PreLoginPanel> selectors;

    // The server list's verdict: 1 up to date, 2 an upgrade is required, else one is offered.
    void setVersionCheckResult(int verdict, std::string upgradeURL);
    void showUpgradeAlert();
    // The chosen server's name under the buttons.
    void showServerName(std::string_view name);
    int getVersionState() const { return versionState_; }
    ServerChooserPage* serverPage() const;

  private:
    void onStart(engine::Control*) { startLogin(true); }
    void onLogin(engine::Control*) { startLogin(false); }
    void onSelect(engine::Control*);
    void startLogin(bool autoStart);
    bool isConnect() const;
    void gotoUpgrade(engine::Object*);
    void openServerWindow();
    void coverWithBackground();
    void addVersionLabel();

    int versionState_ = 1;
    std::string upgradeURL_;
};

using PreLoginPanelLoader = ui::PageLoaderFor<PreLoginPanel>;

}  // namespace game
