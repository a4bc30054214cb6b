#include "CoachRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "ChatRules.h"
#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/coach.h"
#include "protocol/ids/friends.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

// The answers of the coaching's refusals.
constexpr uint16_t kExerciseTooHigh = 32002, kNoTrainingsLeft = 32003, kTrainingsFull = 32004;
constexpr int kExercises = 20, kChangePrice = 20, kBuyPrice = 10;
constexpr std::array<int, 5> kRewards{200, 240, 300, 350, 400};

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

// Each account's coaching, as marks: the exercises chosen (as order × 256 + id), the coach
// changes and trainings bought (by order), the trainings started (as time × 1000 + order)
// and the trainings the manager was ready for (by their order). The practice team trains
// again at once, so the next training's time is always now.
constexpr const char* kChosen = "coach exercises";
constexpr const char* kChanges = "coach changes";
constexpr const char* kBought = "coach trainings bought";
constexpr const char* kTrainings = "coach trainings";
constexpr const char* kReady = "coach ready";

std::set<int64_t> marks(const Exchange& e, const char* name) {
    return e.state.marks(e.session.token, name);
}
int64_t count(const Exchange& e, const char* name) {
    return static_cast<int64_t>(marks(e, name).size());
}
void markNext(Exchange& e, const char* name, int64_t value) {
    e.state.addMark(e.session.token, name, value);
}

Ref<Dictionary> dataReply(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    return fields ? engine::JsonReader::parseDictionary(*fields) : Dictionary::create();
}

const Coach& coachOf(const Exchange& e) {
    return kCoaches[static_cast<std::size_t>(count(e, kChanges)) % kCoaches.size()];
}
int chosenExercise(const Exchange& e) {
    const auto chosen = marks(e, kChosen);
    return chosen.empty() ? 0 : static_cast<int>(*chosen.rbegin() & 0xff);
}
int exerciseLevel(int exercise) {
    return (exercise - 1) / 4 + 1;
}
int remainingTrainings(const Exchange& e) {
    const int base = dataReply(e, msg::GetMyCoachInfo)->intValue("remainTrainNums");
    return std::max<int>(0, base + int(count(e, kBought)) - int(count(e, kTrainings)));
}
void coachInfo(Exchange& e) {
    const Coach& coach = coachOf(e);
    e.reply->setInt("coachId", int(count(e, kChanges) % int64_t(kCoaches.size())) + 1);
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
    if (exercise == 0) exercise = std::max(chosenExercise(e), 1);  // the choice stands
    if (exercise < 0 || exercise > kExercises || exerciseLevel(exercise) > coachOf(e).level)
        return void(e.result = kExerciseTooHigh);
    if (exercise != chosenExercise(e))
        markNext(e, kChosen, (count(e, kChosen) + 1) * 256 + exercise);
    e.reply->setInt("useTicket", 0);
    e.reply->setInt("exerciseId", exercise);
    e.after.push_back({msg::PushCoachGroupInfo, groupInfo(e, exercise)});
}

void changeCoach(Exchange& e) {
    markNext(e, kChanges, count(e, kChanges) + 1);
    e.reply->setInt("useTicket", kChangePrice);
    e.reply->setInt("useGlod", 0);
    e.reply->setInt("refreshCoachTicket", kChangePrice);
}

void buyTraining(Exchange& e) {
    const int most = dataReply(e, msg::GetMyCoachInfo)->intValue("maxTrainNums");
    if (remainingTrainings(e) >= most) return void(e.result = kTrainingsFull);
    markNext(e, kBought, count(e, kBought) + 1);
    e.reply->setInt("remainTrainNums", remainingTrainings(e));
    e.reply->setInt("useTicket", kBuyPrice);
    e.reply->setInt("addCoachTicket", kBuyPrice);
}

void friendTeam(Exchange& e) {
    const bool ready = marks(e, kReady).count(count(e, kTrainings)) != 0;
    for (Dictionary& member : engine::dictionariesOf(e.reply->array("teamList")))
        if (member.intValue("managerId") == kPracticeManagerId) {
            member.setText("managerName", e.state.roleOf(e.session.token).value_or("练习经理"));
            if (ready) member.setInt("trainReady", 1);
        }
}

void memberReady(Exchange& e) {
    markNext(e, kReady, count(e, kTrainings));
    e.reply->setInt("managerId", kPracticeManagerId);
}

Ref<Dictionary> step(int num, int manager, int effect, int reward, const Coach& coach) {
    const int points = effect == 3 ? 0 : effect == 2 ? reward * coach.critEffect / 100 : reward;
    auto entry = Dictionary::create();
    entry->setInt("num", num);
    entry->setInt("managerId", manager);
    entry->setInt("getTrainPoint", points);
    entry->setInt("getTrainExp", points);
    entry->setInt("effect", effect);
    static constexpr const char* kOutcomes[] = {"", "顺利完成", "表现出色", "没有完成"};
    entry->setText("stepReport",
                   engine::format("第%d轮%s 训练点+%d", num, kOutcomes[effect], points));
    return entry;
}

// Every member trains three rounds; a friend's rounds stand between the manager's.
void captainStart(Exchange& e) {
    if (remainingTrainings(e) <= 0) return void(e.result = kNoTrainingsLeft);
    const int64_t order = count(e, kTrainings);
    markNext(e, kTrainings, e.now * 1000 + order % 1000);
    const int exercise = std::max(chosenExercise(e), 1);
    const int reward = kRewards[static_cast<std::size_t>(exerciseLevel(exercise) - 1)];
    const auto& effects = kEffects[static_cast<std::size_t>(order) % kEffects.size()];
    auto steps = Array::create();
    for (int round = 0; round < 3; ++round) {
        steps->add(
            step(round + 1, kPracticeManagerId, effects[std::size_t(round)], reward, coachOf(e)));
        steps->add(step(round + 1, 2001, 1, reward, kCoaches[1]));
    }
    auto fields = Dictionary::create();
    fields->set("stepInfos", steps);
    e.after.push_back({msg::PushCoachTrainInfo, fields});
}

}  // namespace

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
