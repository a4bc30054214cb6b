#include "game/compete/caddy/MasterPanel.h"

#include "game/compete/caddy/CaddyTabPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/arena.h"
#include "ui/page/Panel.h"

namespace game {

MasterPanel::~MasterPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

// The layout's own data command is not used.
void MasterPanel::loadPageData() {
    sendRequest({msg::ArenaShowMaster});
    sendRequest({msg::ArenaShowMyInfo});
    sendRequest({msg::ArenaGetReport});
}

void MasterPanel::onSucceed(int tag, engine::Dictionary* reply) {
    if (tag == msg::ArenaShowMyInfo) return takeMyInfo(reply);
    if (tag == msg::ArenaFreedom) {
        storeCaddyState(CaddyTabPanel::kFree);
        return reopenCaddyWindow();
    }
    sendRequest({msg::ArenaShowMyInfo});
    PanelPage::onSucceed(tag, reply);
}

// The state is stored before the window is rebuilt: the new window reads it, and would
// otherwise come back to this tab and rebuild itself again without end.
void MasterPanel::takeMyInfo(engine::Dictionary* reply) {
    if (reply && reply->intValue("enslavedState") == CaddyTabPanel::kFree) {
        storeCaddyState(CaddyTabPanel::kFree);
        return reopenCaddyWindow();
    }
    // The manager's own name, level and strength must not cover his master's of the same
    // names. The reply reaches other listeners too: the page changes its own copy.
    engine::Ref<engine::Dictionary> mine = reply ? reply->shallowCopy() : nullptr;
    if (mine)
        for (const char* key : {"managerName", "comprehensive", "level"}) mine->remove(key);
    PanelPage::onSucceed(msg::ArenaShowMyInfo, mine.get());
}

// The page's window goes; the page itself lives to the end of the reply that got here.
void MasterPanel::reopenCaddyWindow() {
    const engine::Ref<MasterPanel> keep(this);
    const engine::Ref<ui::Panel> old(dynamic_cast<ui::Panel*>(parent()));
    if (engine::Ref<CaddyTabPanel> window = CaddyTabPanel::create()) window->show();
    if (old) old->close(false);
}

}  // namespace game
