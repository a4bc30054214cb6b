// The profile settings' rules: a saved team logo and manager portrait are kept per account
// for the server's run, and the manager's data at the next login shows them, the portrait
// also on the manager's own first player in the club's list. A choice the game does not
// offer is refused; a save without one keeps the picture as it was.
#pragma once

#include <string>

#include "Exchange.h"

namespace practice {

void addProfileRules(RuleTable& rules);
// The club's list with the chosen portrait on the manager's own first player.
void showPortrait(const Exchange& e, engine::Dictionary& reply);
// The role data's club emblem and portrait as the manager chose them.
void showChosenPictures(Exchange& e);
// The club's emblem as the manager chose it, else the role data's.
std::string clubEmblem(const Exchange& e);

}  // namespace practice
