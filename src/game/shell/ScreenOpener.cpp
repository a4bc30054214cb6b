/*
 * Opens windows by layout name through a process-wide table of tab window makers. openScreen looks
 * in the table first and builds a plain framed panel for a name it does not find there;
 * openScreenWithRoot goes straight to the framed panel. A maker therefore has to be registered
 * before its layout is first asked for, or the layout opens as a framed window.
 */
#include "game/shell/ScreenOpener.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "ui/page/PanelPage.h"

namespace game {

namespace {

// The transparent std::less<> lets find() take a string_view without building a string.
std::map<std::string, TabWindowMaker, std::less<>>& tabWindows() {
    static std::map<std::string, TabWindowMaker, std::less<>> makers;
    return makers;
}

ui::Panel* openTabWindow(const TabWindowMaker& make, std::string_view layout, int tab) {
    engine::Ref<ui::TabPanel> window = make();
    if (!window) return nullptr;
    // A missing tab is merely logged: the window is already shown and stays on its first tab.
    window->show();
    // The first tab is chosen as the window is made.
    if (tab != 0 && !window->selectTab(tab))
        engine::log("screen \"%.*s\" has no tab %d", static_cast<int>(layout.size()), layout.data(),
                    tab);
    return window.get();
}

}  // namespace

void registerTabWindow(std::string_view layout, TabWindowMaker make) {
    if (make)
        tabWindows()[std::string(layout)] = std::move(make);
    else if (auto found = tabWindows().find(layout); found != tabWindows().end())
        tabWindows().erase(found);
}

ui::Panel* openScreen(std::string_view layout, int tab) {
    if (auto found = tabWindows().find(layout); found != tabWindows().end())
        return openTabWindow(found->second, layout, tab);
    auto window = ui::Panel::create(layout);
    if (!window) return nullptr;
    window->show();
    return window.get();
}

ui::Panel* openScreenWithRoot(std::string_view layout, engine::Ref<engine::Dictionary> root) {
    auto window = ui::Panel::create(layout);
    // A panel without a page has nowhere to put the root, so it is dropped before being shown.
    if (!window || !window->getPage()) return nullptr;
    window->getPage()->setRootDict(std::move(root));
    window->show();
    return window.get();
}

}  // namespace game
