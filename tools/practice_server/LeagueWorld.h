// The practice leagues as the league rules keep them: the leagues of the data files (their
// list, the members of the one whose data the files give, the applicants a new league
// gets), then every change the player made: joining, applying, founding, positions,
// leaving, and what he spent and earned in merit. All of it is kept for the server's life,
// so a league window opened again shows it.
#pragma once

#include <cstdint>
#include <string>

#include "Exchange.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

namespace practice::league {

// The league that takes an application at once.
inline constexpr int64_t kAcceptingLeague = 11;
inline constexpr int kLeader = 1, kOfficer = 2, kMember = 3;

// The whole kept world: "leagues" (each with "members" and "applicants"), "mine" (the
// player's league, 0 for none), "applied" (league ids), and the player's merit figures.
engine::Dictionary& world(Exchange& e);
// The data files' fields of that reply, parsed; empty when the files have none.
engine::Ref<engine::Dictionary> fileReply(const Exchange& e, uint16_t id);

engine::Dictionary* leagueById(Exchange& e, int64_t groupId);
// The player's league, or null outside any.
engine::Dictionary* myLeague(Exchange& e);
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
