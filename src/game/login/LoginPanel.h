// The platform login page: it asks the host for the platform's login, and when the host
// reports the user it logs in to the game server with the account token. An account
// without a role goes on to role creation; a login or a role creation that succeeded
// closes the page and opens the hub.
#pragma once

#include <string>

#include "game/shell/PlatformObserver.h"
#include "ui/page/PageOf.h"

namespace game {

class LoginPanel : public ui::PageOf<LoginPanel>, public PlatformObserver {
  public:
    static constexpr const char* kLayout = "login_sdk";
    static constexpr const char* kBackground = "denglu/dl_bg_signin.jpg";
    static constexpr int kBackgroundTag = 10000;
    static constexpr int kMaxPlayerNumber = 99999;

    bool init() override;
    void setupOtherSettings() override;
    void controlAction(engine::Control* sender) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    void platformManagerDidFinishLoginWithUser(engine::Dictionary* user) override;

    bool getIsAutoStart() const { return isAutoStart_; }
    void setIsAutoStart(bool autoStart) { isAutoStart_ = autoStart; }
    // The role has been made or the login succeeded: asks for the manager's data, closes
    // the page and opens the hub, once.
    void enterHub();
    // Asks for the manager's data and opens the hub: the way in after a login or a role
    // creation, also when the login page is no longer there to take it.
    static void openHub();

  protected:
    ~LoginPanel() override;

  private:
    void openRoleCreation();
    void fillPlayerName();

    bool isAutoStart_ = false;
    // Set while the host's login is awaited: only then does a reported user log in.
    bool awaitingLogin_ = false;
    bool enteredHub_ = false;
};

using LoginPanelLoader = ui::PageLoaderFor<LoginPanel>;

// The account token of the platform user ("uid"); of an empty id without a user.
std::string accountTokenOf(const engine::Dictionary* user);

}  // namespace game
