/*
 * Fills the role data reply and the hub's figures reply, both through showFigures on the account's
 * wallet, so that the two agree. Role data adds the league, role, caddy and pictures.
 */
#include "RoleDataRules.h"

#include "Account.h"
#include "CaddyRules.h"
#include "LeagueWorld.h"
#include "LoginRules.h"
#include "ProfileRules.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/login.h"

namespace practice {

namespace {

// The league the league window shows the player in, none at the start.
void showLeague(Exchange& e) {
    const engine::Dictionary* league = league::myLeague(e);
    // Without a league, 0 and an empty text are still written, replacing whatever the data's
    // fields gave.
    e.reply->setInt("groupId", league ? league->int64Value("groupId") : 0);
    e.reply->setText("groupShort", league ? league->text("groupShort") : "");
}

void roleData(Exchange& e) {
    showFigures(walletOf(e), e);
    showLeague(e);
    showRole(e);
    showCaddyState(e);
    showChosenPictures(e);
}

void managerFigures(Exchange& e) {
    showFigures(walletOf(e), e);
}

}  // namespace

void addRoleDataRules(RuleTable& rules) {
    rules[msg::PlayerGameData] = roleData;
    rules[msg::AutoManagerInfo] = managerFigures;
}

}  // namespace practice
