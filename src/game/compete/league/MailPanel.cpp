#include "game/compete/league/MailPanel.h"

#include "network/ConnectorProxy.h"
#include "protocol/ids/guild.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Ref;

engine::Ref<MailPanel> MailPanel::create() {
    auto page = Ref<MailPanel>::adopt(new MailPanel);
    return page->init() ? page : nullptr;
}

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
