#include "WelfareRules.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr int kFreeDraws = 1, kPaidDraws = 3, kDrawPrice = 20;
constexpr int kManagerLevel = 62;
constexpr std::size_t kLongestCode = 20;

struct Code {
    std::string_view code;
    int itemInfoId;
    const char* name;
    const char* icon;
    const char* desc;
};
// The practice codes; the last one was exchanged by another manager already.
constexpr Code kCodes[] = {
    {"TIPOFF2026", 31000001, "新秀礼包", "bb_gift", "内含初级训练卡5张、球券20。"},
    {"HOOPS888", 31000002, "球券礼包", "fl_ticket", "内含球券88。"},
    {"USED0001", 31000003, "老友礼包", "bb_gift", "内含资金20000。"},
};
constexpr std::string_view kCodeTakenElsewhere = "USED0001";

std::set<int64_t> marks(const Exchange& e, const std::string& name) {
    return e.state.marks(e.session.token, name);
}
void mark(Exchange& e, const std::string& name, int64_t value) {
    e.state.addMark(e.session.token, name, value);
}

// The draws of the day, one mark per draw.
std::string drawsOfToday(const Exchange& e) {
    const auto time = static_cast<std::time_t>(e.now);
    std::tm date{};
    localtime_r(&time, &date);
    return "lottery:" +
           std::to_string((date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday);
}

void drawCounts(Exchange& e, int draws) {
    const int paid = std::max(0, draws - kFreeDraws);
    e.reply->setInt("remainNums", std::max(0, kFreeDraws - draws));
    e.reply->setInt("luckyNums", 0);
    e.reply->setInt("useTicketNums", paid * kDrawPrice);
    e.reply->setInt("nextUseTicket", kDrawPrice);
}

void lotteryState(Exchange& e) {
    drawCounts(e, static_cast<int>(marks(e, drawsOfToday(e)).size()));
}

void draw(Exchange& e) {
    const int draws = static_cast<int>(marks(e, drawsOfToday(e)).size());
    if (draws >= kFreeDraws + kPaidDraws) return void(e.result = kDrawsUsedUp);
    mark(e, drawsOfToday(e), draws + 1);
    e.reply->setInt("cell", kLotteryRound[std::size_t(draws) % std::size(kLotteryRound)]);
    drawCounts(e, draws + 1);
}

// The packs of the data file, those the account took marked so.
Ref<Array> growthPacks(const Exchange& e, const Array* packs) {
    const std::set<int64_t> taken = marks(e, "growth");
    auto all = Array::create();
    for (const Dictionary& pack : engine::dictionariesOf(packs)) {
        Ref<Dictionary> copy = pack.shallowCopy();
        if (taken.count(pack.int64Value("belongLevel"))) copy->setInt("isGet", 1);
        all->add(copy);
    }
    return all;
}

Ref<Array> slice(const Array* list, std::size_t from, std::size_t count) {
    auto part = Array::create();
    for (std::size_t i = from; list && i < list->count() && i < from + count; ++i)
        part->add(Ref<engine::Object>(list->at(i)));
    return part;
}

void growthPage(Exchange& e) {
    const Ref<Array> packs = growthPacks(e, e.reply->array("giftList"));
    const Ref<Array> items = slice(e.reply->array("itemInfo"), 0, packs->count());
    const int pages =
        std::max<int>(1, int((packs->count() + kGrowthPacksAPage - 1) / kGrowthPacksAPage));
    const int page = std::clamp(e.request.intValue("nowPage"), 1, pages);
    const auto from = std::size_t(page - 1) * kGrowthPacksAPage;
    e.reply->set("giftList", slice(packs, from, kGrowthPacksAPage));
    e.reply->set("itemInfo", slice(items, from, kGrowthPacksAPage));
    e.reply->setInt("nowPage", page);
    e.reply->setInt("allPage", pages);
}

Ref<Dictionary> dataReply(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    return fields ? engine::JsonReader::parseDictionary(*fields) : Dictionary::create();
}

// The pack of the level, taken once, with its item as the reply.
void takeGrowthPack(Exchange& e) {
    const Ref<Dictionary> show = dataReply(e, msg::GiftGrowthShow);
    const Ref<Array> packs = growthPacks(e, show->array("giftList"));
    const int64_t level = e.request.int64Value("belongLevel");
    for (std::size_t i = 0; i < packs->count(); ++i) {
        const Dictionary* pack = packs->dictAt(i);
        if (!pack || pack->int64Value("belongLevel") != level) continue;
        if (pack->intValue("isGet") != 0) return void(e.result = kGrowthPackTaken);
        if (level > kManagerLevel) return void(e.result = kGrowthLevelTooLow);
        mark(e, "growth", level);
        e.reply->set("itemInfo", slice(show->array("itemInfo"), i, 1));
        return;
    }
    e.result = kGiftNotEarned;
}

void markWeekGifts(Exchange& e) {
    const std::set<int64_t> taken = marks(e, "week gifts");
    for (Dictionary& gift : engine::dictionariesOf(e.reply->array("giftList")))
        if (taken.count(gift.int64Value("day"))) gift.setInt("isGet", 1);
}

// A day's gift once its day came and both its targets are met.
void takeWeekGift(Exchange& e) {
    const Ref<Dictionary> show = dataReply(e, msg::Gift7DayShow);
    const int64_t day = e.request.int64Value("day");
    const std::set<int64_t> taken = marks(e, "week gifts");
    for (const Dictionary& gift : engine::dictionariesOf(show->array("giftList"))) {
        if (gift.int64Value("day") != day) continue;
        if (gift.intValue("isGet") != 0 || taken.count(day)) return void(e.result = kWeekGiftTaken);
        if (day > show->int64Value("nowDay")) return void(e.result = kWeekDayNotReached);
        if (gift.intValue("isSuccess1") != 1 || gift.intValue("isSuccess2") != 1)
            return void(e.result = kWeekTargetsOpen);
        mark(e, "week gifts", day);
        e.reply->setInt("day", day);
        e.reply->setInt("useMoney", gift.int64Value("useMoney"));
        return;
    }
    e.result = kGiftNotEarned;
}

bool wellFormed(std::string_view code) {
    return !code.empty() && code.size() <= kLongestCode &&
           std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c); });
}

void exchangeCode(Exchange& e) {
    const std::string code = e.request.text("code");
    if (!wellFormed(code)) return void(e.result = kInvalidCode);
    const auto found = std::find_if(std::begin(kCodes), std::end(kCodes),
                                    [&](const Code& known) { return known.code == code; });
    if (found == std::end(kCodes)) return void(e.result = kNoSuchCode);
    if (found->code == kCodeTakenElsewhere) return void(e.result = kCodeUsed);
    if (marks(e, "gift codes").count(found->itemInfoId)) return void(e.result = kCodePackTaken);
    mark(e, "gift codes", found->itemInfoId);
    e.reply->setInt("itemInfoId", found->itemInfoId);
    e.reply->setText("itemInfoName", found->name);
    e.reply->setText("itemIcon", found->icon);
    e.reply->setText("desc", found->desc);
    e.reply->setText("mark", "");
}

}  // namespace

void addWelfareRules(RuleTable& rules) {
    rules[msg::GiftEveryDayLoginShow] = lotteryState;
    rules[msg::GiftEveryDayLoginGet] = draw;
    rules[msg::GiftGrowthShow] = growthPage;
    rules[msg::GiftGrowthGet] = takeGrowthPack;
    rules[msg::Gift7DayShow] = markWeekGifts;
    rules[msg::Gift7DayGet] = takeWeekGift;
    rules[msg::CodeExchange] = exchangeCode;
}

}  // namespace practice
