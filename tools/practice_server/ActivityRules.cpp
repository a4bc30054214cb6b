#include "ActivityRules.h"

#include <set>
#include <string>

#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/first_buy.h"
#include "protocol/ids/foundation.h"
#include "protocol/ids/gifts.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr const char* kFirstBuy = "first buy taken";
constexpr const char* kFund = "fund shares taken";
constexpr const char* kNextDay = "next-day gifts taken";
// The next-day gift's "isget": open on its day, taken, or its day still to come.
constexpr int kGiftOpen = 1, kGiftTaken = 2, kGiftTomorrow = 0;

std::set<int64_t> marks(const Exchange& e, const char* name) {
    return e.state.marks(e.session.token, name);
}
bool firstBuyTaken(const Exchange& e) {
    return !marks(e, kFirstBuy).empty();
}

Ref<Dictionary> dataReply(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    return fields ? engine::JsonReader::parseDictionary(*fields) : Dictionary::create();
}

// The list's element whose field holds the value, from the data files' reply of the id.
Ref<Dictionary> listed(const Exchange& e, uint16_t id, const char* list, const char* field,
                       int64_t value) {
    const Ref<Dictionary> reply = dataReply(e, id);
    for (Dictionary& entry : engine::dictionariesOf(reply ? reply->array(list) : nullptr))
        if (entry.int64Value(field) == value) return Ref<Dictionary>(&entry);
    return nullptr;
}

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
        e.state.setOnlyMark(e.session.token, kFirstBuy, 1);
}

void fundInfo(Exchange& e) {
    markTaken(*e.reply, "foundationInfo", "id", marks(e, kFund), "accept", 1);
}

void fundAccept(Exchange& e) {
    const int64_t id = e.request.int64Value("id");
    const Ref<Dictionary> share = listed(e, msg::FoundationInfo, "foundationInfo", "id", id);
    if (!firstBuyTaken(e)) {
        e.result = kFundNeedsFirstBuy;
    } else if (!share) {
        e.result = kNoSuchFundShare;
    } else if (marks(e, kFund).count(id)) {
        e.result = kFundShareTaken;
    } else {
        e.state.addMark(e.session.token, kFund, id);
        e.reply->setInt("id", id);
        e.reply->setInt("type", share->int64Value("type"));
        e.reply->setText("num", share->text("num"));
    }
}

void nextDayShow(Exchange& e) {
    markTaken(*e.reply, "nextDayGiftList", "days", marks(e, kNextDay), "isget", kGiftTaken);
}

void nextDayGet(Exchange& e) {
    const int64_t day = e.request.int64Value("day");
    const Ref<Dictionary> gift = listed(e, msg::GiftNextDayShow, "nextDayGiftList", "days", day);
    if (!gift) {
        e.result = kNoSuchNextDayGift;
    } else if (marks(e, kNextDay).count(day)) {
        e.result = kNextDayGiftTaken;
    } else if (gift->intValue("isget") != kGiftOpen) {
        e.result =
            gift->intValue("isget") == kGiftTomorrow ? kNextDayGiftTomorrow : kNextDayGiftTaken;
    } else {
        e.state.addMark(e.session.token, kNextDay, day);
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
