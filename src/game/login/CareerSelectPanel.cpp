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
#include "protocol/MessageIds.h"
#include "ui/page/SoonMessage.h"
#include "ui/widgets/TextField.h"

namespace game {

namespace {

constexpr int kHttpOk = 200;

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

engine::ControlHandler CareerSelectPanel::resolveControlSelector(engine::Object* target,
                                                                 std::string_view name) {
    static const engine::SelectorTable<CareerSelectPanel> selectors{
        {"randomNameButtonAction", &CareerSelectPanel::randomNameButtonAction},
        {"chooseCareerButtonPressed", &CareerSelectPanel::chooseCareerButtonPressed},
        {"backToLogin", &CareerSelectPanel::backToLogin},
    };
    return selectors.bind(this, target, name).orElse([&] {
        return PanelPage::resolveControlSelector(target, name);
    });
}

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

void CareerSelectPanel::chooseCareerButtonPressed(engine::Control* sender) {
    engine::Ref<CareerSelectPanel> keep(this);
    engine::Ref<engine::Control> button(sender);
    engine::HttpClient::shared().send(roleCheckRequest(),
                                      [keep, button](const engine::HttpResponse& response) {
                                          keep->chooseCareerResponceReceived(button, response);
                                      });
}

// Any complete 200 lets the role be made: the service's body says nothing the game reads.
void CareerSelectPanel::chooseCareerResponceReceived(engine::Control* button,
                                                     const engine::HttpResponse& response) {
    if (response.status == kHttpOk && response.completed) {
        if (button != nullptr) PanelPage::controlAction(button);
        return;
    }
    ui::SoonMessage::create()->Show(httpFailureText(response), ui::SoonMessage::GetColor("red"), 0);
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
