// The bag against the practice server, on top of the hub's fixture: the shell's answers to
// the framework (so that a use has the bag ask for its list again), the item table, the bag
// opened from the hub's button, an item's use page from its cell, and the merge tab.
#pragma once

#include <string>
#include <string_view>

#include "game/hub/HubFixture.h"
#include "game/shell/ShellScreenHost.h"
#include "game/team/bag/InventoryInfoPanel.h"
#include "game/team/bag/InventoryStarPanel.h"
#include "game/team/bag/InventoryUsePanel.h"
#include "ui/page/Panel.h"

namespace bag_test {

class BagTest : public hub_test::HubTest {
  protected:
    void SetUp() override { startAt(960, 640); }
    void TearDown() override;
    void startAt(int width, int height);

    // The hub, then the bag from its button, with the items in.
    game::InventoryInfoPanel* openBag();
    game::InventoryInfoPanel* bag() const {
        return game::InventoryInfoPanel::curInventoryInfoPanel();
    }
    // The items the bag's grid shows, in order.
    const engine::Array* itemsShown() const;
    // How many of that item the bag shows; 0 when it shows none.
    long long countShown(std::string_view itemInfoId) const;
    // Taps the item's cell; the use page once it shows.
    game::InventoryUsePanel* tapItem(std::string_view itemInfoId);
    game::InventoryUsePanel* usePage() const;
    // Frames until the bag has asked for its list again after `lists` lists.
    bool bagReloaded(std::size_t lists);
    // Frames until the bag shows that many of the item.
    bool comesToShow(std::string_view itemInfoId, long long count);

    // The merge tab, from the bag's tab button.
    game::InventoryStarPanel* openMergeTab();
    game::InventoryStarPanel* mergePage() const;
    // Types into the count field and presses return, as the keyboard would.
    void typeCount(std::string_view text);
    std::string consumedShown() const;
    bool mergeEnabled() const;

    // The alert's accept button, once it shows.
    engine::Node* accept();
    // A shown label whose text holds the fragment.
    bool containsText(std::string_view fragment) const;

    game::ShellScreenHost shell;
};

}  // namespace bag_test
