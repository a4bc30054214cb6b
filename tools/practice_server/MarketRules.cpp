/*
 * Shows the goods with the account's own purchases taken off their stock, and carries out
 * purchases. The data lists are never written back: the count of goods bought, kept in the
 * account's club, is subtracted each time a list is shown or a purchase is checked. A purchase
 * passes every check before it changes the count, the money and the bag, so a refusal leaves all
 * three as they were.
 */
#include "MarketRules.h"

#include <string>

#include "BagAccount.h"
#include "PlanRules.h"
#include "SponsorRules.h"
#include "engine/core/Array.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

// The most of one good a purchase takes.
constexpr int64_t kMostAtOnce = 0xffff;

// How many of the good the account has bought.
int64_t bought(const Exchange& e, int64_t commodityId) {
    const auto& goods = clubOf(e).mall.bought;
    const auto found = goods.find(commodityId);
    return found == goods.end() ? 0 : found->second;
}

// Searches both lists as the data gives them, so the good's remainNum is still the full stock and
// the caller must subtract what was bought. Null means neither list has the good.
Ref<Dictionary> goodOnSale(const Exchange& e, int64_t commodityId) {
    for (const uint16_t list : {msg::MallcList, msg::MallTLCList}) {
        const Ref<Dictionary> reply = dataReply(e, list);
        for (Dictionary& good : engine::dictionariesOf(reply->array("data")))
            if (good.int64Value("commodityId") == commodityId) return Ref<Dictionary>(&good);
    }
    return nullptr;
}

void showStock(Exchange& e) {
    for (Dictionary& good : engine::dictionariesOf(e.reply->array("data"))) {
        const int64_t left =
            good.int64Value("remainNum") - bought(e, good.int64Value("commodityId"));
        good.setInt("remainNum", left > 0 ? left : 0);
    }
}

void regularGoods(Exchange& e) {
    showStock(e);
}

void timeLimitedGoods(Exchange& e) {
    showStock(e);
    for (Dictionary& good : engine::dictionariesOf(e.reply->array("data")))
        good.setInt("limitTime", e.now + good.int64Value("limitTime"));
}

// The mall's one purchase: a financial plan and the group purchase are goods of their own
// features; every other is the market's.
void buy(Exchange& e) {
    if (buyPlan(e) || joinGroupPurchase(e)) return;
    const int64_t id = e.request.int64Value("commodityId"), count = e.request.int64Value("num");
    const Ref<Dictionary> good = goodOnSale(e, id);
    if (!good) return void(e.result = kGoodNotOnSale);
    // With a stock of 10 and 7 bought, 3 passes and 4 is refused. The cap also bounds the
    // multiplication that follows.
    if (count < 1 || count > kMostAtOnce || count > good->int64Value("remainNum") - bought(e, id))
        return void(e.result = kGoodSoldOut);
    const int64_t price = good->int64Value("salePrice") * count;
    if (price > walletOf(e).money) return void(e.result = kMarketNoMoney);
    clubOf(e).mall.bought[id] += count;
    changeFigures(e, {.money = -price});
    // The bag counts by itemInfoId, while the purchase count above goes by commodityId; the two
    // must not be swapped.
    bag::change(e, good->int64Value("itemInfoId"), count);
    e.reply->setInt("commodityId", id);
    e.reply->setInt("num", count);
}

}  // namespace

void addMarketRules(RuleTable& rules) {
    rules[msg::MallcList] = regularGoods;
    rules[msg::MallTLCList] = timeLimitedGoods;
    rules[msg::MallBuyInGame] = buy;
}

}  // namespace practice
