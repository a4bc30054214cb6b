/*
 * Passes the player's confirmation on as a robbery request and closes without waiting for the
 * answer.
 */
#include "game/compete/escort/MascotRobPanel.h"

#include "engine/layout/SelectorTable.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/mascot_escort.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Dictionary;

const engine::SelectorTable<MascotRobPanel> MascotRobPanel::selectors{
    {"onRob", &MascotRobPanel::onRob},
};

// Sent without a listener: the escort map hears the robbery's answer and its report.
void MascotRobPanel::onRob(engine::Control*) {
    const Dictionary* root = getRootDict();
    // Without a root there is no balloon to name, so nothing is sent and the page stays open.
    // Otherwise the root's "managerId" object travels unparsed under the key "grabId".
    if (!root) return;
    auto fields = Dictionary::create();
    fields->set("grabId", root->object("managerId"));
    ConnectorProxy::Instance()->SendCommand(nullptr, msg::Rob, fields, msg::Rob);
    close(false);
}

int MascotRobPanel::Callback(int tag, Dictionary*, int result) {
    if (result != 0)
        onFailed(tag, result);
    else if (tag == msg::Rob)
        close(false);
    return 0;
}

}  // namespace game
