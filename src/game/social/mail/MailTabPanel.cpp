/*
 * Builds the mail window's tabs over one shared layout and gives the list page the current tab's
 * index as its mail type.
 */
#include "game/social/mail/MailTabPanel.h"

#include <string>

#include "engine/core/Array.h"
#include "game/social/mail/MailPage.h"
#include "ui/page/TabItem.h"

namespace game {

namespace {

// The order carries meaning: the title at index 2 asks for mail type 2, so moving a title changes
// which mail it stands for.
constexpr const char* kTabTitles[MailTabPanel::kTabs] = {"全部", "系统", "私人", "游戏信息",
                                                         "发件箱"};

}  // namespace

engine::Ref<MailTabPanel> MailTabPanel::create() {
    auto window = engine::Ref<MailTabPanel>::adopt(new MailTabPanel());
    return window->init() ? window : nullptr;
}

bool MailTabPanel::init() {
    if (!TabPanel::init(ui::TabItem::list(kTabTitles, kLayout), kWidth, kHeight)) return false;
    setTitle("邮 件");
    return true;
}

void MailTabPanel::loadDataForPage(ui::PanelPage* page) {
    const int tab = getNumCurTab();
    // MailPage puts its type into every list request, so it is set before the base loads the page.
    if (auto* list = dynamic_cast<MailPage*>(page); list && tab >= 0 && tab < kTabs)
        list->setMailType(tab);
    TabPanel::loadDataForPage(page);
}

}  // namespace game
