/*
 * Records which activity gifts a club has taken and answers later requests from that record. The
 * accept rules test their conditions in order, set a result code at the first that fails, and
 * otherwise write to the club's RewardsPart. The list rules lay that part over the reply already
 * in the exchange, so a gift accepted in one request shows as taken in the next list.
 */
#include "ActivityRules.h"

#include <set>
#include <string>

#include "engine/core/Array.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

// The next-day gift's "isget": open on its day, taken, or its day still to come.
constexpr int kGiftOpen = 1, kGiftTaken = 2, kGiftTomorrow = 0;

RewardsPart& rewards(const Exchange& e) {
    return clubOf(e).rewards;
}
bool firstBuyTaken(const Exchange& e) {
    return rewards(e).firstBuyTaken;
}

// The list's element whose field holds the value, from the data files' reply of the id.
Ref<Dictionary> listed(const Exchange& e, uint16_t id, const char* list, const char* field,
                       int64_t value) {
    // This is the data files' reply, without the club's own marks, so callers still have to look
    // in RewardsPart for what was taken.
    const Ref<Dictionary> reply = dataReply(e, id);
    for (Dictionary& entry : engine::dictionariesOf(reply ? reply->array(list) : nullptr))
        if (entry.int64Value(field) == value) return Ref<Dictionary>(&entry);
    return nullptr;
}

// Entries whose value is not in the set keep the flag they came with.
void markTaken(Dictionary& reply, const char* list, const char* field,
               const std::set<int64_t>& taken, const char* flag, int64_t value) {
    for (Dictionary& entry : engine::dictionariesOf(reply.array(list)))
        if (taken.count(entry.int64Value(field))) entry.setInt(flag, value);
}

void firstBuyInfo(Exchange& e) {
    if (firstBuyTaken(e)) e.reply->setInt("acceptReward", 1);
}

void firstBuyAccept(Exchange& e) {
    if (dataReply(e, msg::FirstBuyInfo)->intValue("firstBuy") == 0)
        e.result = kNoPurchaseYet;
    else if (firstBuyTaken(e))
        e.result = kFirstBuyTaken;
    else
        rewards(e).firstBuyTaken = true;
}

void fundInfo(Exchange& e) {
    markTaken(*e.reply, "foundationInfo", "id", rewards(e).fundShares, "accept", 1);
}

void fundAccept(Exchange& e) {
    const int64_t id = e.request.int64Value("id");
    const Ref<Dictionary> share = listed(e, msg::FoundationInfo, "foundationInfo", "id", id);
    // Tested before the share itself, so a club without the first purchase's reward gets
    // kFundNeedsFirstBuy even for an id that no share has.
    if (!firstBuyTaken(e)) {
        e.result = kFundNeedsFirstBuy;
    } else if (!share) {
        e.result = kNoSuchFundShare;
    } else if (rewards(e).fundShares.count(id)) {
        e.result = kFundShareTaken;
    } else {
        rewards(e).fundShares.insert(id);
        e.reply->setInt("id", id);
        e.reply->setInt("type", share->int64Value("type"));
        e.reply->setText("num", share->text("num"));
    }
}

void nextDayShow(Exchange& e) {
    markTaken(*e.reply, "nextDayGiftList", "days", rewards(e).nextDayGifts, "isget", kGiftTaken);
}

void nextDayGet(Exchange& e) {
    const int64_t day = e.request.int64Value("day");
    const Ref<Dictionary> gift = listed(e, msg::GiftNextDayShow, "nextDayGiftList", "days", day);
    if (!gift) {
        e.result = kNoSuchNextDayGift;
    } else if (rewards(e).nextDayGifts.count(day)) {
        // The club's own record comes before the data files' flag, which stays at open after the
        // gift is taken here.
        e.result = kNextDayGiftTaken;
    } else if (gift->intValue("isget") != kGiftOpen) {
        // A flag of 0 refuses with kNextDayGiftTomorrow; any other value that is not open, such as
        // 2, refuses with kNextDayGiftTaken.
        e.result =
            gift->intValue("isget") == kGiftTomorrow ? kNextDayGiftTomorrow : kNextDayGiftTaken;
    } else {
        rewards(e).nextDayGifts.insert(day);
        e.reply->setInt("day", day);
    }
}

}  // namespace

void addActivityRules(RuleTable& rules) {
    rules[msg::FirstBuyInfo] = firstBuyInfo;
    rules[msg::FirstBuyAcceptReward] = firstBuyAccept;
    rules[msg::FoundationInfo] = fundInfo;
    rules[msg::FoundationAccept] = fundAccept;
    rules[msg::GiftNextDayShow] = nextDayShow;
    rules[msg::GiftNextDayGet] = nextDayGet;
}

}  // namespace practice
