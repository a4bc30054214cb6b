// The auto battle of an account: when it began, how many matches it was given and how many
// of their rewards were collected, as marks.
#include <algorithm>
#include <cstdint>

#include "RoomRules.h"
#include "engine/core/Array.h"
#include "protocol/ids/match_room.h"

namespace practice {

namespace {

using engine::Dictionary;

constexpr int kMatchSeconds = 300;
constexpr int kExpPerMatch = 63;
constexpr int kAlreadyRunning = 11043, kNoReward = 11044, kNotRunning = 11045;
constexpr const char* kStart = "auto battle start";
constexpr const char* kCount = "auto battle matches";
constexpr const char* kCollected = "auto battle collected";
// Set when the battle was stopped: the matches it came to.
constexpr const char* kStopped = "auto battle stopped";

int64_t only(const Exchange& e, const char* name) {
    const auto marks = e.state.marks(e.session.token, name);
    return marks.empty() ? -1 : *marks.rbegin();
}

void keep(Exchange& e, const char* name, int64_t value) {
    e.state.setOnlyMark(e.session.token, name, value);
}

struct Battle {
    int64_t start = -1;
    int matches = 0, played = 0, collected = 0;
    bool running() const { return start >= 0; }
};

Battle battleOf(const Exchange& e) {
    Battle battle;
    battle.start = only(e, kStart);
    if (!battle.running()) return battle;
    battle.matches = static_cast<int>(only(e, kCount));
    const int64_t stopped = only(e, kStopped);
    const int64_t played =
        std::clamp<int64_t>((e.now - battle.start) / kMatchSeconds, 0, battle.matches);
    battle.played = static_cast<int>(stopped >= 0 ? stopped : played);
    battle.collected = static_cast<int>(std::max<int64_t>(0, only(e, kCollected)));
    return battle;
}

void forget(Exchange& e) {
    for (const char* name : {kStart, kCount, kCollected, kStopped}) keep(e, name, -1);
}

void describe(Exchange& e, const Battle& battle) {
    const int earned = (battle.played - battle.collected) * kExpPerMatch;
    e.reply->setInt("matchAutoStartTime", battle.start);
    e.reply->setInt("matchAutoEndTime", battle.start + int64_t{battle.matches} * kMatchSeconds);
    e.reply->setInt("everyNeedTime", kMatchSeconds);
    e.reply->setInt("allNums", battle.matches);
    e.reply->setInt("finishNums", battle.played);
    e.reply->setInt("rewardExp", earned);
    e.reply->setInt("rewardPlayerExp", earned);
}

void autoInfo(Exchange& e) {
    const Battle battle = battleOf(e);
    if (!battle.running()) return void(e.result = kNotRunning);
    describe(e, battle);
}

void autoStart(Exchange& e) {
    if (battleOf(e).running()) return void(e.result = kAlreadyRunning);
    const int matches = std::max(1, e.request.intValue("matchNums"));
    forget(e);
    keep(e, kStart, e.now);
    keep(e, kCount, matches);
    describe(e, battleOf(e));
    e.reply->setInt("matchNums", std::max(0, e.reply->intValue("matchNums") - matches));
}

// A stop keeps what was played for collection; with nothing to collect the battle is over.
void autoEnd(Exchange& e) {
    Battle battle = battleOf(e);
    if (!battle.running()) return void(e.result = kNotRunning);
    keep(e, kStopped, battle.played);
    battle.matches = battle.played;
    describe(e, battle);
    e.reply->setInt("isEnd", 1);
    if (battle.played == battle.collected) forget(e);
}

void autoReward(Exchange& e) {
    const Battle battle = battleOf(e);
    if (!battle.running() || battle.played == battle.collected) return void(e.result = kNoReward);
    const int earned = (battle.played - battle.collected) * kExpPerMatch;
    e.reply->setInt("rewardExp", earned);
    e.reply->setInt("rewardPlayerExp", earned);
    const bool over = only(e, kStopped) >= 0 || battle.played == battle.matches;
    e.reply->setInt("isEnd", over ? 1 : 0);
    if (over)
        forget(e);
    else
        keep(e, kCollected, battle.played);
}

}  // namespace

void addRoomAutoRules(RuleTable& rules) {
    rules[msg::MatchRoomAutoInfo] = autoInfo;
    rules[msg::MatchRoomAutoStart] = autoStart;
    rules[msg::MatchRoomAutoEnd] = autoEnd;
    rules[msg::MatchRoomAutoGetReward] = autoReward;
}

}  // namespace practice
