// The practice leagues: one world of leagues that every account on the server shares (the
// leagues of the data files, the members of the one whose data the files give, the
// applicants a new league gets, then every league founded, joined or left), and each
// account's own standing in it (LeaguePart: its league, applications, merit and shops). Both
// last for the server's life, so a league window opened again shows them.
#pragma once

#include <cstdint>
#include <string>

#include "Account.h"
#include "Exchange.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

namespace practice::league {

// The league that takes an application at once.
inline constexpr int64_t kAcceptingLeague = 11;
inline constexpr int kLeader = 1, kOfficer = 2, kMember = 3;

// The shared leagues, each with "members" and "applicants".
engine::Array& leagues(Exchange& e);
// The account's standing, its figures from the files at first.
LeaguePart& standing(Exchange& e);
// The data files' fields of that reply, parsed; empty when the files have none.
engine::Ref<engine::Dictionary> fileReply(const Exchange& e, uint16_t id);

engine::Dictionary* leagueById(Exchange& e, int64_t groupId);
// The player's league, or null outside any.
engine::Dictionary* myLeague(Exchange& e);
// The id the account goes by among the members: the data files' manager id for the first
// account that asks, one of its own for each other.
int64_t playerId(const Exchange& e);
// The player's own row among the league's members, or null.
engine::Dictionary* memberRow(engine::Dictionary& league, int64_t managerId);
// The player's position in his league, 0 outside any.
int myPosition(Exchange& e);
// A member row for the player at that position.
engine::Ref<engine::Dictionary> playerRow(const Exchange& e, int position);
// Takes the row of that manager out of the list; false when there is none.
bool removeRow(engine::Array& rows, int64_t managerId);

}  // namespace practice::league
