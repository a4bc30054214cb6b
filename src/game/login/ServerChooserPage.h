// The server window of the pre-login screen: it asks the server-list service for the
// servers and the version verdict, shows the last-used and recommended servers and all the
// others, applies the last-used one by itself, and on a tap applies the chosen server: the
// game connection's host and port, the stored last server and the platform's server id and
// host.
#pragma once

#include "game/login/ServerListPage.h"
#include "ui/page/PageOf.h"

namespace game {

class ServerChooserPage : public ui::PageOf<ServerChooserPage, ServerListPage> {
  public:
    static constexpr const char* kLayout = "choose_serve";
    static constexpr const char* kBackground = "denglu/dl_bg_sever1.jpg";

    bool init() override;
    void setupOtherSettings() override;
    void loadPageData() override { GetServerList(); }
    static const engine::SelectorTable<ServerChooserPage> selectors;

    engine::Dictionary* getServersDict() const { return serversDict_; }
    engine::Dictionary* getSelectServerDict() const { return selectServerDict_; }

    void recvServerList(const engine::HttpResponse& response) override;

  protected:
    void serverTapped(engine::Control* button) override { SelectServer(button); }

  private:
    void GetServerList() { requestServerList(true); }
    void refreshList(engine::Dictionary* reply);
    void SelectServer(engine::Control* sender);
    void OpenServerChooser(engine::Control*);
    void OpenLoginPanel(engine::Control*) { applySelectedServer(); }
    void applySelectedServer();
    void hideWindow();

    engine::Ref<engine::Dictionary> serversDict_, selectServerDict_;
};

using ServerChooserPageLoader = ui::PageLoaderFor<ServerChooserPage>;

// Scales the picture to cover the whole screen, inside a holder of that scale.
void coverScreen(engine::Node& picture, const engine::Node* holder);
// Puts the window's backdrop under the page, covering the whole screen.
void addCoveringBackground(ui::PanelPage& page, const char* picture, int tag);

}  // namespace game
