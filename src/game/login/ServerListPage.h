// What the two server windows share: asking the server-list service, keeping the page
// alive until its answer, and the two frames of server buttons ("lastServers" for the
// last-used and recommended servers, "allServers" for every one) refilled with each reload.
#pragma once

#include <string_view>

#include "engine/io/HttpClient.h"
#include "ui/page/PanelPage.h"

namespace game {

class ServerListPage : public ui::PanelPage {
  public:
    bool init() override;
    void reloadControls(engine::Dictionary* data) override;
    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;

    // The service's answer, on the main thread.
    virtual void recvServerList(const engine::HttpResponse& response) = 0;

  protected:
    // With the version the answer carries the verdict too.
    void requestServerList(bool withVersion);
    // A server button was tapped; its data is the server's entry.
    virtual void serverTapped(engine::Control* button) = 0;
    static void showFailure(std::string_view text);

  private:
    void tapped(engine::Control* button) { serverTapped(button); }

    engine::Ref<engine::Node> allServers_, lastServers_;
};

}  // namespace game
