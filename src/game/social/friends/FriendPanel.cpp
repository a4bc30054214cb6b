/*
 * Words the delete question from the row behind the pressed button, then hands the button on to
 * the usual control action. Once an alert has finished, the list is loaded again.
 */
#include "game/social/friends/FriendPanel.h"

#include <string>

#include "engine/layout/SelectorTable.h"
#include "game/social/friends/FriendText.h"
#include "ui/config/ControlConfigure.h"

namespace game {

namespace {

constexpr const char* kBlacklisted = "1";

std::string question(const engine::Dictionary& row) {
    const std::string name = friends::escaped(row.text("friendName"));
    if (row.text("type") == kBlacklisted) return "确定要将" + name + "移出黑名单吗？";
    return "确定要删除好友" + name + "吗？";
}

}  // namespace

void FriendPanel::alertPanelDidFinishAndClose(engine::Object* sender) {
    PanelPage::alertPanelDidFinishAndClose(sender);
    loadPageData();
}

void FriendPanel::askToDelete(engine::Control* sender) {
    auto* config = ui::configureOf(sender);
    const engine::Dictionary* row = config ? config->getDictValue() : nullptr;
    // Without row data there is no friend to name, so nothing is asked or sent.
    if (!row) return;
    // Set before controlAction runs, so the button already carries this row's question.
    config->setAlertText(question(*row));
    controlAction(sender);
}

const engine::SelectorTable<FriendPanel> FriendPanel::selectors{
    {"askToDelete", &FriendPanel::askToDelete},
};

}  // namespace game
