#include "game/login/CareerSelectPanel.h"

#include "engine/core/Array.h"
#include "engine/core/Random.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/JsonData.h"
#include "game/login/FormEncoding.h"
#include "game/login/LoginPanel.h"
#include "game/login/ServerList.h"
#include "game/shell/GameSettings.h"
#include "network/AcModuleManager.h"
#include "protocol/ids/login.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/SoonMessage.h"
#include "ui/widgets/TextField.h"

namespace game {

namespace {

constexpr int kHttpOk = 200;
constexpr const char* kNoName = "请填写经理名字";

void refuse(const std::string& text) {
    if (auto toast = ui::SoonMessage::create())
        toast->Show(text, ui::SoonMessage::GetColor("red"), 0);
}

const engine::String* randomText(const engine::Array* list) {
    if (list == nullptr || list->empty()) return nullptr;
    const auto pick = static_cast<std::size_t>(engine::randomInt(0, INT32_MAX)) % list->count();
    return list->at<engine::String>(pick);
}

}  // namespace

std::string randomManagerName() {
    auto* names = JsonData::curDataJson()->dictionary("rand_names");
    if (names == nullptr) return {};
    const auto* given = randomText(names->array("name"));
    const auto* family = randomText(names->array("surname"));
    if (given == nullptr || family == nullptr) return {};
    return std::string(given->text()) + std::string(family->text());
}

bool CareerSelectPanel::init() {
    if (!PanelPage::init()) return false;
    showsWindow_ = false;
    return true;
}

const engine::SelectorTable<CareerSelectPanel> CareerSelectPanel::selectors{
    {"randomNameButtonAction", &CareerSelectPanel::randomNameButtonAction},
    {"chooseCareerButtonPressed", &CareerSelectPanel::chooseCareerButtonPressed},
    {"backToLogin", &CareerSelectPanel::backToLogin},
};

LoginPanel* CareerSelectPanel::getLoginPanel() const {
    return dynamic_cast<LoginPanel*>(loginPanel_.get());
}

void CareerSelectPanel::setLoginPanel(LoginPanel* page) {
    loginPanel_ = page;
}

void CareerSelectPanel::loadPageData() {
    randomNameButtonAction(nullptr);
    PanelPage::loadPageData();
}

void CareerSelectPanel::randomNameButtonAction(engine::Control*) {
    auto* field = dynamic_cast<ui::TextField*>(getChildByTag(kNameFieldTag));
    if (field == nullptr) return;
    if (auto name = randomManagerName(); !name.empty()) field->setText(name);
}

engine::HttpRequest CareerSelectPanel::roleCheckRequest() const {
    const auto& settings = GameSettings::shared();
    const auto& host = AcModuleManager::InstancePtr()->GetConnector()->GetHost();
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = settings.roleCheckURL(host);
    request.body =
        formBody({{"ajax", "checkRole"}, {"token", accountToken_}, {"openid", accountToken_}});
    if (settings.needsVirtualHost(host)) request.headers.push_back("host:" + settings.virtualHost);
    return request;
}

std::string CareerSelectPanel::enteredName() {
    const auto* field = ui::configureOf(getChildByTag(kNameFieldTag));
    return field && field->getStringValue() ? *field->getStringValue() : std::string();
}

// A second tap while the check or the creation is under way makes no second role. The
// check's answer is the page's only while the page is open: it does not keep the page.
void CareerSelectPanel::chooseCareerButtonPressed(engine::Control* sender) {
    if (sender == nullptr || checking_ || requestsInFlight().busy(msg::CreateRole)) return;
    if (enteredName().empty()) return refuse(kNoName);
    checking_ = true;
    sender->setEnabled(false);
    engine::WeakRef<CareerSelectPanel> page(this);
    engine::Ref<engine::Control> button(sender);
    engine::HttpClient::shared().send(roleCheckRequest(),
                                      [page, button](const engine::HttpResponse& response) {
                                          if (auto open = page.lock())
                                              open->chooseCareerResponceReceived(button, response);
                                      });
}

// Any complete 200 lets the role be made: the service's body says nothing the game reads.
// The creation's request then holds the button until its answer.
void CareerSelectPanel::chooseCareerResponceReceived(engine::Control* button,
                                                     const engine::HttpResponse& response) {
    checking_ = false;
    if (!isRunning()) return;  // the player went back meanwhile
    if (button != nullptr) button->setEnabled(true);
    if (response.status != kHttpOk || !response.completed) return refuse(httpFailureText(response));
    if (button != nullptr) PanelPage::controlAction(button);
}

void CareerSelectPanel::onSucceed(int tag, engine::Dictionary* reply) {
    PanelPage::onSucceed(tag, reply);
    if (tag != msg::CreateRole) return;
    const engine::Ref<CareerSelectPanel> keep(this);
    // The login page may hear the same reply before or after this page: whichever comes
    // first takes the player to the hub. Without it (the host went back to its start view)
    // the role is made all the same, so the hub opens from here.
    if (auto* login = getLoginPanel())
        login->enterHub();
    else
        LoginPanel::openHub();
    close(true);
}

}  // namespace game
