#include "KingAccount.h"

#include <algorithm>

#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/king_match.h"

namespace practice {

namespace {

// Every club's reward deals the same five items, as the static table "king_match" lists them.
constexpr int kRewardItems[kRewardCards] = {30000006, 30000007, 60000001, 60000010, 30000000};

// A won fight's reward is known by the round (resets bought then) and the club, so that a
// club beaten again after a reset leaves another.
constexpr int64_t kRound = 100;

}  // namespace

int rewardItem(int index) {
    return kRewardItems[((index % kRewardCards) + kRewardCards) % kRewardCards];
}

KingAccount::KingAccount(Exchange& exchange)
    : exchange_(exchange), part_(competeOf(exchange).king) {
    if (!part_.started) seed();
}

// The ladder as the data file answers it: its beaten clubs, highest and resets, and the
// draw of the last club beaten waiting when it says a reward waits.
void KingAccount::seed() {
    part_.started = true;
    const std::string* fields =
        exchange_.data ? exchange_.data->fields(msg::KingMatchMain) : nullptr;
    const auto main = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    if (!main) return;
    int last = 0;
    for (const engine::Dictionary& team : engine::dictionariesOf(main->array("kingMatchTeams")))
        if (team.intValue("isPass") == 1) part_.beaten.insert(last = team.intValue("kingMatchId"));
    part_.highest = main->intValue("kingMatchIdMax");
    part_.resets = main->intValue("buyKingMatchResetNums");
    if (last > 0 && main->intValue("allRewardNums") > 0) part_.won.insert(resets() * kRound + last);
}

bool KingAccount::beaten(int team) const {
    const std::vector<int>& training = part_.training;
    const int done = trained();
    const bool trainedNow =
        std::find(training.begin(), training.begin() + done, team) != training.begin() + done;
    return trainedNow || part_.beaten.contains(team);
}

int KingAccount::current() const {
    for (int team = 1; team <= kKingClubs; ++team)
        if (!beaten(team)) return team;
    return kKingClubs;
}

int KingAccount::highest() const {
    return static_cast<int>(part_.highest);
}

int KingAccount::resets() const {
    return static_cast<int>(part_.resets);
}

std::vector<int64_t> KingAccount::waiting() const {
    std::vector<int64_t> left;
    for (int64_t won : part_.won)
        if (!part_.drawn.contains(won)) left.push_back(won);
    return left;
}

int KingAccount::rewardsWaiting(int team) const {
    const auto left = waiting();
    if (team == 0) return static_cast<int>(left.size());
    return static_cast<int>(
        std::count_if(left.begin(), left.end(), [&](int64_t won) { return won % kRound == team; }));
}

std::vector<int> KingAccount::trainingIds() const {
    return part_.training;
}

int KingAccount::trained() const {
    const auto count = static_cast<int64_t>(trainingIds().size());
    if (count == 0) return 0;
    const int64_t played = (exchange_.now - part_.trainingStart) / kSecondsPerTraining;
    return static_cast<int>(std::clamp<int64_t>(played + part_.trainingQuick, 0, count));
}

int KingAccount::trainingTimeLeft() const {
    const auto count = static_cast<int64_t>(trainingIds().size());
    if (count == 0) return 0;
    const int64_t end = part_.trainingStart + (count - part_.trainingQuick) * kSecondsPerTraining;
    return static_cast<int>(std::max<int64_t>(0, end - exchange_.now));
}

void KingAccount::beat(int team) {
    part_.beaten.insert(team);
    part_.won.insert(resets() * kRound + team);
    part_.highest = std::max(highest(), std::min(team + 1, kKingClubs));
}

void KingAccount::startTraining(int count) {
    const int first = current();
    part_.training.clear();
    for (int team = first; team < first + count && team <= kKingClubs; ++team)
        part_.training.push_back(team);
    part_.trainingStart = exchange_.now;
    part_.trainingQuick = 0;
}

void KingAccount::finishAtOnce(int count) {
    part_.trainingQuick += count;
}

void KingAccount::endTraining() {
    const auto ids = trainingIds();
    const int done = trained();
    for (int i = 0; i < done; ++i) part_.beaten.insert(ids[static_cast<std::size_t>(i)]);
    part_.training.clear();
    part_.trainingStart = 0;
    part_.trainingQuick = 0;
}

int KingAccount::startDraw() {
    const auto left = waiting();
    if (left.empty()) return 0;
    part_.draw = left.front();
    part_.picks = 0;
    return static_cast<int>(left.front() % kRound);
}

bool KingAccount::drawing() const {
    return part_.draw != 0;
}

int KingAccount::picks() const {
    return static_cast<int>(part_.picks);
}

// The first pick takes the reward: the draw no longer waits, though it can be picked again.
void KingAccount::pick() {
    if (picks() == 0) part_.drawn.insert(part_.draw);
    ++part_.picks;
}

void KingAccount::reset() {
    ++part_.resets;
    part_.beaten.clear();
    part_.draw = 0;
}

}  // namespace practice
