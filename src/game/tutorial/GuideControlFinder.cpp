// How the tutorial finds the control a step names: "window.control" or
// "window.sub-page.control", looked up in the first open window of that name.
#include <vector>

#include "game/tutorial/GuideManager.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridControl.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SubPage.h"
#include "ui/page/TabItem.h"
#include "ui/page/TabPanel.h"

namespace game {

namespace {

// The parts are views into the caller's text and must not outlive it. An empty path gives one
// empty part, so the result is never empty.
std::vector<std::string_view> partsOf(std::string_view path) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = path.find('.', start);
        // After the last dot the count is npos minus start, still far more than what is left, and
        // substr cuts it at the end: "a.b" gives "a", then "b" from start 2.
        parts.push_back(path.substr(start, dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

bool isNamed(engine::Node& node, std::string_view name) {
    const auto* config = ui::configureOf(&node);
    return config && config->getName() == name;
}

// Among the node's children, the last or the first that the layout gave that name.
engine::Node* childNamed(const engine::Node& node, std::string_view name, bool last) {
    engine::Node* found = nullptr;
    for (const auto& child : node.children()) {
        if (!isNamed(*child, name)) continue;
        found = child.get();
        if (!last) break;
    }
    return found;
}

// The caller must pass two or three parts, as findInPanels checks; parts[1] is read unchecked.
engine::Node* inPage(ui::PanelPage* page, const std::vector<std::string_view>& parts) {
    if (!page) return nullptr;
    engine::Node* named = page->getControlByName(parts[1]);
    // The page's own lookup goes first; its direct children are searched only when that finds
    // nothing, and the last one of that name is taken.
    if (parts.size() == 2) return named ? named : childNamed(*page, parts[1], true);
    // With three parts the middle one must name a SubPage; the cast gives null for an unknown name
    // as well as for another kind of control.
    auto* block = dynamic_cast<ui::SubPage*>(named);
    return block ? childNamed(*block, parts[2], false) : nullptr;
}

// The tab of that caption: the window's child tagged 9 minus the tab's position.
engine::Node* tabButton(ui::Panel& window, std::string_view caption) {
    auto* tabs = dynamic_cast<ui::TabPanel*>(&window);
    engine::Array* items = tabs ? tabs->getTabItems() : nullptr;
    if (!items) return nullptr;
    // The first tab with the caption decides: the third one has i = 2, so the child tagged 9 - 2 =
    // 7 is returned.
    for (std::size_t i = 0; i < items->count(); ++i)
        if (auto* item = items->at<ui::TabItem>(i); item && item->getTitle() == caption)
            return window.getChildByTag(ui::TabPanel::kFirstTabTag - static_cast<int>(i));
    return nullptr;
}

// Only lists and grids have cells to pick; another control comes back as it is, whatever the
// index. A list without its table view gives null.
engine::Node* cellOf(engine::Node* control, int index) {
    if (auto* list = dynamic_cast<ui::ListContainer*>(control))
        return list->getTableView() ? list->getTableView()->cellAtIndex(index) : nullptr;
    if (auto* grid = dynamic_cast<ui::GridControl*>(control)) return grid->cellAtIndex(index);
    return control;
}

}  // namespace

engine::Node* GuideManager::findControl(std::string_view path, int index) const {
    // The court's path is compared whole before it is split, because its button is sought under
    // the root layer and not in the list of open windows.
    engine::Node* found = path == kCourtClosePath ? courtCloseButton() : findInPanels(path);
    return found && index >= 0 ? cellOf(found, index) : found;
}

engine::Node* GuideManager::findInPanels(std::string_view path) const {
    const std::vector<std::string_view> parts = partsOf(path);
    if (parts.size() < 2 || parts.size() > 3) return nullptr;
    ui::Panel* window = openPanel(parts[0]);
    if (!window) return nullptr;
    // "close" is reserved as a second part: it stands for the window's own close button, and the
    // page is not searched for a control of that name.
    if (parts.size() == 2 && parts[1] == "close") return window->getCloseButton();
    if (engine::Node* found = inPage(window->getPage(), parts)) return found;
    // Captions come last, so a page control named like a tab wins over the tab.
    return tabButton(*window, parts[1]);
}

// The court is the root layer's child that holds the court's close button.
engine::Node* GuideManager::courtCloseButton() const {
    engine::Node* root = ui::ScreenHost::current().rootLayer();
    if (!root) return nullptr;
    for (const auto& child : root->children())
        if (engine::Node* close = child->getChildByTag(kCourtCloseTag)) return close;
    return nullptr;
}

}  // namespace game
