/*
 * Pays the day's sponsorship and handles the one-time group purchase, with amounts and the
 * commodity read from the data replies. The account keeps the days taken and the commodities
 * joined, and the info replies are derived from these sets. Both actions test for refusals before
 * changing the account.
 */
#include "SponsorRules.h"

#include "protocol/MessageIds.h"

namespace practice {

namespace {

constexpr int64_t kDaySeconds = 86400;

int64_t today(const Exchange& e) {
    return e.now / kDaySeconds;
}
bool takenToday(const Exchange& e) {
    return clubOf(e).rewards.sponsorDays.count(today(e)) != 0;
}
int64_t sponsorMoney(const Exchange& e) {
    return dataReply(e, msg::SponsorInfo)->int64Value("getMoney");
}
int64_t groupCommodity(const Exchange& e) {
    return dataReply(e, msg::TuanInfo)->int64Value("commodityId");
}
bool joined(const Exchange& e) {
    return clubOf(e).mall.groupsJoined.count(groupCommodity(e)) != 0;
}

// The day's takes and the wait to the next day.
void showSponsorDay(Exchange& e) {
    const bool taken = takenToday(e);
    e.reply->setInt("dayCount", taken ? 1 : 0);
    // Counts down to the next multiple of 86400: at 80000 seconds into the day the wait is 6400.
    e.reply->setInt("freeCd", taken ? kDaySeconds - e.now % kDaySeconds : 0);
}

void sponsorInfo(Exchange& e) {
    showSponsorDay(e);
}

void takeSponsorship(Exchange& e) {
    if (takenToday(e)) return void(e.result = kSponsorWaiting);
    clubOf(e).rewards.sponsorDays.insert(today(e));
    changeFigures(e, {.money = sponsorMoney(e)});
    e.reply->setInt("getMoney", sponsorMoney(e));
    e.reply->setInt("nextGetMoney", sponsorMoney(e));
    // Comes after the insert, so the reply already shows one take and the wait.
    showSponsorDay(e);
}

void groupInfo(Exchange& e) {
    const bool in = joined(e);
    e.reply->setInt("isJoin", in ? 1 : 0);
    // The club is added on top of the data's number: 20 becomes 21 once it has joined.
    e.reply->setInt("joinNum", e.reply->int64Value("joinNum") + (in ? 1 : 0));
}

}  // namespace

bool joinGroupPurchase(Exchange& e) {
    if (e.request.int64Value("commodityId") != groupCommodity(e)) return false;
    // True means the request was handled here, even when refused; the refusal itself travels in
    // e.result.
    if (joined(e)) return e.result = kGroupJoined, true;
    if (walletOf(e).money < kGroupPurchasePrice) return e.result = kTooLittleMoney, true;
    clubOf(e).mall.groupsJoined.insert(groupCommodity(e));
    changeFigures(e, {.money = -kGroupPurchasePrice});
    e.reply->setInt("commodityId", groupCommodity(e));
    e.reply->setInt("num", 1);
    return true;
}

void addSponsorRules(RuleTable& rules) {
    rules[msg::SponsorInfo] = sponsorInfo;
    rules[msg::SponsorGet] = takeSponsorship;
    rules[msg::TuanInfo] = groupInfo;
}

}  // namespace practice
