/*
 * Refreshes the enclosing league window once an application has been answered.
 */
#include "game/compete/league/LeagueApplicationPanel.h"

#include "game/compete/league/LeaguePanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/guild.h"

namespace game {

LeagueApplicationPanel::~LeagueApplicationPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

std::function<void()> LeagueApplicationPanel::effectOutside(int command) {
    if (command != msg::GroupVerifyApply) return {};
    engine::WeakRef<LeaguePanel> window;
    // The nearest LeaguePanel above wins. It is held weakly, so the effect does nothing if there
    // is none or it has gone by then.
    for (engine::Node* up = parent(); up && !window; up = up->parent())
        window = dynamic_cast<LeaguePanel*>(up);
    return [window] {
        if (LeaguePanel* league = window.get()) league->refreshLeague();
    };
}

}  // namespace game
