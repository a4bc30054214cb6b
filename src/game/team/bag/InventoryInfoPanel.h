// The bag: a tab window over the manager's items, with the bag itself and the star card
// merge. The window holds the item list (1025) as its root and feeds each tab's page from
// it; every later list, asked for after an item was used, sold or merged, replaces the root
// and feeds the tab shown again. One bag window at a time is the current one, which the
// item pages use to reload it.
#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "network/ProtocolCallback.h"
#include "ui/page/RequestsInFlight.h"
#include "ui/page/TabPanel.h"

namespace game {

class InventoryInfoPanel : public ui::TabPanel, public ProtocolCallback, public ui::RequestOwner {
  public:
    // The layouts of the two tabs; the first names the window for the hub and the shell.
    static constexpr std::string_view kBagLayout = "inventory";
    static constexpr std::string_view kMergeLayout = "inventory_hecheng";
    // The button of the merge tab (the second tab).
    static constexpr int kMergeTabButton = kFirstTabTag - 1;
    // The bag page's item grid, and its touch priority below the page's buttons.
    static constexpr int kItemGridTag = 1001, kItemGridTouchPriority = 1;
    // The tutorial's block on the bag page, and its button that opens the first item.
    static constexpr const char* kGuideBlock = "sub";
    static constexpr int kGuideButtonTag = 11;
    // The starter pack, always shown first.
    static constexpr int kStarterPackItem = 30000000;

    static engine::Ref<InventoryInfoPanel> create();
    // The bag window open now, or null.
    static InventoryInfoPanel* curInventoryInfoPanel();

    using TabPanel::init;
    bool init() override;
    // Asks the server for the item list again; its answer reloads the tab shown.
    void refreshItems();
    // As a tap on the merge tab's button.
    void openMergeTab();

    int Callback(int tag, engine::Dictionary* reply, int result) override;
    ui::RequestsInFlight& requestsInFlight() override { return requests_; }

    engine::Dictionary* getRootDict() const { return rootDict_; }
    void setRootDict(engine::Dictionary* dict) { rootDict_ = dict; }

  protected:
    InventoryInfoPanel();
    ~InventoryInfoPanel() override;
    void loadDataForPage(ui::PanelPage* page) override;

  private:
    void showGuideBlock(ui::PanelPage& page);

    ui::RequestsInFlight requests_{*this};
    engine::Ref<engine::Dictionary> rootDict_;
};

}  // namespace game
