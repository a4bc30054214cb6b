/*
 * Builds the friends window with its three tabs and, before the base loads a page, gives the
 * shared list page the type of list to ask for.
 */
#include "game/social/friends/FriendsTabPanel.h"

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PanelPage.h"
#include "ui/page/TabItem.h"

namespace game {

engine::Ref<FriendsTabPanel> FriendsTabPanel::create() {
    auto window = engine::Ref<FriendsTabPanel>::adopt(new FriendsTabPanel());
    // A failed init gives null, so a caller has to check the result.
    return window->init() ? window : nullptr;
}

bool FriendsTabPanel::init() {
    const engine::Ref<engine::Array> tabs = ui::TabItem::list(
        {{"好友", "friend_main"}, {"黑名单", "friend_main"}, {"组队", "friend_team"}});
    if (!TabPanel::init(tabs, kWidth, kHeight)) return false;
    setTitle("好 友");
    return true;
}

// The two lists are one page: the tab says which list it asks for and shows.
void FriendsTabPanel::loadDataForPage(ui::PanelPage* page) {
    const int tab = getNumCurTab();
    // Tab 0 gives type "0" and tab 1 gives "1"; the team tab goes straight to the base without a
    // type.
    if (page && (tab == kFriendsTab || tab == kBlacklistTab)) {
        auto type = engine::Dictionary::create();
        type->setText("type", tab == kFriendsTab ? "0" : "1");
        page->setOtherParameters(type);
        page->setRootDict(type);
    }
    TabPanel::loadDataForPage(page);
}

}  // namespace game
