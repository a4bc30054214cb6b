// The roster's rules: the club's list and a single player's detail, each player as every
// feature changed him (grown, reborn, trained, his talent raised); a sold player leaves the
// club's list for good, a bought seat stays bought (the manager's data shows it at the next
// login), and a single player's detail is the club's own player when asked for one of them.
// Kept per account for the server's run.
#pragma once

#include <vector>

#include "Account.h"
#include "Exchange.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace practice {

// A player of the club as the data files give him, the manager's own among them; null for
// one the club does not have or has sold.
engine::Ref<engine::Dictionary> clubPlayer(const Exchange& e, int playerId);

void addPlayersRules(RuleTable& rules);

// The club's player of that id as the club's list shows him, every feature's change on him
// (a copy), or null when the club has none or sold him.
engine::Ref<engine::Dictionary> clubPlayerAsShown(const Exchange& e, int playerId);
// The players who joined the account's club during the server's run, as the rule that
// signed them builds them: the club's list shows them after those of the data files, and
// they may be sold and looked at like those.
using JoinedPlayers = std::vector<engine::Ref<engine::Dictionary>> (*)(const Exchange&);
void setJoinedPlayers(JoinedPlayers joined);
// The club's players now, the manager's own among them: those of the data files and the
// joined ones, less the sold.
std::vector<engine::Ref<engine::Dictionary>> clubPlayers(const Exchange& e);

}  // namespace practice
