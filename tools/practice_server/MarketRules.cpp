#include "MarketRules.h"

#include <string>

#include "BagAccount.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/mall.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

// One mark a purchase: its place among the account's purchases, the number bought and the
// good's id, so that two equal purchases stay two marks.
constexpr const char* kBought = "market purchases";
constexpr int kCountShift = 32, kOrderShift = 48;
constexpr int64_t kIdMask = (int64_t{1} << kCountShift) - 1, kCountMask = 0xffff;

Ref<Dictionary> dataReply(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    Ref<Dictionary> reply = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    return reply ? reply : Dictionary::create();
}

// How many of the good the account has bought.
int64_t bought(const Exchange& e, int64_t commodityId) {
    int64_t count = 0;
    for (const int64_t mark : e.state.marks(e.session.token, kBought))
        if ((mark & kIdMask) == commodityId) count += (mark >> kCountShift) & kCountMask;
    return count;
}

Ref<Dictionary> goodOnSale(const Exchange& e, int64_t commodityId) {
    for (const uint16_t list : {msg::MallcList, msg::MallTLCList}) {
        const Ref<Dictionary> reply = dataReply(e, list);
        for (Dictionary& good : engine::dictionariesOf(reply->array("data")))
            if (good.int64Value("commodityId") == commodityId) return Ref<Dictionary>(&good);
    }
    return nullptr;
}

int64_t spent(const Exchange& e) {
    int64_t total = 0;
    for (const int64_t mark : e.state.marks(e.session.token, kBought))
        if (const Ref<Dictionary> good = goodOnSale(e, mark & kIdMask))
            total += good->int64Value("salePrice") * ((mark >> kCountShift) & kCountMask);
    return total;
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

void buy(Exchange& e) {
    const int64_t id = e.request.int64Value("commodityId"), count = e.request.int64Value("num");
    const Ref<Dictionary> good = goodOnSale(e, id);
    if (!good) return void(e.result = kGoodNotOnSale);
    if (count < 1 || count > kCountMask || count > good->int64Value("remainNum") - bought(e, id))
        return void(e.result = kGoodSoldOut);
    if (good->int64Value("salePrice") * count > walletOf(e).money)
        return void(e.result = kMarketNoMoney);
    const auto order = static_cast<int64_t>(e.state.marks(e.session.token, kBought).size());
    e.state.addMark(e.session.token, kBought, (order << kOrderShift) | (count << kCountShift) | id);
    bag::change(e, good->int64Value("itemInfoId"), count);
    e.reply->setInt("commodityId", id);
    e.reply->setInt("num", count);
}

}  // namespace

Wallet marketRecord(Exchange& e) {
    return {.money = -spent(e)};
}

void addMarketRules(RuleTable& rules) {
    rules[msg::MallcList] = regularGoods;
    rules[msg::MallTLCList] = timeLimitedGoods;
    rules[msg::MallBuyInGame] = buy;
}

}  // namespace practice
