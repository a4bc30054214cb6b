// The manager's side of a fight as his account stands: his club's name and emblem, its
// players and each quarter's line-up and tactics as the line-up window set them, so that the
// court plays the club the player sees everywhere else.
#pragma once

#include "Exchange.h"
#include "MatchSimulation.h"

namespace practice {

MatchSides clubSides(Exchange& e, int opponentTeam = 0);

}  // namespace practice
