/*
 * The chosen level lives both in level_ and, as text, in the root dictionary the list request
 * reads. Choosing a button stores the level first and then loads again; the reply is shown without
 * becoming the page's lasting root.
 */
#include "game/compete/arena/ArenaRankPanel.h"

#include <string>

#include "network/ConnectorProxy.h"
#include "ui/page/Panel.h"

namespace game {

ArenaRankPanel::~ArenaRankPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

bool ArenaRankPanel::init() {
    if (!PanelPage::init()) return false;
    setLevel(1);
    return true;
}

void ArenaRankPanel::setLevel(int level) {
    level_ = level;
    if (!getRootDict()) setRootDict(engine::Dictionary::create());
    getRootDict()->setText("level", std::to_string(level));
}

void ArenaRankPanel::segmentedButtonAction(engine::Control* sender) {
    // The reference keeps the button alive through the base call, because its tag is read
    // afterwards.
    const engine::Ref<engine::Control> keep(sender);
    PanelPage::segmentedButtonAction(sender);
    if (!sender) return;
    // Tag 0 gives level 1. The level must be stored before the load, or the request would carry
    // the previous one.
    setLevel(sender->tag() + 1);
    loadPageData();
}

void ArenaRankPanel::onSucceed(int, engine::Dictionary* reply) {
    if (!reply) return;
    // The old root is held across the reload and put back, so the next request still finds
    // "level".
    const engine::Ref<engine::Dictionary> root(getRootDict());
    PanelPage::reloadControls(reply);
    setRootDict(root);
}

}  // namespace game
