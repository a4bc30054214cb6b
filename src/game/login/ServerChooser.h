// The simpler server window: it asks for the list without the version, shows the servers
// and, on a tap of a server, hands the chosen server to the platform and the game
// connection and closes. It makes no choice by itself and leaves the connection alone
// until one is made.
#pragma once

#include "engine/io/HttpClient.h"
#include "ui/page/PanelPage.h"

namespace game {

class ServerChooser : public ui::PanelPage {
  public:
    ServerChooser() = default;
    static constexpr const char* kLayout = "choose_serve2";
    static constexpr const char* kBackground = "denglu/dl_bg_sever2.jpg";

    bool init() override;
    void setupOtherSettings() override;
    void loadPageData() override;
    void reloadControls(engine::Dictionary* data) override;
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;
    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;

    void recvServerList(const engine::HttpResponse& response);
    engine::Dictionary* getSelectServerDict() const { return selectServerDict_; }

  private:
    void OpenLoginPanel(engine::Control* sender);
    void OpenChooserPage(engine::Control*);

    engine::Ref<engine::Dictionary> selectServerDict_;
    engine::Ref<engine::Node> allServers_, lastServers_;
};

}  // namespace game
