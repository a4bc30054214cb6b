// The welfare window: a tab window with the daily login lottery, the growth gift packs and
// the gift-code exchange. It asks once for the login-gift state (8196) and hands that reply,
// as the root of every tab page, to whichever page is shown; a page shown before the reply
// loads nothing. A failed answer leaves the window empty and says nothing.
#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "network/ProtocolCallback.h"
#include "ui/page/RequestsInFlight.h"
#include "ui/page/TabPanel.h"

namespace game {

class WelfareTabPanel : public ui::TabPanel, public ProtocolCallback, public ui::RequestOwner {
  public:
    // The layouts of the three tabs; the first names the window for the shell's opener.
    static constexpr std::string_view kLotteryLayout = "welfare_main";
    static constexpr std::string_view kGrowthLayout = "welfare_levelup";
    static constexpr std::string_view kCodeLayout = "welfare_cdkey";

    static engine::Ref<WelfareTabPanel> create();

    using TabPanel::init;
    bool init() override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    ui::RequestsInFlight& requestsInFlight() override { return requests_; }

    // The login-gift state becomes the window's root and reaches the page shown.
    void reloadDataFromDict(engine::Dictionary* reply);

    engine::Dictionary* getRootDict() const { return rootDict_; }
    void setRootDict(engine::Ref<engine::Dictionary> root) { rootDict_ = std::move(root); }

  protected:
    WelfareTabPanel() = default;
    ~WelfareTabPanel() override;
    // Nothing until the root came; then the page reloads with it and loads its own data.
    void loadDataForPage(ui::PanelPage* page) override;

  private:
    ui::RequestsInFlight requests_{*this};
    engine::Ref<engine::Dictionary> rootDict_;
};

}  // namespace game
