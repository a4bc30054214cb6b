/*
 * Runs the coaching from a few counters in the account's coach part: changes of coach, trainings
 * bought, trainings done, the chosen exercise and the training the manager is ready for. The
 * current coach, the trainings left and each round's outcome are worked out from these and fixed
 * tables, so nothing is random and the same history gives the same results. Choosing an exercise
 * and starting a training also queue a push in e.after.
 */
#include "CoachRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "ChatRules.h"
#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

// The answers of the coaching's refusals.
constexpr uint16_t kExerciseTooHigh = 32002, kNoTrainingsLeft = 32003, kTrainingsFull = 32004;
// Twenty exercises at four a level make five levels, which is the length of kRewards; the two have
// to change together.
constexpr int kExercises = 20, kChangePrice = 20, kBuyPrice = 10;
constexpr std::array<int, 5> kRewards{200, 240, 300, 350, 400};

// The level limits the exercises and critEffect raises an excellent round. The critRate and
// successRate are only shown: outcomes come from kEffects.
struct Coach {
    const char* name;
    const char* icon;
    int level, appraise, critRate, critEffect, successRate;
};
// The coach the account has after so many changes, in turn.
constexpr std::array<Coach, 3> kCoaches{{
    {"韩立言", "1", 3, 2, 15, 150, 82},
    {"贺远山", "2", 3, 3, 20, 160, 85},
    {"蓝星河", "3", 4, 4, 25, 180, 88},
}};
// Each training's effects for the manager's three steps, in turn: 1 done, 2 excellent, 3 failed.
constexpr std::array<std::array<int, 3>, 3> kEffects{{{1, 2, 1}, {2, 1, 3}, {1, 1, 2}}};

// Each account's coaching, in the account's coach part. The practice team trains again at
// once, so the next training's time is always now.
CoachPart& coaching(const Exchange& e) {
    return clubOf(e).coach;
}

const Coach& coachOf(const Exchange& e) {
    // The coaches come round again: no change gives the first, 4 changes give the second, as 4 % 3
    // is 1.
    return kCoaches[static_cast<std::size_t>(coaching(e).changes) % kCoaches.size()];
}
int chosenExercise(const Exchange& e) {
    return coaching(e).exercise;
}
int exerciseLevel(int exercise) {
    // Exercises 1 to 4 are level 1, 5 to 8 level 2, and 20 is level 5.
    return (exercise - 1) / 4 + 1;
}
int remainingTrainings(const Exchange& e) {
    // The data's number is a fixed start, and the account's counters move it: 5 at the start, 2
    // bought and 4 done leave 3.
    const int base = dataReply(e, msg::GetMyCoachInfo)->intValue("remainTrainNums");
    return static_cast<int>(
        std::max<int64_t>(0, base + coaching(e).bought - coaching(e).trainings));
}
void coachInfo(Exchange& e) {
    const Coach& coach = coachOf(e);
    e.reply->setInt("coachId", coaching(e).changes % int64_t(kCoaches.size()) + 1);
    e.reply->setText("coachIcon", coach.icon);
    e.reply->setText("coachName", coach.name);
    e.reply->setInt("coachLevel", coach.level);
    e.reply->setInt("coachAppraise", coach.appraise);
    e.reply->setInt("critRate", coach.critRate);
    e.reply->setInt("critEffect", coach.critEffect);
    e.reply->setInt("successRate", coach.successRate);
    e.reply->setInt("exerciseId", chosenExercise(e));
    e.reply->setInt("remainTrainNums", remainingTrainings(e));
}

Ref<Dictionary> groupInfo(const Exchange& e, int exercise) {
    // Starts from the data's group and rewrites only the practice manager's entry; the other
    // members stay as the data has them.
    Ref<Dictionary> group = dataReply(e, msg::PushCoachGroupInfo);
    const Coach& coach = coachOf(e);
    for (Dictionary& member : engine::dictionariesOf(group->array("coachMemberInfos"))) {
        if (member.intValue("managerId") != kPracticeManagerId) continue;
        member.setText("managerName", e.state.roleOf(e.session.token).value_or("练习经理"));
        member.setText("coachName", coach.name);
        member.setInt("coachLevel", coach.level);
        member.setInt("coachAppraise", coach.appraise);
        member.setInt("critRate", coach.critRate);
        member.setInt("critEffect", coach.critEffect);
        member.setInt("successRate", coach.successRate);
        member.setInt("remainNums", remainingTrainings(e));
    }
    group->setInt("exerciseId", exercise);
    return group;
}

void chooseExercise(Exchange& e) {
    int exercise = e.request.intValue("exerciseId");
    // When nothing was chosen before, exercise 1 is taken.
    if (exercise == 0) exercise = std::max(chosenExercise(e), 1);  // the choice stands
    // A coach of level 3 allows exercises 1 to 12; 13 belongs to level 4 and is refused. This
    // check also keeps the reward's index in captainStart within its table.
    if (exercise < 0 || exercise > kExercises || exerciseLevel(exercise) > coachOf(e).level)
        return void(e.result = kExerciseTooHigh);
    coaching(e).exercise = exercise;
    e.reply->setInt("useTicket", 0);
    e.reply->setInt("exerciseId", exercise);
    e.after.push_back({msg::PushCoachGroupInfo, groupInfo(e, exercise)});
}

void changeCoach(Exchange& e) {
    if (walletOf(e).ticket < kChangePrice) return void(e.result = kShortOfTickets);
    // The count alone moves the account to the next coach. The reply carries prices, so the new
    // coach is seen through coachInfo.
    ++coaching(e).changes;
    changeFigures(e, {.ticket = -kChangePrice});
    e.reply->setInt("useTicket", kChangePrice);
    e.reply->setInt("useGlod", 0);
    e.reply->setInt("refreshCoachTicket", kChangePrice);
}

void buyTraining(Exchange& e) {
    const int most = dataReply(e, msg::GetMyCoachInfo)->intValue("maxTrainNums");
    // The limit is on trainings left, not on trainings bought, so after training more can be
    // bought.
    if (remainingTrainings(e) >= most) return void(e.result = kTrainingsFull);
    if (walletOf(e).ticket < kBuyPrice) return void(e.result = kShortOfTickets);
    ++coaching(e).bought;
    changeFigures(e, {.ticket = -kBuyPrice});
    // Asked after the count went up, so it includes the training just bought.
    e.reply->setInt("remainTrainNums", remainingTrainings(e));
    e.reply->setInt("useTicket", kBuyPrice);
    e.reply->setInt("addCoachTicket", kBuyPrice);
}

void friendTeam(Exchange& e) {
    // Readiness belongs to one training: with readyFor and trainings both 2 the manager is ready,
    // and once captainStart makes trainings 3 it lapses without being cleared.
    const bool ready = coaching(e).readyFor == coaching(e).trainings;
    for (Dictionary& member : engine::dictionariesOf(e.reply->array("teamList")))
        if (member.intValue("managerId") == kPracticeManagerId) {
            member.setText("managerName", e.state.roleOf(e.session.token).value_or("练习经理"));
            if (ready) member.setInt("trainReady", 1);
        }
}

void memberReady(Exchange& e) {
    // Ties the readiness to the training about to start, which friendTeam compares.
    coaching(e).readyFor = coaching(e).trainings;
    e.reply->setInt("managerId", kPracticeManagerId);
}

Ref<Dictionary> step(int num, int manager, int effect, int reward, const Coach& coach) {
    // A failed round gives nothing, an excellent one the reward times critEffect in percent: 200
    // at 150 gives 300. Multiplying first keeps the whole-number division from dropping the
    // fraction of critEffect.
    const int points = effect == 3 ? 0 : effect == 2 ? reward * coach.critEffect / 100 : reward;
    auto entry = Dictionary::create();
    entry->setInt("num", num);
    entry->setInt("managerId", manager);
    entry->setInt("getTrainPoint", points);
    entry->setInt("getTrainExp", points);
    entry->setInt("effect", effect);
    // Indexed by the effect, which runs from 1 to 3; the first entry only fills place 0.
    static constexpr const char* kOutcomes[] = {"", "顺利完成", "表现出色", "没有完成"};
    entry->setText("stepReport",
                   engine::format("第%d轮%s 训练点+%d", num, kOutcomes[effect], points));
    return entry;
}

// Every member trains three rounds; a friend's rounds stand between the manager's.
void captainStart(Exchange& e) {
    if (remainingTrainings(e) <= 0) return void(e.result = kNoTrainingsLeft);
    // The number before the increase picks the row of kEffects, so the first training uses the
    // first row and the fourth uses it again. The increase also uses up one of the trainings left.
    const int64_t order = coaching(e).trainings++;
    const int exercise = std::max(chosenExercise(e), 1);
    const int reward = kRewards[static_cast<std::size_t>(exerciseLevel(exercise) - 1)];
    const auto& effects = kEffects[static_cast<std::size_t>(order) % kEffects.size()];
    auto steps = Array::create();
    int64_t earned = 0;
    for (int round = 0; round < 3; ++round) {
        Ref<Dictionary> own =
            step(round + 1, kPracticeManagerId, effects[std::size_t(round)], reward, coachOf(e));
        // Only the manager's own rounds are summed. A first training at exercise 1 with the first
        // coach brings 200 + 300 + 200 = 700 points.
        earned += own->int64Value("getTrainPoint");
        steps->add(own);
        // The friend's rounds always have effect 1, so they give the plain reward and the coach
        // passed here does not alter it.
        steps->add(step(round + 1, 2001, 1, reward, kCoaches[1]));
    }
    auto fields = Dictionary::create();
    fields->set("stepInfos", steps);
    e.after.push_back({msg::PushCoachTrainInfo, fields});
    // The manager's rounds' training points are his; the hub's figures follow.
    changeFigures(e, {.trainPoint = earned});
    e.figuresChanged = true;
}

}  // namespace

// The handlers can be called in any order a client likes, since each works out its answer from the
// stored counters; readiness is not required for a start.
void addCoachRules(RuleTable& rules) {
    rules[msg::GetMyCoachInfo] = coachInfo;
    rules[msg::ChangeCoachMethod] = chooseExercise;
    rules[msg::ChangeMyCoach] = changeCoach;
    rules[msg::AddMyCoachTrainNums] = buyTraining;
    rules[msg::FriendTeam] = friendTeam;
    rules[msg::TeamMemberReady] = memberReady;
    rules[msg::TeamCaptainStart] = captainStart;
}

}  // namespace practice
