// The auto battle of an account: when it began, how many matches it was given and how many
// of their rewards were collected, in its RoomPart.
#include <algorithm>
#include <cstdint>

#include "Account.h"
#include "RoomRules.h"
#include "engine/core/Array.h"
#include "protocol/ids/match_room.h"

namespace practice {

namespace {

constexpr int kMatchSeconds = 300;
constexpr int kExpPerMatch = 63;
constexpr int kAlreadyRunning = 11043, kNoReward = 11044, kNotRunning = 11045;
constexpr int kNoMatchesLeft = 11006;
// A snapshot worked out from the RoomPart and the clock for one request. Changing it does not
// change the account.
struct Battle {
    int64_t start = -1;
    int matches = 0, played = 0, collected = 0;
    bool running() const { return start >= 0; }
};

Battle battleOf(const Exchange& e) {
    const RoomPart& room = competeOf(e).room;
    Battle battle;
    // The value -1 means no battle, so 0 would still count as a start time.
    battle.start = room.autoStart;
    if (!battle.running()) return battle;
    battle.matches = room.autoMatches;
    // Only full matches count: started at 1000 with 3 matches, a battle has played 2 at 1650 and
    // all 3 from 1900 on. The clamp also gives 0 if the clock is behind the start.
    const int64_t played =
        std::clamp<int64_t>((e.now - battle.start) / kMatchSeconds, 0, battle.matches);
    battle.played = room.autoStopped >= 0 ? room.autoStopped : static_cast<int>(played);
    battle.collected = room.autoCollected;
    return battle;
}

// The battle is over: the matches it came to stay played.
void forget(Exchange& e) {
    RoomPart& room = competeOf(e).room;
    // The matches move from held to autoPlayed, so roomMatchesLeft gives the same number before
    // and after. A battle of 5 stopped after 2 adds 2.
    if (room.autoStart >= 0)
        room.autoPlayed += room.autoStopped >= 0 ? room.autoStopped : room.autoMatches;
    room.autoStart = -1;
    room.autoMatches = room.autoCollected = 0;
    room.autoStopped = -1;
}

void describe(Exchange& e, const Battle& battle) {
    // Only matches not yet collected earn: 3 played and 1 collected give 2 * 63 = 126.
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
    // No battle is running at this point, so nothing is held, and at least one match is always
    // asked for, so an account with none left is refused.
    if (matches > roomMatchesLeft(e)) return void(e.result = kNoMatchesLeft);
    forget(e);
    competeOf(e).room.autoStart = e.now;
    competeOf(e).room.autoMatches = matches;
    describe(e, battleOf(e));
    // Comes after the new battle is stored, so the number shown already lacks its matches.
    showRoomMatches(e);
}

// A stop keeps what was played for collection; with nothing to collect the battle is over.
void autoEnd(Exchange& e) {
    Battle battle = battleOf(e);
    if (!battle.running()) return void(e.result = kNotRunning);
    // From here battleOf returns this count whatever the clock says. The unplayed matches are free
    // again, because roomMatchesLeft now holds only the stopped count.
    competeOf(e).room.autoStopped = battle.played;
    // Only the copy is shortened, for the reply: a battle of 5 stopped after 2 shows 2 of 2 and an
    // end 600 s after its start.
    battle.matches = battle.played;
    describe(e, battle);
    e.reply->setInt("isEnd", 1);
    if (battle.played == battle.collected) forget(e);
    showRoomMatches(e);
}

void autoReward(Exchange& e) {
    const Battle battle = battleOf(e);
    if (!battle.running() || battle.played == battle.collected) return void(e.result = kNoReward);
    const int earned = (battle.played - battle.collected) * kExpPerMatch;
    e.reply->setInt("rewardExp", earned);
    e.reply->setInt("rewardPlayerExp", earned);
    const bool over = competeOf(e).room.autoStopped >= 0 || battle.played == battle.matches;
    e.reply->setInt("isEnd", over ? 1 : 0);
    // A battle that goes on records what has been collected, so the next collection pays only for
    // matches finished since.
    if (over)
        forget(e);
    else
        competeOf(e).room.autoCollected = battle.played;
}

}  // namespace

void addRoomAutoRules(RuleTable& rules) {
    rules[msg::MatchRoomAutoInfo] = autoInfo;
    rules[msg::MatchRoomAutoStart] = autoStart;
    rules[msg::MatchRoomAutoEnd] = autoEnd;
    rules[msg::MatchRoomAutoGetReward] = autoReward;
}

}  // namespace practice
