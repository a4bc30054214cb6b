/*
 * Creates both hosts on the first call, as statics, since the framework and the connector are
 * given bare pointers to them.
 */
#include "game/shell/ShellHosts.h"

#include "game/shell/ShellProxyHost.h"
#include "game/shell/ShellScreenHost.h"
#include "network/ConnectorProxy.h"

namespace game {

void installShellHosts() {
    static ShellScreenHost screenHost;
    static ShellProxyHost proxyHost;
    ui::ScreenHost::install(&screenHost);
    ConnectorProxy::Instance()->SetHost(&proxyHost);
}

}  // namespace game
