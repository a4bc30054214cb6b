/*
 * Connects the page's two button frames with the server-list request. The layout's named nodes are
 * bound to the frames, a request goes out, and its response reaches the derived page through
 * recvServerList. A later reload with the reply's data refills both frames, and a tap on a button
 * comes back through tapped to the derived page's serverTapped.
 */
#include "game/login/ServerListPage.h"

#include "engine/layout/MemberTable.h"
#include "game/login/ServerButtons.h"
#include "game/login/ServerList.h"
#include "ui/page/SoonMessage.h"

namespace game {

bool ServerListPage::init() {
    if (!PanelPage::init()) return false;
    showsWindow_ = false;
    return true;
}

engine::MemberResult ServerListPage::assignMemberVariable(engine::Object* target,
                                                          std::string_view name,
                                                          engine::Node* node) {
    static const engine::MemberTable<ServerListPage> members{
        {"allServers", &ServerListPage::allServers_},
        {"lastServers", &ServerListPage::lastServers_},
    };
    return members.assign(this, target, name, node);
}

void ServerListPage::reloadControls(engine::Dictionary* data) {
    PanelPage::reloadControls(data);
    const engine::ControlHandler onTap(this, &ServerListPage::tapped);
    // Null data gives both frames a null list instead of being dereferenced.
    const auto list = [&](const char* key) { return data ? data->array(key) : nullptr; };
    if (allServers_) ServerButtons::fill(*allServers_, list("allserver"), onTap);
    if (lastServers_) ServerButtons::fill(*lastServers_, list("lastList"), onTap);
}

void ServerListPage::requestServerList(bool withVersion) {
    // The callback holds this reference, so the page still exists when the answer arrives, even if
    // it was closed meanwhile.
    engine::Ref<ServerListPage> keep(this);
    engine::HttpClient::shared().send(
        ServerList::request(withVersion),
        [keep](const engine::HttpResponse& response) { keep->recvServerList(response); });
}

void ServerListPage::showFailure(std::string_view text) {
    ui::SoonMessage::create()->Show(text, ui::SoonMessage::GetColor("red"), 0);
}

}  // namespace game
