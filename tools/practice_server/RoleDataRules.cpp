#include "RoleDataRules.h"

#include "Account.h"
#include "CaddyRules.h"
#include "LoginRules.h"
#include "ProfileRules.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

void roleData(Exchange& e) {
    showFigures(walletOf(e), e);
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
