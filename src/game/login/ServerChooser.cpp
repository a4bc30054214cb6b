/*
 * Lets the player choose a server and points the platform and the game connection at it.
 * recvServerList fills the page and may preset the selection from the stored server.
 * OpenLoginPanel, reached from a tapped server too, takes the sender's entry if it has one and
 * applies it once its address has been accepted.
 */
#include "game/login/ServerChooser.h"

#include "engine/layout/SelectorTable.h"
#include "game/login/LastServerStore.h"
#include "game/login/ServerAddress.h"
#include "game/login/ServerChooserPage.h"
#include "game/login/ServerList.h"
#include "game/shell/PlatformManager.h"
#include "network/AcModuleManager.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/Panel.h"

namespace game {

void ServerChooser::setupOtherSettings() {
    ServerListPage::setupOtherSettings();
    addCoveringBackground(*this, kBackground, 0);
}

const engine::SelectorTable<ServerChooser> ServerChooser::selectors{
    {"OpenLoginPanel", &ServerChooser::OpenLoginPanel},
    {"OpenChooserPage", &ServerChooser::OpenChooserPage},
};

void ServerChooser::recvServerList(const engine::HttpResponse& response) {
    auto answer = ServerList::read(response);
    if (!answer.reply) {
        showFailure(answer.failure);
        // After a failure an empty dictionary stands in, so that choose and reloadControls still
        // have one to work on.
        answer.reply = engine::Dictionary::create();
    }
    auto choice = ServerList::choose(*answer.reply, LastServerStore::read());
    if (choice.last) selectServerDict_ = choice.last;
    reloadControls(answer.reply);
}

void ServerChooser::OpenLoginPanel(engine::Control* sender) {
    // A sender without an entry keeps the selection made before.
    if (auto* config = dynamic_cast<ui::ControlConfigure*>(sender);
        config && config->getDictValue())
        selectServerDict_ = config->getDictValue();
    if (!selectServerDict_) return showFailure("未选择服务器");
    const auto& entry = *selectServerDict_;
    const auto address =
        parseServerAddress(entry.text("url"), entry.text("port"), HostRule::schemeOptional);
    // Neither platform nor connector has been touched yet, so a refused address leaves their
    // settings alone and the window open.
    if (!address) return showFailure("刷新服务器页面失败,请检查网络是否连接");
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
