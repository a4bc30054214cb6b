#include "game/social/friends/FriendsTabPanel.h"

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PanelPage.h"
#include "ui/page/TabItem.h"

namespace game {

namespace {

struct Tab {
    const char* title;
    const char* layout;
};
constexpr Tab kTabs[] = {
    {"好友", "friend_main"}, {"黑名单", "friend_main"}, {"组队", "friend_team"}};

}  // namespace

engine::Ref<FriendsTabPanel> FriendsTabPanel::create() {
    auto window = engine::Ref<FriendsTabPanel>::adopt(new FriendsTabPanel());
    return window->init() ? window : nullptr;
}

bool FriendsTabPanel::init() {
    auto tabs = engine::Array::create();
    for (const Tab& tab : kTabs) tabs->add(ui::TabItem::create(tab.title, tab.layout));
    if (!TabPanel::init(tabs, kWidth, kHeight)) return false;
    setTitle("好 友");
    return true;
}

// The two lists are one page: the tab says which list it asks for and shows.
void FriendsTabPanel::loadDataForPage(ui::PanelPage* page) {
    const int tab = getNumCurTab();
    if (page && (tab == kFriendsTab || tab == kBlacklistTab)) {
        auto type = engine::Dictionary::create();
        type->setText("type", tab == kFriendsTab ? "0" : "1");
        page->setOtherParameters(type);
        page->setRootDict(type);
    }
    TabPanel::loadDataForPage(page);
}

}  // namespace game
