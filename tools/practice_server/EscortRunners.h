// What the escort's answers share: the player as the role data names them, the mascots on
// their way (the other managers' from the data file, running round on the server's clock,
// and the player's own), the robbery events and the history they make, and the mascot
// offered for the next run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "EscortAccount.h"
#include "Exchange.h"
#include "engine/core/Array.h"

namespace practice {

int64_t ownManagerId(const Exchange& e);
int ownLevel(const Exchange& e);
std::string ownName(const Exchange& e);

// Every running mascot, the player's own last while it runs.
engine::Ref<engine::Array> runningMascots(Exchange& e);
// Another manager's running mascot, or null.
engine::Ref<engine::Dictionary> runnerById(Exchange& e, int64_t managerId);

// The player's robbery of the runner, the `turn`th, with what it won.
engine::Ref<engine::Dictionary> robEvent(const Exchange& e, const engine::Dictionary& runner,
                                         bool won, std::size_t turn);
// The player's robberies, newest first, then the file's entries.
engine::Ref<engine::Array> robHistory(Exchange& e, const engine::Array* fromFile);

int offeredMascot(const EscortAccount& escort);

}  // namespace practice
