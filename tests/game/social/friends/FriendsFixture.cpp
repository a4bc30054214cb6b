/*
 * Finds the friends window, its page and its controls by searching the scene anew on each call,
 * and opens the window by tapping through the profile. The finders keep nothing between calls and
 * give null when nothing matches, so they can be polled while a window is still opening. Opening
 * counts the requests the server has had, taps, then waits first for the new request and after
 * that for the page's data.
 */
#include "FriendsFixture.h"

#include "engine/controls/Control.h"
#include "ui/config/ControlConfigure.h"
#include "ui/widgets/CcbButton.h"

namespace friends_test {

game::FriendsTabPanel* FriendsTest::friendsWindow() const {
    return dynamic_cast<game::FriendsTabPanel*>(findFirst(
        [](engine::Node* node) { return dynamic_cast<game::FriendsTabPanel*>(node) != nullptr; }));
}

ui::PanelPage* FriendsTest::tabPage() const {
    game::FriendsTabPanel* shown = friendsWindow();
    return shown ? shown->getPage() : nullptr;
}

bool FriendsTest::openFromProfile(std::string_view button, int command) {
    tap(hubButton("profile"));
    // Counted before the tap, so that asked + 1 is the request this tap causes and not an earlier
    // one of the same id.
    const std::size_t asked = server->count(static_cast<uint16_t>(command));
    if (!tapText(button)) return false;
    return arrived(command, asked + 1) && until([&] {
               return tabPage() && tabPage()->getRootDict() &&
                      tabPage()->getRootDict()->count() > 1;
           });
}

engine::Node* FriendsTest::buttonFor(std::string_view key, std::string_view value,
                                     std::string_view title) const {
    return findFirst([&](engine::Node* node) {
        const auto* config = ui::configureOf(node);
        const engine::Dictionary* data = config ? config->getDictValue() : nullptr;
        if (!data || data->text(key) != value || !onScreen(node)) return false;
        if (title.empty()) return dynamic_cast<engine::Control*>(node) != nullptr;
        auto* shown = dynamic_cast<ui::CcbButton*>(node);
        return shown && shown->titleForState(engine::ControlState::normal) == title;
    });
}

bool FriendsTest::onScreen(const engine::Node* node) const {
    for (const engine::Node* at = node; at; at = at->parent()) {
        if (!at->isVisible()) return false;
        // Only a parent chain that ends at the scene counts as shown; a detached node, or null,
        // falls through to false.
        if (at == scene.get()) return true;
    }
    return false;
}

ui::PanelPage* FriendsTest::openPage(std::string_view layout) const {
    auto* open = dynamic_cast<ui::Panel*>(findFirst([&](engine::Node* node) {
        auto* panel = dynamic_cast<ui::Panel*>(node);
        return panel && (panel->getPanelName() == layout || panel->layoutName() == layout);
    }));
    return open ? open->getPage() : nullptr;
}

bool FriendsTest::accept() {
    return tapText("确 定");
}

}  // namespace friends_test
