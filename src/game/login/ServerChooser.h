// The simpler server window: it asks for the list without the version, shows the servers
// and, on a tap of a server, hands the chosen server to the platform and the game
// connection and closes. It makes no choice by itself and leaves the connection alone
// until one is made.
#pragma once

#include "game/login/ServerListPage.h"
#include "ui/page/PageOf.h"

namespace game {

class ServerChooser : public ui::PageOf<ServerChooser, ServerListPage> {
  public:
    static constexpr const char* kLayout = "choose_serve2";
    static constexpr const char* kBackground = "denglu/dl_bg_sever2.jpg";

    void setupOtherSettings() override;
    void loadPageData() override { requestServerList(false); }
    static const engine::SelectorTable<ServerChooser> selectors;

    void recvServerList(const engine::HttpResponse& response) override;
    engine::Dictionary* getSelectServerDict() const { return selectServerDict_; }

  protected:
    void serverTapped(engine::Control* button) override { OpenLoginPanel(button); }

  private:
    void OpenLoginPanel(engine::Control* sender);
    void OpenChooserPage(engine::Control*);

    engine::Ref<engine::Dictionary> selectServerDict_;
};

using ServerChooserLoader = ui::PageLoaderFor<ServerChooser>;

}  // namespace game
