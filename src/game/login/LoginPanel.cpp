/*
 * Takes the player from the platform's login to the hub. Setting up the page registers it as an
 * observer and asks for the platform's login; the reported user is turned into a token and sent as
 * PlayerLogin. Callback then sorts the answer by its result: above 0 leads to role creation, 0 to
 * the hub. awaitingLogin_ lets one reported user through per wait, and enteredHub_ lets the hub be
 * entered once.
 */
#include "game/login/LoginPanel.h"

#include "engine/core/Random.h"
#include "game/login/CareerSelectPanel.h"
#include "game/login/ServerChooserPage.h"
#include "game/shell/GameSettings.h"
#include "game/shell/MainScene.h"
#include "game/shell/PlatformManager.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/login.h"
#include "ui/page/Panel.h"
#include "ui/widgets/TextField.h"

namespace game {

namespace {

constexpr const char* kPlayerNameField = "playername";

}  // namespace

std::string accountTokenOf(const engine::Dictionary* user) {
    return GameSettings::shared().accountToken(user ? user->text("uid") : std::string());
}

// Undoes the addObserver of setupOtherSettings, so that no login is reported to a destroyed page.
LoginPanel::~LoginPanel() {
    PlatformManager::sharedInstance()->removeObserver(this);
}

bool LoginPanel::init() {
    if (!PanelPage::init()) return false;
    showsWindow_ = false;
    return true;
}

void LoginPanel::setupOtherSettings() {
    PanelPage::setupOtherSettings();
    addCoveringBackground(*this, kBackground, kBackgroundTag);
    auto* platform = PlatformManager::sharedInstance();
    platform->addObserver(this);
    // Set before showLoginPanel, so that a user reported from within that call is already
    // accepted.
    awaitingLogin_ = true;
    platform->showLoginPanel(isAutoStart_);
    fillPlayerName();
}

void LoginPanel::fillPlayerName() {
    if (auto* field = controlNamed<ui::TextField>(kPlayerNameField))
        field->setText(std::to_string(engine::randomInt(0, kMaxPlayerNumber)));
}

// Passes the action on only while the name field exists and holds text; otherwise the tap does
// nothing.
void LoginPanel::controlAction(engine::Control* sender) {
    auto* field = controlNamed<ui::TextField>(kPlayerNameField);
    if (field && field->getStringValue() && !field->getStringValue()->empty())
        PanelPage::controlAction(sender);
}

void LoginPanel::platformManagerDidFinishLoginWithUser(engine::Dictionary* user) {
    if (!awaitingLogin_) return;
    // Cleared before the command goes out, so a second report of the user sends no second login.
    // Callback sets it again when the login fails.
    awaitingLogin_ = false;
    auto fields = engine::Dictionary::create();
    fields->setText("token", accountTokenOf(user));
    ConnectorProxy::Instance()->SendCommand(this, msg::PlayerLogin, fields, msg::PlayerLogin);
}

int LoginPanel::Callback(int tag, engine::Dictionary*, int result) {
    const bool login = tag == msg::PlayerLogin;
    // Only PlayerLogin leads to role creation; a positive result for CreateRole changes nothing
    // here.
    if (result > 0 && login) {
        openRoleCreation();
    } else if (result == 0 && (login || tag == msg::CreateRole)) {
        enterHub();
    } else if (login) {
        // The login did not go through (no connection): the player may ask again.
        awaitingLogin_ = true;
    }
    return 0;
}

void LoginPanel::openRoleCreation() {
    auto panel = ui::Panel::create(CareerSelectPanel::kLayout);
    if (auto* page = dynamic_cast<CareerSelectPanel*>(panel->getPage())) {
        page->setLoginPanel(this);
        page->setAccountToken(accountTokenOf(PlatformManager::sharedInstance()->getUser()));
    }
    panel->show();
    PlatformManager::sharedInstance()->closeLoginPanel();
}

void LoginPanel::enterHub() {
    // The exchange sets the flag and returns its old value, so a second success ends here.
    if (std::exchange(enteredHub_, true)) return;
    // Keeps the page alive until the function returns, even if close gives up the last other
    // reference.
    const engine::Ref<LoginPanel> keep(this);
    PlatformManager::sharedInstance()->closeLoginPanel();
    close(true);
    openHub();
}

void LoginPanel::openHub() {
    // The login page has closed: the replies are the hub's, which listens for them for good.
    auto* proxy = ConnectorProxy::Instance();
    proxy->SendCommand(nullptr, msg::ManagerOffline, nullptr, msg::ManagerOffline);
    proxy->SendCommand(nullptr, msg::ManagerPlayerList, nullptr, msg::ManagerPlayerList);
    if (auto* scene = MainScene::currentScene()) scene->showMainPanel();
}

}  // namespace game
