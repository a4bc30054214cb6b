/*
 * Answers the lottery's and the growth packs' messages by combining the data's replies with what
 * the account's rewards part remembers. The lottery rests on one number, the size of today's set
 * of draws, from which price, cell and remaining draws all follow. Growth packs are copied and
 * marked first, then either cut into pages or searched for one level. The handlers that give
 * something away finish their checks before they change the account.
 */
#include "WelfareRules.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "Account.h"
#include "BagAccount.h"
#include "engine/core/Array.h"
#include "protocol/ids/gifts.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

// Together four draws a day, as many as kLotteryRound has cells; the three paid ones cost 60
// tickets in all.
constexpr int kFreeDraws = 1, kPaidDraws = 3, kDrawPrice = 20;
// Growth packs up to and including this level can be taken; higher ones answer kGrowthLevelTooLow.
constexpr int kManagerLevel = 62;

RewardsPart& rewards(const Exchange& e) {
    return clubOf(e).rewards;
}

// The draws of the day, by the local date.
std::set<int64_t>& drawsOfToday(const Exchange& e) {
    const auto time = static_cast<std::time_t>(e.now);
    std::tm date{};
    localtime_r(&time, &date);
    // tm_year counts from 1900 and tm_mon from 0, so 126, 2 and 5 make the key 20260305. Each
    // local date gets its own key, and so the count starts afresh at local midnight.
    return rewards(e).draws[(date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday];
}

void drawCounts(Exchange& e, int draws) {
    // The free draw is not paid for: after three draws two were paid, which makes 40 tickets used
    // and no free draw left.
    const int paid = std::max(0, draws - kFreeDraws);
    e.reply->setInt("remainNums", std::max(0, kFreeDraws - draws));
    e.reply->setInt("luckyNums", 0);
    e.reply->setInt("useTicketNums", paid * kDrawPrice);
    e.reply->setInt("nextUseTicket", kDrawPrice);
}

void lotteryState(Exchange& e) {
    drawCounts(e, static_cast<int>(drawsOfToday(e).size()));
}

void draw(Exchange& e) {
    const int draws = static_cast<int>(drawsOfToday(e).size());
    if (draws >= kFreeDraws + kPaidDraws) return void(e.result = kDrawsUsedUp);
    // With no draw yet today the price is 0, with one to three it is 20, and a fifth draw was
    // refused above.
    const int64_t price = draws >= kFreeDraws ? kDrawPrice : 0;
    if (walletOf(e).ticket < price) return void(e.result = kShortOfTickets);
    // The number itself is unique within the day, so the set grows by exactly one with each draw;
    // inserting an old number would leave the count unchanged.
    drawsOfToday(e).insert(draws + 1);
    changeFigures(e, {.ticket = -price});
    // Uses the count from before this draw: the first wins cell 7, the fourth cell 5. The
    // remainder matters only if more draws than cells are allowed.
    e.reply->setInt("cell", kLotteryRound[std::size_t(draws) % std::size(kLotteryRound)]);
    drawCounts(e, draws + 1);
}

// The packs of the data file, those the account took marked so.
Ref<Array> growthPacks(const Exchange& e, const Array* packs) {
    const std::set<int64_t>& taken = rewards(e).growthPacks;
    auto all = Array::create();
    for (const Dictionary& pack : engine::dictionariesOf(packs)) {
        // The mark goes on a copy, so the list passed in keeps its own state.
        Ref<Dictionary> copy = pack.shallowCopy();
        if (taken.count(pack.int64Value("belongLevel"))) copy->setInt("isGet", 1);
        all->add(copy);
    }
    return all;
}

Ref<Array> slice(const Array* list, std::size_t from, std::size_t count) {
    auto part = Array::create();
    // A null list, or a start beyond the end, gives an empty part, and a last page may be shorter
    // than count.
    for (std::size_t i = from; list && i < list->count() && i < from + count; ++i)
        part->add(Ref<engine::Object>(list->at(i)));
    return part;
}

void growthPage(Exchange& e) {
    const Ref<Array> packs = growthPacks(e, e.reply->array("giftList"));
    // Packs and items belong together by position, so both lists are cut to the same length and
    // paged from the same start.
    const Ref<Array> items = slice(e.reply->array("itemInfo"), 0, packs->count());
    const int pages =
        std::max<int>(1, int((packs->count() + kGrowthPacksAPage - 1) / kGrowthPacksAPage));
    // A page outside the range is moved to the nearest one: of three pages, 0 becomes 1 and 9
    // becomes 3.
    const int page = std::clamp(e.request.intValue("nowPage"), 1, pages);
    const auto from = std::size_t(page - 1) * kGrowthPacksAPage;
    e.reply->set("giftList", slice(packs, from, kGrowthPacksAPage));
    e.reply->set("itemInfo", slice(items, from, kGrowthPacksAPage));
    e.reply->setInt("nowPage", page);
    e.reply->setInt("allPage", pages);
}

// The pack of the level, taken once into the bag, with its item as the reply.
void takeGrowthPack(Exchange& e) {
    const Ref<Dictionary> show = dataReply(e, msg::GiftGrowthShow);
    const Ref<Array> packs = growthPacks(e, show->array("giftList"));
    const int64_t level = e.request.int64Value("belongLevel");
    for (std::size_t i = 0; i < packs->count(); ++i) {
        const Dictionary* pack = packs->dictAt(i);
        if (!pack || pack->int64Value("belongLevel") != level) continue;
        if (pack->intValue("isGet") != 0) return void(e.result = kGrowthPackTaken);
        if (level > kManagerLevel) return void(e.result = kGrowthLevelTooLow);
        // The pack's item stands at the same index in "itemInfo". If there is none, the request is
        // refused before the pack is recorded as taken.
        const Ref<Array> item = slice(show->array("itemInfo"), i, 1);
        const Dictionary* given = item->empty() ? nullptr : item->dictAt(0);
        if (!given) return void(e.result = kGiftNotEarned);
        rewards(e).growthPacks.insert(level);
        bag::receive(e, *given, 1);
        e.reply->set("itemInfo", item);
        return;
    }
    e.result = kGiftNotEarned;
}

}  // namespace

void addWelfareRules(RuleTable& rules) {
    rules[msg::GiftEveryDayLoginShow] = lotteryState;
    rules[msg::GiftEveryDayLoginGet] = draw;
    rules[msg::GiftGrowthShow] = growthPage;
    rules[msg::GiftGrowthGet] = takeGrowthPack;
    addWelfareGiftRules(rules);
}

}  // namespace practice
