/*
 * Works out a target's kind from which fields its record has and hands the controls a copy
 * carrying that kind.
 */
#include "game/compete/caddy/CaddyArrestPanel.h"

#include "game/compete/caddy/CompetitorPanel.h"
#include "network/ConnectorProxy.h"
#include "ui/page/Panel.h"

namespace game {

CaddyArrestPanel::~CaddyArrestPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

void CaddyArrestPanel::reloadControls(engine::Dictionary* data) {
    if (!data) return PanelPage::reloadControls(data);
    // Writing "type" into a shallow copy leaves the list's record unchanged, though nested values
    // are still shared with it.
    const engine::Ref<engine::Dictionary> target = data->shallowCopy();
    // The order matters: a record with both fields counts as a competitor.
    if (data->has("robName"))
        target->setText("type", CompetitorPanel::kCompetitor);
    else if (data->has("cardStatus"))
        target->setText("type", CompetitorPanel::kEliteEnemy);
    else
        target->setText("type", CompetitorPanel::kDefeated);
    PanelPage::reloadControls(target.get());
}

}  // namespace game
