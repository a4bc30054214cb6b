// The missions' rules: a row is done once what it asks was played on this server (a rookie
// signed in the draft, a world challenge won, a manager match, the day's arena, world and manager
// fights counted), its reward is taken once and pays its money into the wallet, and a main mission
// whose reward was taken gives the head of the main line to the next one, so that the hub's task
// drawer leads on while the mission window still shows the reward taken.
#include <algorithm>
#include <set>
#include <vector>

#include "Account.h"
#include "EconomyRules.h"
#include "engine/core/Array.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr int64_t kDaySeconds = 86400;
enum class Counts { worldFights, roomFights, arenaFights, signings };
struct Goal {
    int64_t missionId;
    Counts counts;
    bool daily;
    int64_t needed;
};
// 签下新秀, 世界挑战, 经理赛出战; 竞技场练兵, 世界征程, 经理对决.
constexpr Goal kGoals[] = {
    {3, Counts::signings, false, 1},    {4, Counts::worldFights, false, 1},
    {5, Counts::roomFights, false, 1},  {12, Counts::arenaFights, true, 3},
    {13, Counts::worldFights, true, 5}, {14, Counts::roomFights, true, 1},
};
// The main line: the mission that follows one whose reward was taken.
constexpr std::pair<int64_t, int64_t> kNextMain[] = {{1, 3}};

std::vector<int64_t> timesOf(const Account& account, Counts counts) {
    if (counts == Counts::worldFights) return account.worldFights;
    if (counts == Counts::roomFights) return account.roomFights;
    if (counts == Counts::signings) return account.club.draft.signings;
    std::vector<int64_t> times;
    for (const ArenaFight& fight : account.arenaFights) times.push_back(fight.time);
    return times;
}

// A row's count: what the files give, and the fights played here (today's for a daily one).
void countPlayed(const Exchange& e, const Account& account, Dictionary& row) {
    for (const Goal& goal : kGoals) {
        if (goal.missionId != row.int64Value("missionId") || row.intValue("isReward") == 1)
            continue;
        const std::vector<int64_t> times = timesOf(account, goal.counts);
        const auto played = std::count_if(times.begin(), times.end(), [&](int64_t time) {
            return !goal.daily || time / kDaySeconds == e.now / kDaySeconds;
        });
        const int64_t value = row.int64Value("value") + played;
        row.setInt("value", value);
        if (value >= goal.needed) row.setInt("isComplete", 1);
    }
}

Ref<Dictionary> mainMission(int64_t id) {
    auto row = Dictionary::create();
    row->setInt("missionId", id);
    row->setInt("isComplete", 0);
    row->setInt("isReward", 0);
    row->setInt("type", 1);
    row->setInt("value", 0);
    return row;
}

// The main line's head whose reward was taken steps back behind the next mission.
void leadOn(Array& main, const std::set<int64_t>& taken) {
    const Dictionary* head = main.dictAt(0);
    if (!head || !taken.count(head->int64Value("missionId"))) return;
    for (const auto& [done, next] : kNextMain)
        if (head->int64Value("missionId") == done) main.insert(0, mainMission(next));
}

void missionLists(Exchange& e) {
    const std::set<int64_t>& taken = clubOf(e).rewards.missionsTaken;
    const Account* account = accountOf(e);
    if (Array* main = e.reply->array("m1")) leadOn(*main, taken);
    for (const char* list : {"m1", "m2", "m3", "m4"})
        for (Dictionary& row : engine::dictionariesOf(e.reply->array(list))) {
            if (taken.count(row.int64Value("missionId")))
                row.setText("isComplete", "0"), row.setText("isReward", "1");
            else if (account)
                countPlayed(e, *account, row);
        }
}

void rewardMission(Exchange& e) {
    const int64_t which = e.request.int64Value("missionId");
    if (!clubOf(e).rewards.missionsTaken.insert(which).second)
        return void(e.result = kMissionRewardTaken);
    if (Account* account = accountOf(e))
        account->wallet.money += e.reply->int64Value("getTrainMoney");
}

}  // namespace

void addMissionRules(RuleTable& rules) {
    rules[msg::ListMission] = missionLists;
    rules[msg::ListDailyMission] = missionLists;
    rules[msg::RewardMission] = rewardMission;
}

}  // namespace practice
