// What the world challenge's stage page shows, worked out from the stage list reply
// (2561) and the static tables, apart from the page: the opponents to show, the training
// opponent and the training log.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

struct StageTables {
    const engine::Dictionary* teamNpc = nullptr;     // "team_npc", by team id
    const engine::Dictionary* tactics = nullptr;     // "setting_tactics", by tactic code
    const engine::Dictionary* challenges = nullptr;  // the challenge data, by stage id
    int managerLevel = 0;
};

struct StageTeams {
    int passed = 0;
    bool allPassed = false;
};

// A copy of the computer team's entry with its four tactic codes named; the shared table
// keeps its codes. Null when the table has no such team.
engine::Ref<engine::Dictionary> npcTeamDetail(const StageTables& tables, int teamId);

// Puts "leftTrainNums", "teams", "passed", "challenge", "current_training_team" and
// "currentTrainPoints" into the reply. "teams" holds the first unpassed team, then the
// passed ones, the latest first; later teams stay hidden.
StageTeams decorateStage(engine::Dictionary& reply, const StageTables& tables);

// Adds the training points earned since the last call and the match now being played to
// the log; `logged` is the number of trainings already in it.
void logTraining(engine::Array& logs, int rewardPerTraining, int trainNums, int& logged);

}  // namespace game
