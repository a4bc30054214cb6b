#include "SponsorRules.h"

#include "engine/io/JsonReader.h"
#include "protocol/ids/group_buy.h"
#include "protocol/ids/mall.h"
#include "protocol/ids/sponsor.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr const char* kSponsorDays = "sponsorship days taken";
constexpr const char* kJoined = "group purchases joined";
constexpr int64_t kDaySeconds = 86400;

Rule buyRule = nullptr;

Ref<Dictionary> dataReply(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    Ref<Dictionary> parsed = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    return parsed ? parsed : Dictionary::create();
}

int64_t today(const Exchange& e) {
    return e.now / kDaySeconds;
}
bool takenToday(const Exchange& e) {
    return e.state.marks(e.session.token, kSponsorDays).count(today(e)) != 0;
}
int64_t sponsorMoney(const Exchange& e) {
    return dataReply(e, msg::SponsorInfo)->int64Value("getMoney");
}
int64_t groupCommodity(const Exchange& e) {
    return dataReply(e, msg::TuanInfo)->int64Value("commodityId");
}
bool joined(const Exchange& e) {
    return e.state.marks(e.session.token, kJoined).count(groupCommodity(e)) != 0;
}

// The day's takes and the wait to the next day.
void showSponsorDay(Exchange& e) {
    const bool taken = takenToday(e);
    e.reply->setInt("dayCount", taken ? 1 : 0);
    e.reply->setInt("freeCd", taken ? kDaySeconds - e.now % kDaySeconds : 0);
}

void sponsorInfo(Exchange& e) {
    showSponsorDay(e);
}

void takeSponsorship(Exchange& e) {
    if (takenToday(e)) return void(e.result = kSponsorWaiting);
    e.state.addMark(e.session.token, kSponsorDays, today(e));
    e.reply->setInt("getMoney", sponsorMoney(e));
    e.reply->setInt("nextGetMoney", sponsorMoney(e));
    showSponsorDay(e);
}

void groupInfo(Exchange& e) {
    const bool in = joined(e);
    e.reply->setInt("isJoin", in ? 1 : 0);
    e.reply->setInt("joinNum", e.reply->int64Value("joinNum") + (in ? 1 : 0));
}

// The money the sponsorship gave less what the group purchase took.
int64_t moneyChange(const Exchange& e) {
    const auto days = static_cast<int64_t>(e.state.marks(e.session.token, kSponsorDays).size());
    const auto groups = static_cast<int64_t>(e.state.marks(e.session.token, kJoined).size());
    return days * sponsorMoney(e) - groups * kGroupPurchasePrice;
}

// Other goods of the mall are another feature's.
void joinGroup(Exchange& e) {
    if (e.request.int64Value("commodityId") != groupCommodity(e)) {
        if (buyRule) buyRule(e);
        return;
    }
    if (joined(e)) return void(e.result = kGroupJoined);
    const int64_t money = walletOf(e).money;
    if (money < kGroupPurchasePrice) return void(e.result = kTooLittleMoney);
    e.state.addMark(e.session.token, kJoined, groupCommodity(e));
    e.reply->setInt("commodityId", groupCommodity(e));
    e.reply->setInt("num", 1);
}

}  // namespace

Wallet sponsorRecord(Exchange& e) {
    return {.money = moneyChange(e)};
}

void addSponsorRules(RuleTable& rules) {
    buyRule = rules[msg::MallBuyInGame];
    rules[msg::SponsorInfo] = sponsorInfo;
    rules[msg::SponsorGet] = takeSponsorship;
    rules[msg::TuanInfo] = groupInfo;
    rules[msg::MallBuyInGame] = joinGroup;
}

}  // namespace practice
