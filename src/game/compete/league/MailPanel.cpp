/*
 * Closes the mail page once the answer to the mail command reports "isSend" 1; other replies, the
 * cost query's among them, go on to the inherited handling.
 */
#include "game/compete/league/MailPanel.h"

#include "network/ConnectorProxy.h"
#include "protocol/ids/guild.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Ref;

MailPanel::~MailPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

void MailPanel::onSucceed(int tag, engine::Dictionary* reply) {
    if (tag == msg::SendGroupMail && reply && reply->intValue("isSend") == 1) {
        const Ref<MailPanel> keep(this);
        return close(true);
    }
    PanelPage::onSucceed(tag, reply);
}

}  // namespace game
