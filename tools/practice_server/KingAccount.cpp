#include "KingAccount.h"

#include <algorithm>
#include <set>

#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/king_match.h"

namespace practice {

namespace {

// Every club's reward deals the same five items, as the static table "king_match" lists them.
constexpr int kRewardItems[kRewardCards] = {30000006, 30000007, 60000001, 60000010, 30000000};

constexpr const char* kSeeded = "king seeded";
constexpr const char* kBeaten = "king beaten";  // club ids; 0 stands for none
constexpr const char* kHighest = "king highest";
constexpr const char* kResets = "king resets";
constexpr const char* kTraining = "king training";  // club ids; 0 stands for none
constexpr const char* kTrainingStart = "king training start";
constexpr const char* kTrainingQuick = "king training quick";
// A won fight's reward is known by the round (resets bought then) and the club, so that a
// club beaten again after a reset leaves another.
constexpr const char* kWon = "king won";
constexpr const char* kDrawn = "king drawn";
constexpr const char* kDraw = "king draw";
constexpr const char* kPicks = "king picks";
constexpr int64_t kRound = 100;

}  // namespace

int rewardItem(int index) {
    return kRewardItems[((index % kRewardCards) + kRewardCards) % kRewardCards];
}

KingAccount::KingAccount(Exchange& exchange) : exchange_(exchange) {
    if (one(kSeeded) == 0) seed();
}

std::vector<int64_t> KingAccount::all(const char* name) const {
    std::vector<int64_t> values;
    for (int64_t value : exchange_.state.marks(exchange_.session.token, name))
        if (value != 0) values.push_back(value);
    return values;
}

int64_t KingAccount::one(const char* name) const {
    const auto values = all(name);
    return values.empty() ? 0 : values.back();
}

void KingAccount::setOne(const char* name, int64_t value) {
    exchange_.state.setOnlyMark(exchange_.session.token, name, value);
}

void KingAccount::add(const char* name, int64_t value) {
    exchange_.state.addMark(exchange_.session.token, name, value);
}

// The ladder as the data file answers it: its beaten clubs, highest and resets, and the
// draw of the last club beaten waiting when it says a reward waits.
void KingAccount::seed() {
    setOne(kSeeded, 1);
    const std::string* fields =
        exchange_.data ? exchange_.data->fields(msg::KingMatchMain) : nullptr;
    const auto main = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    if (!main) return;
    int last = 0;
    for (const engine::Dictionary& team : engine::dictionariesOf(main->array("kingMatchTeams")))
        if (team.intValue("isPass") == 1) add(kBeaten, last = team.intValue("kingMatchId"));
    setOne(kHighest, main->intValue("kingMatchIdMax"));
    setOne(kResets, main->intValue("buyKingMatchResetNums"));
    if (last > 0 && main->intValue("allRewardNums") > 0) add(kWon, resets() * kRound + last);
}

bool KingAccount::beaten(int team) const {
    const auto ids = all(kBeaten);
    const auto training = trainingIds();
    const int done = trained();
    const bool trainedNow =
        std::find(training.begin(), training.begin() + done, team) != training.begin() + done;
    return trainedNow || std::find(ids.begin(), ids.end(), team) != ids.end();
}

int KingAccount::current() const {
    for (int team = 1; team <= kKingClubs; ++team)
        if (!beaten(team)) return team;
    return kKingClubs;
}

int KingAccount::highest() const {
    return static_cast<int>(one(kHighest));
}

int KingAccount::resets() const {
    return static_cast<int>(one(kResets));
}

std::vector<int64_t> KingAccount::waiting() const {
    const auto drawn = all(kDrawn);
    std::vector<int64_t> left;
    for (int64_t won : all(kWon))
        if (std::find(drawn.begin(), drawn.end(), won) == drawn.end()) left.push_back(won);
    return left;
}

int KingAccount::rewardsWaiting(int team) const {
    const auto left = waiting();
    if (team == 0) return static_cast<int>(left.size());
    return static_cast<int>(
        std::count_if(left.begin(), left.end(), [&](int64_t won) { return won % kRound == team; }));
}

std::vector<int> KingAccount::trainingIds() const {
    std::vector<int> ids;
    for (int64_t id : all(kTraining)) ids.push_back(static_cast<int>(id));
    return ids;
}

int KingAccount::trained() const {
    const auto count = static_cast<int64_t>(trainingIds().size());
    if (count == 0) return 0;
    const int64_t played = (exchange_.now - one(kTrainingStart)) / kSecondsPerTraining;
    return static_cast<int>(std::clamp<int64_t>(played + one(kTrainingQuick), 0, count));
}

int KingAccount::trainingTimeLeft() const {
    const auto count = static_cast<int64_t>(trainingIds().size());
    if (count == 0) return 0;
    const int64_t end = one(kTrainingStart) + (count - one(kTrainingQuick)) * kSecondsPerTraining;
    return static_cast<int>(std::max<int64_t>(0, end - exchange_.now));
}

void KingAccount::beat(int team) {
    add(kBeaten, team);
    add(kWon, resets() * kRound + team);
    setOne(kHighest, std::max(highest(), std::min(team + 1, kKingClubs)));
}

void KingAccount::startTraining(int count) {
    const int first = current();
    setOne(kTraining, 0);
    for (int team = first; team < first + count && team <= kKingClubs; ++team) add(kTraining, team);
    setOne(kTrainingStart, exchange_.now);
    setOne(kTrainingQuick, 0);
}

void KingAccount::finishAtOnce(int count) {
    setOne(kTrainingQuick, one(kTrainingQuick) + count);
}

void KingAccount::endTraining() {
    const auto ids = trainingIds();
    const int done = trained();
    for (int i = 0; i < done; ++i) add(kBeaten, ids[static_cast<std::size_t>(i)]);
    setOne(kTraining, 0);
    setOne(kTrainingStart, 0);
    setOne(kTrainingQuick, 0);
}

int KingAccount::startDraw() {
    const auto left = waiting();
    if (left.empty()) return 0;
    setOne(kDraw, left.front());
    setOne(kPicks, 0);
    return static_cast<int>(left.front() % kRound);
}

bool KingAccount::drawing() const {
    return one(kDraw) != 0;
}

int KingAccount::picks() const {
    return static_cast<int>(one(kPicks));
}

// The first pick takes the reward: the draw no longer waits, though it can be picked again.
void KingAccount::pick() {
    if (picks() == 0) add(kDrawn, one(kDraw));
    setOne(kPicks, picks() + 1);
}

void KingAccount::reset() {
    setOne(kResets, resets() + 1);
    setOne(kBeaten, 0);
    setOne(kDraw, 0);
}

}  // namespace practice
