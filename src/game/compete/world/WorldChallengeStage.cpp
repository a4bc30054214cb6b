/*
 * Turns a stage reply and the static tables into the fields the page shows, writing them into the
 * reply itself. decorateStage drives the work: it walks the team list up to the first unpassed
 * team, joins table details to the teams and then adds the training opponent. Table rows that get
 * tactic names are copied first, so the shared tables stay as loaded. logTraining stands apart and
 * keeps its position in a counter owned by the caller.
 */
#include "game/compete/world/WorldChallengeStage.h"

#include <array>
#include <string>

#include "engine/core/Format.h"

namespace game {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr std::array kTacticKeys{"offTactic", "defTactic", "offTactic2", "defTactic2"};

const char* flag(bool on) {
    return on ? "1" : "0";
}

// Overwrites the codes in place, so it must be given a copy of the row. A code that is unknown or
// has no name stays as it is.
void nameTactics(Dictionary& detail, const Dictionary* tactics) {
    if (!tactics) return;
    for (const char* key : kTacticKeys) {
        const Dictionary* tactic = tactics->dict(detail.text(key));
        if (tactic && tactic->has("nameCn")) detail.set(key, tactic->object("nameCn"));
    }
}

// A team the server already describes keeps its own figures.
void decorateTeam(Dictionary& team, const Dictionary& reply, const StageTables& tables) {
    // Set before the early return below, so teams described by the server get it too.
    team.set("has_training_players", reply.object("training"));
    if (team.has("comprehensive")) return;
    Ref<Dictionary> detail = npcTeamDetail(tables, team.intValue("teamId"));
    if (!detail) return;
    const bool passed = team.intValue("isPass") != 0;
    const bool levelReached = tables.managerLevel >= detail->intValue("levelLimit");
    team.set("detail", detail);
    // With manager level 12 and a limit of 15, an unpassed team gets "0" and "0", a passed one "0"
    // and "1". Once the level is reached, an unpassed team gets "1" and "1".
    team.setText("can_attack", flag(levelReached && !passed));
    team.setText("can_attack2", flag(levelReached || passed));
}

// The team entry is added even when the table lacks the team; it then has no detail and the points
// come to 0. A reward of 20 and 3 trainings give 60.
void addTrainingTeam(Dictionary& reply, const StageTables& tables) {
    auto training = Dictionary::create();
    training->set("teamId", reply.object("challengeTrainTeamId"));
    Ref<Dictionary> detail = npcTeamDetail(tables, reply.intValue("challengeTrainTeamId"));
    const int reward = detail ? detail->intValue("rewardTrainPoint") : 0;
    if (detail) training->set("detail", detail);
    reply.set("current_training_team", training);
    reply.setInt("currentTrainPoints", static_cast<int64_t>(reward) * reply.intValue("trainNums"));
}

}  // namespace

Ref<Dictionary> npcTeamDetail(const StageTables& tables, int teamId) {
    const Dictionary* entry =
        tables.teamNpc ? tables.teamNpc->dict(std::to_string(teamId)) : nullptr;
    if (!entry) return nullptr;
    Ref<Dictionary> detail = entry->shallowCopy();
    nameTactics(*detail, tables.tactics);
    return detail;
}

StageTeams decorateStage(Dictionary& reply, const StageTables& tables) {
    StageTeams result;
    reply.setInt("leftTrainNums", static_cast<int64_t>(reply.intValue("allTrainNums")) -
                                      reply.intValue("trainNums"));
    if (engine::Array* entries = reply.array("challengeTeams")) {
        auto teams = engine::Array::create();
        // An empty list is not a cleared stage.
        result.allPassed = !entries->empty();
        for (const auto& item : *entries) {
            auto* team = dynamic_cast<Dictionary*>(item.get());
            if (!team) continue;
            decorateTeam(*team, reply, tables);
            // Inserting at the front reverses the order: with A and B passed and C the first
            // unpassed, the page gets C, B, A and passed is 2. The entries are the reply's own
            // dictionaries, not copies.
            teams->insert(0, Ref<engine::Object>(team));
            if (team->intValue("isPass") == 0) {
                result.allPassed = false;
                break;
            }
            ++result.passed;
        }
        reply.set("teams", teams);
        reply.setInt("passed", result.passed);
    }
    const std::string stage = reply.text("challengeId");
    // This is the table's own entry, so a write through the reply would change the shared table.
    if (Dictionary* entry = tables.challenges ? tables.challenges->dict(stage) : nullptr)
        reply.set("challenge", Ref(entry));
    addTrainingTeam(reply, tables);
    return result;
}

// With 20 points per training, 2 logged and 5 done, it writes 60 points and then match 6. If
// trainNums drops below the counter, no points line appears and the counter follows it down.
void logTraining(engine::Array& logs, int rewardPerTraining, int trainNums, int& logged) {
    auto line = [&logs](std::string text) {
        auto entry = Dictionary::create();
        entry->setText("text", std::move(text));
        logs.add(entry);
    };
    // In 64 bits: the counts come from the server and may sit at the top of the range.
    if (rewardPerTraining > 0 && logged < trainNums)
        line(engine::format("获得训练点%lld", static_cast<long long>(rewardPerTraining) *
                                                  (static_cast<long long>(trainNums) - logged)));
    // Must come after the points line, which needs the old count.
    logged = trainNums;
    line(engine::format("正在进行第%lld场...", static_cast<long long>(trainNums) + 1));
}

}  // namespace game
