/*
 * Shows an excitation page on its own copy of the roster and folds server replies into that copy.
 * Counters and star information also go into ownFields_, which is merged over the next roster
 * handed in, so a fresh list does not wipe them. Choosing a row sets currentPlayer_, which the
 * upper-bounds view then reads.
 */
#include "game/team/players/ExcitingPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/data/PlayerDetail.h"
#include "game/hub/MainPanel.h"
#include "game/team/players/GrowthRules.h"
#include "game/team/players/TeamInfoPanel.h"
#include "protocol/ids/excite_ly.h"
#include "protocol/ids/players.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kDetailLayout = "team_detail";

}  // namespace

// The list the window hands over is the cache's: the page shows its own copy of it.
void ExcitingPanel::reloadControls(Dictionary* data) {
    // The page's own root is already a copy carrying these fields, so it passes straight through.
    if (!data || data == getRootDict()) return PanelPage::reloadControls(data);
    Ref<Dictionary> shown = rosterCopy(*data);
    ui::appendOrUpdateDict(shown, ownFields_);
    PanelPage::reloadControls(shown);
}

void ExcitingPanel::reloadRelatedControls(engine::Control* sender) {
    const ui::ControlConfigure* config = ui::configureOf(sender);
    // A sender without a configuration clears the choice, and showUpperBounds then does nothing.
    // The steps are written before the base reload, so the related controls find them in the
    // player.
    setCurrentPlayer(config ? config->getDictValue() : nullptr);
    if (currentPlayer_) writeExcitationSteps(*currentPlayer_, currentPlayer_->intValue("exciting"));
    PanelPage::reloadRelatedControls(sender);
}

void ExcitingPanel::onSucceed(int tag, Dictionary* reply) {
    if (reply && tag == msg::ExciteLyListPlayer) return onDayCounters(*reply);
    if (reply && tag == msg::ExciteLyExcite) return onExcited(*reply);
    if (reply && tag == msg::PlayerStarInfo) onStarInfo(*reply);
    PanelPage::onSucceed(tag, reply);
}

// The reply's own list of players is not shown: the club's list is.
void ExcitingPanel::onDayCounters(const Dictionary& reply) {
    // Stored first, so the counters are kept even when no root exists yet.
    copyDayCounters(*ownFields_, reply);
    if (Dictionary* root = getRootDict()) {
        copyDayCounters(*root, reply);
        PanelPage::reloadControls(root);
    }
}

void ExcitingPanel::onExcited(const Dictionary& reply) {
    copyDayCounters(*ownFields_, reply);
    if (Dictionary* root = getRootDict()) {
        // The result is not checked: a reply that matches no player still updates the counters
        // below.
        applyExcitation(*root, reply);
        copyDayCounters(*root, reply);
        PanelPage::reloadControls(root);
    }
}

// Kept on the page, and on the player it tells of, where every screen reads it.
void ExcitingPanel::onStarInfo(const Dictionary& reply) {
    ownFields_->set("cardinfo", reply.shallowCopy());
    Dictionary* root = getRootDict();
    if (!root) return;
    root->set("cardinfo", reply.shallowCopy());
    for (Dictionary& player : engine::dictionariesOf(root->array("players")))
        if (player.text("playerId") == reply.text("playerId")) addStarInfo(player, reply);
    PanelPage::reloadControls(root);
}

// The club window is looked up while the page still has its parents. The returned function holds a
// weak reference and not the page, so it can run after either is gone.
std::function<void()> ExcitingPanel::effectOutside(int command) {
    if (command != msg::ExciteLyExcite) return {};
    engine::WeakRef<TeamInfoPanel> club;
    for (engine::Node* up = parent(); up && !club; up = up->parent())
        club = dynamic_cast<TeamInfoPanel*>(up);
    return [club] {
        if (MainPanel* hub = MainPanel::curMainPanel()) hub->updataMainInfo();
        if (TeamInfoPanel* window = club.get()) window->refreshPlayers();
    };
}

void ExcitingPanel::showUpperBounds(engine::Control*) {
    if (!currentPlayer_) return;
    Ref<ui::Panel> detail = ui::Panel::create(kDetailLayout);
    if (!detail || !detail->getPage()) return;
    // The page gets its data before the panel is shown.
    detail->getPage()->reloadControls(upperBoundsOf(*currentPlayer_));
    detail->show();
    setDetailPanel(detail);
}

const engine::SelectorTable<ExcitingPanel> ExcitingPanel::selectors{
    {"showUpperBounds", &ExcitingPanel::showUpperBounds},
};

}  // namespace game
