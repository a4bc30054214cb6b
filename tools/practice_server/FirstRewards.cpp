/*
 * Looks a finished request up in a table of gifts and pays each kind once per account, with
 * firstRewards remembering the kinds already paid.
 */
#include "FirstRewards.h"

#include "BagAccount.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

struct FirstReward {
    uint16_t request;
    Wallet gift;
    int64_t itemKind = 0, items = 0;  // into the bag
};
// 首战奖励, 强化奖励, 升星奖励, 激发奖励, 经理赛奖励.
const FirstReward kRewards[] = {
    {msg::ChallengeFight, {.money = 20000}},
    {msg::PlayerTrainingPlayer, {.trainPoint = 500}},
    {msg::PlayerStarUp, {.gold = 50}},
    {msg::ExciteLyExcite, {}, bag::kExcitationPotion, 2},
    {msg::MatchRoomFightQuick, {.ticket = 20}},
    {msg::MatchRoomFight, {.ticket = 20}},
};

// Both room fights give the one manager-match reward.
uint16_t rewardKind(uint16_t request) {
    return request == msg::MatchRoomFight ? msg::MatchRoomFightQuick : request;
}

}  // namespace

bool giveFirstReward(Exchange& e, Account& account) {
    // A failed request returns before anything is marked, so the reward is still there for the
    // next try.
    if (!account.newManager || e.result != 0) return false;
    // The id is compared first, so only a request with a reward enters firstRewards. insert marks
    // the kind and tells whether it was new: once MatchRoomFight has paid, MatchRoomFightQuick
    // finds the kind present and gives nothing.
    for (const FirstReward& reward : kRewards)
        if (reward.request == e.id && account.firstRewards.insert(rewardKind(e.id)).second) {
            account.wallet += reward.gift;
            if (reward.items > 0) bag::change(e, reward.itemKind, reward.items);
            return true;
        }
    return false;
}

}  // namespace practice
