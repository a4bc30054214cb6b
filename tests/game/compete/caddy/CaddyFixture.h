// The caddy window at the hub: the compete fixture with the manager's caddy state, level and
// VIP level set as his information would carry them, and the way in through the mode picker.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/controls/Control.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/caddy/CaddyTabPanel.h"
#include "game/compete/picker/PickcardView.h"
#include "game/data/StaticGameData.h"
#include "support/SceneSearch.h"
#include "ui/page/SubPage.h"
#include "ui/page/TabItem.h"
#include "ui/page/TabPanel.h"

namespace compete_test {

// The shell's answer for the manager's information, which the request parameters read.
class CaddyHost : public ReportHost {
  public:
    const engine::Dictionary* managerInfo() override {
        return game::StaticGameData::sharedInstance()->getManagerInfo();
    }
};

class CaddyTest : public CompeteTest {
  protected:
    void SetUp() override {
        CompeteTest::SetUp();
        ui::ScreenHost::install(&caddyHost);
    }
    // A window by its page's layout, a detail window made in code included.
    ui::Panel* shownWindow(std::string_view layout) const {
        for (const auto& child : scene->children())
            if (auto* panel = dynamic_cast<ui::Panel*>(child.get());
                panel && (panel->getPanelName() == layout || panel->layoutName() == layout))
                return panel;
        return nullptr;
    }
    // The manager's information with these fields, as the server's data would give them.
    static void setManager(std::initializer_list<std::pair<const char*, const char*>> fields) {
        engine::Dictionary* manager = game::StaticGameData::sharedInstance()->getManagerInfo();
        for (const auto& [key, value] : fields) manager->setText(key, value);
    }
    static std::string manager(const char* key) {
        return game::StaticGameData::sharedInstance()->getManagerInfo()->text(key);
    }
    // The hub's arena button, then the picker's caddy card.
    game::CaddyTabPanel* openFromThePicker() {
        hub->onArena(nullptr);
        auto* picker = page("pickcard_common");
        if (!picker) return nullptr;
        tap(picker->getChildByTag(game::PickcardView::kCaddyButton));
        frames(3);
        return caddyWindow();
    }
    // The caddy window on the scene (the newest, while an old one is still closing).
    game::CaddyTabPanel* caddyWindow() const {
        game::CaddyTabPanel* found = nullptr;
        for (const auto& child : scene->children())
            if (auto* tabs = dynamic_cast<game::CaddyTabPanel*>(child.get())) found = tabs;
        return found;
    }
    // The caption of the window's tab at the index, or "" when there is none.
    static std::string tabTitle(ui::TabPanel* tabs, int index) {
        engine::Array* items = tabs ? tabs->getTabItems() : nullptr;
        auto* item = items && index < int(items->count())
                         ? items->at<ui::TabItem>(std::size_t(index))
                         : nullptr;
        return item ? item->getTitle() : "";
    }
    // The button with that title in the list row that shows the target's name.
    engine::Node* inRowOf(std::string_view target, std::string_view title) const {
        engine::Node* row = findFirst([&](engine::Node* node) {
            return dynamic_cast<ui::SubPage*>(node) && node->isVisible() &&
                   support::findFirst(
                       node, [&](engine::Node* n) { return support::showsText(n, target); });
        });
        return row ? support::findFirst(row,
                                        [&](engine::Node* node) {
                                            return support::showsText(node, title) &&
                                                   node->isVisible();
                                        })
                   : nullptr;
    }
    // The tab of the caddy window, chosen by a tap on its button.
    void chooseTab(int index) {
        ui::TabPanel* tabs = caddyWindow();
        ASSERT_TRUE(tabs);
        tap(tabs->getChildByTag(ui::TabPanel::kFirstTabTag - index));
        frames(3);
    }

    CaddyHost caddyHost;
};

}  // namespace compete_test
