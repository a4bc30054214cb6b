/*
 * Switches the lists between two teams by changing their data keys and reloading, and keeps them
 * aligned while one is scrolled. A button press arrives through the selector table at onOpponent,
 * which swaps the buttons and captions, sets the keys and reloads from the root dictionary. A
 * scroll arrives at listContainerDidScroll, which passes one axis of the offset on to the
 * neighbouring views.
 */
#include "game/match/result/ResultDetailPanel.h"

#include "engine/controls/ScrollView.h"
#include "engine/layout/SelectorTable.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/ListContainer.h"

namespace game {

namespace {

// The scrolling view of a list, or the header view itself.
engine::ScrollView* scrollerOf(engine::Node* node) {
    // A null node fails both casts, so the result is null and follow moves nothing.
    if (auto* list = dynamic_cast<ui::ListContainer*>(node)) return list->getTableView();
    return dynamic_cast<engine::ScrollView*>(node);
}

}  // namespace

void ResultDetailPanel::setupOtherSettings() {
    PanelPage::setupOtherSettings();
    if (auto* header = dynamic_cast<engine::Layer*>(getChildByTag(kHeader)))
        header->setTouchPriority(kHeaderTouchPriority);
}

void ResultDetailPanel::setVisibleTag(int tag, bool visible) {
    if (engine::Node* node = getChildByTag(tag)) node->setVisible(visible);
}

void ResultDetailPanel::showSide(const char* rowsKey, const char* totalsKey) {
    // Names and statistics read the same rows key, so that a name and its figures stay on the same
    // row.
    const std::pair<int, const char*> keys[] = {
        {kNames, rowsKey}, {kStatistics, rowsKey}, {kTotals, totalsKey}};
    for (const auto& [tag, key] : keys)
        if (auto* config = ui::configureOf(getChildByTag(tag))) config->setKey(key);
}

void ResultDetailPanel::onOpponent(engine::Control* sender) {
    if (!sender) return;
    sender->setVisible(false);
    if (sender->tag() == kOpponentButton) {
        showSide("opponentStats", "total2");
        setVisibleTag(kManagerButton, true);
        setVisibleTag(kOpponentCaption, true);
        setVisibleTag(kManagerCaption, false);
    } else if (sender->tag() == kManagerButton) {
        showSide("managerStats", "total1");
        setVisibleTag(kOpponentButton, true);
        setVisibleTag(kManagerCaption, true);
        setVisibleTag(kOpponentCaption, false);
    } else {
        return;
    }
    // Comes after the keys are set, so the reload reads the chosen team.
    reloadControls(getRootDict());
}

void ResultDetailPanel::follow(int tag, engine::Vec2 offset, bool sideways) {
    engine::ScrollView* view = scrollerOf(getChildByTag(tag));
    if (!view) return;
    // Only one axis is replaced. A table at (-40, -100) that follows a names offset of (0, -160)
    // ends at (-40, -160) and keeps its sideways position.
    engine::Vec2 own = view->contentOffset();
    (sideways ? own.x : own.y) = sideways ? offset.x : offset.y;
    view->setContentOffset(own, false);
}

void ResultDetailPanel::listContainerDidScroll(ui::ListContainer* list, engine::Vec2 offset) {
    if (!list || following_) return;
    following_ = true;
    if (list->tag() == kNames) follow(kStatistics, offset, false);
    if (list->tag() == kStatistics) {
        follow(kNames, offset, false);
        follow(kHeader, offset, true);
        follow(kTotals, offset, true);
    }
    if (list->tag() == kTotals) follow(kStatistics, offset, true);
    following_ = false;
}

const engine::SelectorTable<ResultDetailPanel> ResultDetailPanel::selectors{
    {"onOpponent", &ResultDetailPanel::onOpponent},
};

}  // namespace game
