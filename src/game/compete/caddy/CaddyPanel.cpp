/*
 * Loading the page sends two requests beside the base's own, and a successful interaction or
 * release runs that whole load again before the base handles the reply.
 */
#include "game/compete/caddy/CaddyPanel.h"

#include "network/ConnectorProxy.h"
#include "protocol/ids/arena.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace game {

CaddyPanel::~CaddyPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

std::function<void()> CaddyPanel::effectOutside(int command) {
    // The refresh is returned as a function, not run here; other commands give an empty function,
    // which must be tested before it is called.
    return command == msg::ArenaInteract ? ui::refreshingHubTopBar() : std::function<void()>();
}

void CaddyPanel::loadPageData() {
    PanelPage::loadPageData();
    sendRequest({msg::ArenaGetLantern});
    sendRequest({msg::ArenaGetReport});
}

void CaddyPanel::onSucceed(int tag, engine::Dictionary* reply) {
    if (tag == msg::ArenaInteract || tag == msg::ArenaFree) loadPageData();
    PanelPage::onSucceed(tag, reply);
}

}  // namespace game
