#include "MarketRules.h"

#include <string>

#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

// One mark a purchase: its place among the account's purchases, the number bought and the
// good's id, so that two equal purchases stay two marks.
constexpr const char* kBought = "market purchases";
constexpr int kCountShift = 32, kOrderShift = 48;
constexpr int64_t kIdMask = (int64_t{1} << kCountShift) - 1, kCountMask = 0xffff;

Rule managerRule = nullptr, figuresRule = nullptr;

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

// The manager's money as the hub shows it now, after every feature's spending.
int64_t moneyNow(Exchange& e) {
    Exchange figures{msg::AutoManagerInfo,
                     e.request,
                     e.session,
                     e.state,
                     e.now,
                     dataReply(e, msg::AutoManagerInfo),
                     0,
                     {},
                     e.data};
    if (const auto rule = allRules().find(msg::AutoManagerInfo); rule != allRules().end())
        rule->second(figures);
    return figures.reply->int64Value("money");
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
    if (good->int64Value("salePrice") * count > moneyNow(e)) return void(e.result = kMarketNoMoney);
    const auto order = static_cast<int64_t>(e.state.marks(e.session.token, kBought).size());
    e.state.addMark(e.session.token, kBought, (order << kOrderShift) | (count << kCountShift) | id);
    e.reply->setInt("commodityId", id);
    e.reply->setInt("num", count);
}

void spend(Exchange& e, Rule before) {
    if (before) before(e);
    if (e.reply->has("money")) e.reply->setInt("money", e.reply->int64Value("money") - spent(e));
}
void managerData(Exchange& e) {
    spend(e, managerRule);
}
void managerFigures(Exchange& e) {
    spend(e, figuresRule);
}

}  // namespace

void addMarketRules(RuleTable& rules) {
    managerRule = rules[msg::PlayerGameData];
    figuresRule = rules[msg::AutoManagerInfo];
    rules[msg::PlayerGameData] = managerData;
    rules[msg::AutoManagerInfo] = managerFigures;
    rules[msg::MallcList] = regularGoods;
    rules[msg::MallTLCList] = timeLimitedGoods;
    rules[msg::MallBuyInGame] = buy;
}

}  // namespace practice
