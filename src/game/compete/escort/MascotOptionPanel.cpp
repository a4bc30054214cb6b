/*
 * Runs the escort's menu, which swaps with the rules on the same page by switching the visibility
 * of tagged children. Opening the map replaces the page altogether.
 */
#include "game/compete/escort/MascotOptionPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/compete/escort/MascotMainPanel.h"
#include "game/shell/ScreenOpener.h"
#include "ui/page/Panel.h"

namespace game {

const engine::SelectorTable<MascotOptionPanel> MascotOptionPanel::selectors{
    {"onOpenMainPanel", &MascotOptionPanel::onOpenMainPanel},
    {"onDetail", &MascotOptionPanel::onDetail},
    {"onBack", &MascotOptionPanel::onBack},
};

void MascotOptionPanel::show(int tag, bool visible) {
    if (engine::Node* child = getChildByTag(tag)) child->setVisible(visible);
}

// The menu closes without its animation: the map takes its place at once.
void MascotOptionPanel::onOpenMainPanel(engine::Control*) {
    // Opening another screen may release this one, and close still has to run on it afterwards.
    const engine::Ref<MascotOptionPanel> keep(this);
    openScreen(MascotMainPanel::kLayout);
    close(false);
}

void MascotOptionPanel::onDetail(engine::Control* sender) {
    // The loop below covers children 1 to 6, so the rules button, 7, goes out of sight as the
    // sender.
    if (sender) sender->setVisible(false);
    for (int tag = 1; tag <= kMenuItems; ++tag) show(tag, false);
    for (const int tag : {kRules, kMoreRules, kBackButton}) show(tag, true);
}

// The reverse of onDetail: the loop runs to 7 and brings the rules button back, while the back
// button, 8, hides as the sender.
void MascotOptionPanel::onBack(engine::Control* sender) {
    if (sender) sender->setVisible(false);
    for (int tag = 1; tag <= kRulesButton; ++tag) show(tag, true);
    for (const int tag : {kRules, kMoreRules}) show(tag, false);
}

}  // namespace game
