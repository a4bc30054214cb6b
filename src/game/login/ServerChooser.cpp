#include "game/login/ServerChooser.h"

#include "engine/layout/MemberTable.h"
#include "engine/layout/SelectorTable.h"
#include "game/login/LastServerStore.h"
#include "game/login/ServerAddress.h"
#include "game/login/ServerButtons.h"
#include "game/login/ServerChooserPage.h"
#include "game/login/ServerList.h"
#include "game/shell/PlatformManager.h"
#include "network/AcModuleManager.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/Panel.h"
#include "ui/page/SoonMessage.h"

namespace game {

namespace {

void redToast(std::string_view text) {
    ui::SoonMessage::create()->Show(text, ui::SoonMessage::GetColor("red"), 0);
}

}  // namespace

bool ServerChooser::init() {
    if (!PanelPage::init()) return false;
    showsWindow_ = false;
    return true;
}

void ServerChooser::setupOtherSettings() {
    PanelPage::setupOtherSettings();
    addCoveringBackground(*this, kBackground, 0);
}

engine::ControlHandler ServerChooser::resolveControlSelector(engine::Object* target,
                                                             std::string_view name) {
    static const engine::SelectorTable<ServerChooser> selectors{
        {"OpenLoginPanel", &ServerChooser::OpenLoginPanel},
        {"OpenChooserPage", &ServerChooser::OpenChooserPage},
    };
    return selectors.bind(this, target, name).orElse([&] {
        return PanelPage::resolveControlSelector(target, name);
    });
}

engine::MemberResult ServerChooser::assignMemberVariable(engine::Object* target,
                                                         std::string_view name,
                                                         engine::Node* node) {
    static const engine::MemberTable<ServerChooser> members{
        {"allServers", &ServerChooser::allServers_},
        {"lastServers", &ServerChooser::lastServers_},
    };
    return members.assign(this, target, name, node);
}

void ServerChooser::loadPageData() {
    engine::Ref<ServerChooser> keep(this);
    engine::HttpClient::shared().send(
        ServerList::request(false),
        [keep](const engine::HttpResponse& response) { keep->recvServerList(response); });
}

void ServerChooser::recvServerList(const engine::HttpResponse& response) {
    auto answer = ServerList::read(response);
    if (!answer.reply) {
        redToast(answer.failure);
        answer.reply = engine::Dictionary::create();
    }
    auto choice = ServerList::choose(*answer.reply, LastServerStore::read());
    if (choice.last) selectServerDict_ = choice.last;
    reloadControls(answer.reply);
}

void ServerChooser::reloadControls(engine::Dictionary* data) {
    PanelPage::reloadControls(data);
    const engine::ControlHandler onTap(this, &ServerChooser::OpenLoginPanel);
    if (allServers_)
        ServerButtons::fill(*allServers_, data ? data->array("allserver") : nullptr, onTap);
    if (lastServers_)
        ServerButtons::fill(*lastServers_, data ? data->array("lastList") : nullptr, onTap);
}

void ServerChooser::OpenLoginPanel(engine::Control* sender) {
    if (auto* config = dynamic_cast<ui::ControlConfigure*>(sender);
        config && config->getDictValue())
        selectServerDict_ = config->getDictValue();
    if (!selectServerDict_) return redToast("未选择服务器");
    const auto& entry = *selectServerDict_;
    const auto address =
        parseServerAddress(entry.text("url"), entry.text("port"), HostRule::schemeOptional);
    if (!address) return redToast("刷新服务器页面失败,请检查网络是否连接");
    auto* platform = PlatformManager::sharedInstance();
    platform->setServerId(entry.text("id"));
    platform->setWebURL(address->host);
    auto* connector = AcModuleManager::InstancePtr()->GetConnector();
    connector->SetHost(address->host);
    connector->SetPort(address->port);
    close(true);
}

void ServerChooser::OpenChooserPage(engine::Control*) {
    ui::Panel::create(ServerChooserPage::kLayout)->show();
    close(true);
}

}  // namespace game
