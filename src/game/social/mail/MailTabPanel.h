// The mail window: five tabs on the one list page "mail_main", the tab's index being the
// kind of mail the page asks for (all, system, private, game news, sent). The hub knows it
// by that layout.
#pragma once

#include "engine/core/Ref.h"
#include "ui/page/TabPanel.h"

namespace game {

class MailTabPanel : public ui::TabPanel {
  public:
    static constexpr std::string_view kLayout = "mail_main";
    static constexpr int kTabs = 5;

    static engine::Ref<MailTabPanel> create();
    using TabPanel::init;
    bool init() override;

  protected:
    MailTabPanel() = default;
    void loadDataForPage(ui::PanelPage* page) override;
};

}  // namespace game
