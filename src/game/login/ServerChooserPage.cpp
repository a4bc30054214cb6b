/*
 * Handles the server list's answer and the choice of a server, and keeps the pre-login page, the
 * stored entry, the platform and the game connection in step. recvServerList passes on the version
 * verdict and gives the list to refreshList, which lets ServerList choose with the stored entry at
 * hand. A picked server and a tapped one both end in applySelectedServer. The two background
 * helpers at the top also serve other login pages.
 */
#include "game/login/ServerChooserPage.h"

#include <algorithm>

#include "engine/layout/SelectorTable.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/login/LastServerStore.h"
#include "game/login/PreLoginPanel.h"
#include "game/login/ServerAddress.h"
#include "game/login/ServerList.h"
#include "game/shell/PlatformManager.h"
#include "network/AcModuleManager.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/Panel.h"
#include "ui/page/SoonMessage.h"

namespace game {

namespace {

AcConnector& connector() {
    return *AcModuleManager::InstancePtr()->GetConnector();
}

}  // namespace

void coverScreen(engine::Node& picture, const engine::Node* holder) {
    // The design is fitted into the surface, so a wider or taller screen shows more points
    // than the design's on one side.
    const auto& director = engine::Director::instance();
    const auto surface = director.surfaceSize();
    // A content scale of 0 or less cannot be divided by; pixels then count as points.
    const float perPoint = director.contentScale() > 0 ? director.contentScale() : 1;
    const auto design = director.winSize();
    const float width = std::max(design.width, surface.width / perPoint);
    const float height = std::max(design.height, surface.height / perPoint);
    const auto size = picture.contentSize();
    // A picture without a size keeps its scale, since the factor below divides by both sides.
    if (size.width <= 0 || size.height <= 0) return;
    // The larger ratio covers both directions and lets the picture overhang in one: 1000 by 500 on
    // an area of 1200 by 800 gives max(1.2, 1.6) = 1.6, so it is drawn 1600 by 800.
    float factor = std::max(width / size.width, height / size.height);
    // The holder's scale acts on the picture as well, so it is divided out: 1.6 in a holder scaled
    // to 0.8 becomes 2.
    if (holder && holder->scale() > 0) factor /= holder->scale();
    picture.setScale(factor);
}

void addCoveringBackground(ui::PanelPage& page, const char* picture, int tag) {
    auto* panel = page.parent();
    auto sprite = engine::Sprite::create(picture);
    // The sprite becomes a child of the panel, not of the page, so a page that has no parent yet
    // gets no background.
    if (panel == nullptr || !sprite) return;
    coverScreen(*sprite, panel);
    sprite->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
    panel->addChild(sprite, 0, tag);
}

bool ServerChooserPage::init() {
    if (!ServerListPage::init()) return false;
    // A new chooser empties the connection's address, so no earlier server stays set until
    // applySelectedServer has accepted one.
    connector().SetHost({});
    connector().SetPort(0);
    return true;
}

void ServerChooserPage::setupOtherSettings() {
    ServerListPage::setupOtherSettings();
    addCoveringBackground(*this, kBackground, 0);
}

const engine::SelectorTable<ServerChooserPage> ServerChooserPage::selectors{
    {"OpenLoginPanel", &ServerChooserPage::OpenLoginPanel},
    {"OpenServerChooser", &ServerChooserPage::OpenServerChooser},
    {"SelectServer", &ServerChooserPage::SelectServer},
};

void ServerChooserPage::recvServerList(const engine::HttpResponse& response) {
    auto answer = ServerList::read(response);
    if (!answer.reply) {
        showFailure(answer.failure);
        // An empty list goes the same way as a real one, so serversDict_ no longer holds an
        // earlier answer.
        return refreshList(engine::Dictionary::create());
    }
    auto* preLogin = PreLoginPanel::curPreLoginPanel();
    const int verdict = answer.reply->intValue("match");
    // Only a verdict other than up to date is passed on; the list is refreshed in either case,
    // even when an upgrade is required.
    if (verdict != kVersionUpToDate && preLogin)
        preLogin->setVersionCheckResult(verdict, answer.reply->text("url"));
    refreshList(answer.reply);
}

void ServerChooserPage::refreshList(engine::Dictionary* reply) {
    if (reply == nullptr) return;
    serversDict_ = reply;
    const auto stored = LastServerStore::read();
    auto choice = ServerList::choose(*reply, stored);
    // Without a last server the selection made earlier stays.
    if (choice.last) selectServerDict_ = choice.last;
    auto* preLogin = PreLoginPanel::curPreLoginPanel();
    if (choice.pick) {
        if (preLogin && !choice.pick->text("name").empty())
            preLogin->showServerName(choice.pick->text("name"));
        applySelectedServer();
    } else if (preLogin) {
        preLogin->showServerName({});
    }
    reloadControls(reply);
}

void ServerChooserPage::SelectServer(engine::Control* sender) {
    auto* config = dynamic_cast<ui::ControlConfigure*>(sender);
    // A sender that carries no entry changes neither the selection nor the connection.
    if (config == nullptr || config->getDictValue() == nullptr) return;
    selectServerDict_ = config->getDictValue();
    applySelectedServer();
}

void ServerChooserPage::OpenServerChooser(engine::Control*) {
    hideWindow();
}

// Hides the panel without closing it, so PreLoginPanel can show it again and still read the choice
// from its page.
void ServerChooserPage::hideWindow() {
    if (auto* panel = parent()) panel->setVisible(false);
}

void ServerChooserPage::applySelectedServer() {
    if (!selectServerDict_) return showFailure("未选中服务器");
    const auto& entry = *selectServerDict_;
    auto* preLogin = PreLoginPanel::curPreLoginPanel();
    if (preLogin && !entry.text("name").empty()) preLogin->showServerName(entry.text("name"));
    // The entry is checked before it replaces the stored one, so a broken entry never
    // costs the player the last good server.
    const auto address = parseServerAddress(entry.text("url"), entry.text("port"));
    // The entry is written only once its address has been accepted. A failed write also ends here,
    // before connector and platform are changed, and the window stays as it is.
    if (!address || !LastServerStore::write(entry)) return showFailure("操作失败");
    connector().SetHost(address->host);
    connector().SetPort(address->port);
    hideWindow();
    auto* platform = PlatformManager::sharedInstance();
    platform->setServerId(entry.text("id"));
    platform->setWebURL(address->host);
}

}  // namespace game
