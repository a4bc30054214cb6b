// Role creation: proposes a random manager name (the player may ask for others or type
// one), checks the account with the role-check service and then lets the create button
// send the role creation. Success closes the login page and itself; the hub follows.
// The check is the first step of the role creation: from the tap to the creation's answer
// the button is held, and a page the player has left by then makes nothing.
#pragma once

#include <string>

#include "engine/io/HttpClient.h"
#include "ui/page/PageOf.h"

namespace game {

class LoginPanel;

class CareerSelectPanel : public ui::PageOf<CareerSelectPanel> {
  public:
    static constexpr const char* kLayout = "choose_career";
    static constexpr int kNameFieldTag = 1000;

    bool init() override;
    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<CareerSelectPanel> selectors;

    const std::string& getAccountToken() const { return accountToken_; }
    void setAccountToken(std::string token) { accountToken_ = std::move(token); }
    // Held weakly: the login page may close first.
    LoginPanel* getLoginPanel() const;
    void setLoginPanel(LoginPanel* page);

    // The role check's answer for the create button that asked.
    void chooseCareerResponceReceived(engine::Control* button,
                                      const engine::HttpResponse& response);
    // The role check's request for the account at the game server's host.
    engine::HttpRequest roleCheckRequest() const;

  private:
    void randomNameButtonAction(engine::Control*);
    void chooseCareerButtonPressed(engine::Control* sender);
    void backToLogin(engine::Control*) { close(true); }
    // The name the creation would send; empty when the field is missing or empty.
    std::string enteredName();

    std::string accountToken_;
    bool checking_ = false;
    engine::WeakRef<engine::Object> loginPanel_;
};

using CareerSelectPanelLoader = ui::PageLoaderFor<CareerSelectPanel>;

// "name"[r1] followed by "surname"[r2] of the "rand_names" table; empty when either list
// is missing or empty.
std::string randomManagerName();

}  // namespace game
