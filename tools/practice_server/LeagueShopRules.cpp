// The league's three merit shops: the general goods are bought once each, the senior ones
// until none is left and come round anew with each refresh (free ones first, then refresh
// cards, then tickets), and every purchase is logged at the top of the exchange log.
#include <string>

#include "LeagueRules.h"
#include "LeagueWorld.h"
#include "engine/core/Array.h"
#include "protocol/ids/guild_shop.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using namespace league;

constexpr uint16_t kNoLeague = 10403, kNoSuchGood = 27001, kTooLittleMerit = 27003;
constexpr uint16_t kBoughtBefore = 27005, kTooFew = 27007, kNotEnoughLeft = 27012;

Dictionary& counts(Exchange& e, const char* key) {
    if (!world(e).dict(key)) world(e).set(key, Dictionary::create());
    return *world(e).dict(key);
}

Ref<Dictionary> goodIn(const Array* goods, int64_t commodityId) {
    for (const Dictionary& good : engine::dictionariesOf(goods))
        if (good.int64Value("commodityId") == commodityId) return good.shallowCopy();
    return nullptr;
}

// Takes the price of so many goods in merit and logs the exchange; false when it is short.
bool spend(Exchange& e, const Dictionary& good, int64_t count) {
    const int64_t price = good.int64Value("nowPrice") * count;
    if (price > world(e).int64Value("meritorious")) return false;
    world(e).setInt("meritorious", world(e).int64Value("meritorious") - price);
    auto log = Dictionary::create();
    log->set("managerName", Ref<engine::Object>(playerRow(e, kMember)->object("managerName")));
    log->setInt("meritorious", price);
    log->setText("name", good.text("itemInfoName"));
    log->setInt("num", count);
    if (!world(e).array("logs")) world(e).set("logs", Array::create());
    world(e).array("logs")->insert(0, log);
    e.reply->setInt("meritorious", world(e).int64Value("meritorious"));
    e.reply->setInt("commodityId", good.int64Value("commodityId"));
    return true;
}

void generalShop(Exchange& e) {
    if (!myLeague(e)) return void(e.result = kNoLeague);
    Dictionary& bought = counts(e, "general bought");
    for (Dictionary& good : engine::dictionariesOf(e.reply->array("data")))
        if (bought.has(good.text("commodityId"))) good.setInt("isGet", 0);
}

void generalExchange(Exchange& e) {
    const int64_t id = e.request.int64Value("commodityId");
    const Ref<Dictionary> good = goodIn(fileReply(e, msg::GroupShopGeneralShop)->array("data"), id);
    Dictionary& bought = counts(e, "general bought");
    if (!good) return void(e.result = kNoSuchGood);
    if (bought.has(std::to_string(id))) return void(e.result = kBoughtBefore);
    if (!spend(e, *good, 1)) return void(e.result = kTooLittleMerit);
    bought.setInt(std::to_string(id), 1);
}

// The goods of the refresh in force: the files' list turned by one place per refresh.
Ref<Array> seniorGoods(Exchange& e) {
    const Ref<Dictionary> files = fileReply(e, msg::GroupSeniorShop);
    const Array* all = files->array("data");
    auto goods = Array::create();
    const std::size_t count = all ? all->count() : 0;
    const auto turn = static_cast<std::size_t>(world(e).int64Value("refreshes"));
    Dictionary& taken = counts(e, "senior taken");
    for (std::size_t i = 0; i < count; ++i) {
        Ref<Dictionary> good = all->dictAt((i + turn) % count)->shallowCopy();
        const int64_t left = good->int64Value("num") - taken.int64Value(good->text("commodityId"));
        good->setInt("num", left > 0 ? left : 0);
        goods->add(good);
    }
    return goods;
}

void refresh(Exchange& e, const Dictionary& files) {
    Dictionary& w = world(e);
    if (w.int64Value("free used") < files.int64Value("refreshFreeNum"))
        w.setInt("free used", w.int64Value("free used") + 1);
    else if (w.int64Value("cards used") < files.int64Value("useItemNum"))
        w.setInt("cards used", w.int64Value("cards used") + 1);
    w.setInt("refreshes", w.int64Value("refreshes") + 1);
    w.set("senior taken", Dictionary::create());
}

void seniorShop(Exchange& e) {
    if (!myLeague(e)) return void(e.result = kNoLeague);
    const Ref<Dictionary> files = fileReply(e, msg::GroupSeniorShop);
    if (e.request.intValue("refreshNum") > 0) refresh(e, *files);
    const Dictionary& w = world(e);
    e.reply->setInt("refreshFreeNum",
                    files->int64Value("refreshFreeNum") - w.int64Value("free used"));
    e.reply->setInt("useItemNum", files->int64Value("useItemNum") - w.int64Value("cards used"));
    e.reply->set("data", seniorGoods(e));
}

void seniorExchange(Exchange& e) {
    const int64_t count = e.request.int64Value("num");
    const Ref<Dictionary> good = goodIn(seniorGoods(e), e.request.int64Value("commodityId"));
    if (!good) return void(e.result = kNoSuchGood);
    if (count < 1) return void(e.result = kTooFew);
    if (count > good->int64Value("num")) return void(e.result = kNotEnoughLeft);
    if (!spend(e, *good, count)) return void(e.result = kTooLittleMerit);
    Dictionary& taken = counts(e, "senior taken");
    const std::string key = good->text("commodityId");
    taken.setInt(key, taken.int64Value(key) + count);
    e.reply->setInt("num", count);
}

void exchangeLogs(Exchange& e) {
    auto logs = Array::create();
    for (const auto& log : engine::itemsOf(world(e).array("logs"))) logs->add(log);
    for (const auto& log : engine::itemsOf(e.reply->array("data"))) logs->add(log);
    e.reply->set("data", logs);
}

}  // namespace

void addLeagueShopRules(RuleTable& rules) {
    rules[msg::GroupShopGeneralShop] = generalShop;
    rules[msg::GeneralExchange] = generalExchange;
    rules[msg::GroupSeniorShop] = seniorShop;
    rules[msg::SeniorExchange] = seniorExchange;
    rules[msg::ExchangeLogs] = exchangeLogs;
}

}  // namespace practice
