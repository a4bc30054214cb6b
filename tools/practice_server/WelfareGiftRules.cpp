// The seven-day gifts and the gift codes of the welfare rules.
#include "WelfareRules.h"

#include "Account.h"
#include "BagAccount.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "protocol/ids/exchange_codes.h"
#include "protocol/ids/gifts.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr std::size_t kLongestCode = 20;

struct Code {
    std::string_view code;
    // Also the key under which an account's exchanged packs are remembered, so two codes with the
    // same number would count as one pack.
    int itemInfoId;
    const char* name;
    const char* icon;
    const char* desc;
};
// The practice codes; the last one was exchanged by another manager already.
constexpr Code kCodes[] = {
    {"TIPOFF2026", 31000001, "新秀礼包", "bb_gift", "内含初级训练卡×5、球券×20。"},
    {"HOOPS888", 31000002, "球券礼包", "fl_ticket", "内含球券×88。"},
    {"USED0001", 31000003, "老友礼包", "bb_gift", "内含资金×20000。"},
};
// Must also stand in kCodes: exchangeCode compares it only after the code was found there, and
// would otherwise answer kNoSuchCode.
constexpr std::string_view kCodeTakenElsewhere = "USED0001";

// The reference is changeable even from a const Exchange, so an insert through it is kept in the
// club's record.
RewardsPart& rewards(const Exchange& e) {
    return clubOf(e).rewards;
}

// Only adds marks to the list already in the reply; a gift the data marks as taken stays so.
void markWeekGifts(Exchange& e) {
    const std::set<int64_t>& taken = rewards(e).weekGifts;
    for (Dictionary& gift : engine::dictionariesOf(e.reply->array("giftList")))
        if (taken.count(gift.int64Value("day"))) gift.setInt("isGet", 1);
}

// A day's gift once its day came and both its targets are met.
void takeWeekGift(Exchange& e) {
    const Ref<Dictionary> show = dataReply(e, msg::Gift7DayShow);
    const int64_t day = e.request.int64Value("day");
    const std::set<int64_t>& taken = rewards(e).weekGifts;
    for (const Dictionary& gift : engine::dictionariesOf(show->array("giftList"))) {
        if (gift.int64Value("day") != day) continue;
        // Either the data's mark or the account's own record is enough to refuse. The order of the
        // checks settles which code is answered: a gift already taken is reported as such even if
        // its targets are open.
        if (gift.intValue("isGet") != 0 || taken.count(day)) return void(e.result = kWeekGiftTaken);
        if (day > show->int64Value("nowDay")) return void(e.result = kWeekDayNotReached);
        if (gift.intValue("isSuccess1") != 1 || gift.intValue("isSuccess2") != 1)
            return void(e.result = kWeekTargetsOpen);
        const int64_t price = gift.int64Value("useMoney");
        // The last check comes before the first change, so a refused request costs no money and
        // leaves the day open.
        if (walletOf(e).money < price) return void(e.result = kShortOfMoney);
        changeFigures(e, {.money = -price});
        for (const Dictionary& item : engine::dictionariesOf(show->array("itemInfo")))
            if (item.int64Value("itemInfoId") == gift.int64Value("itemId"))
                bag::receive(e, item, std::max<int64_t>(1, item.int64Value("num")));
        // From here on a second request for the day ends in kWeekGiftTaken.
        rewards(e).weekGifts.insert(day);
        e.reply->setInt("day", day);
        e.reply->setInt("useMoney", gift.int64Value("useMoney"));
        return;
    }
    // Reached only when the list has no gift for the requested day.
    e.result = kGiftNotEarned;
}

bool wellFormed(std::string_view code) {
    // Empty codes, codes of more than 20 characters and those with a blank or hyphen are refused
    // before any lookup. The characters are taken as unsigned because isalnum is undefined for
    // negative values.
    return !code.empty() && code.size() <= kLongestCode &&
           std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c); });
}

void exchangeCode(Exchange& e) {
    const std::string code = e.request.text("code");
    if (!wellFormed(code)) return void(e.result = kInvalidCode);
    // The comparison is exact in case: "hoops888" is well formed but answered with kNoSuchCode.
    const auto found = std::find_if(std::begin(kCodes), std::end(kCodes),
                                    [&](const Code& known) { return known.code == code; });
    if (found == std::end(kCodes)) return void(e.result = kNoSuchCode);
    if (found->code == kCodeTakenElsewhere) return void(e.result = kCodeUsed);
    // The insert is test and record in one: it reports false when the pack's number was already
    // there.
    if (!rewards(e).giftCodes.insert(found->itemInfoId).second)
        return void(e.result = kCodePackTaken);
    e.reply->setInt("itemInfoId", found->itemInfoId);
    e.reply->setText("itemInfoName", found->name);
    e.reply->setText("itemIcon", found->icon);
    e.reply->setText("desc", found->desc);
    e.reply->setText("mark", "");
    // The reply itself serves as the item for the bag, so its fields have to be filled in before
    // this call.
    bag::receive(e, *e.reply, 1);
}

}  // namespace

void addWelfareGiftRules(RuleTable& rules) {
    rules[msg::Gift7DayShow] = markWeekGifts;
    rules[msg::Gift7DayGet] = takeWeekGift;
    rules[msg::CodeExchange] = exchangeCode;
}

}  // namespace practice
