// The league's three merit shops: the general goods are bought once each, the senior ones
// until none is left and come round anew with each refresh (free ones first, then refresh
// cards, then tickets), and every purchase is logged at the top of the exchange log.
#include <map>
#include <set>
#include <string>

#include "LeagueRules.h"
#include "LeagueWorld.h"
#include "engine/core/Array.h"
#include "protocol/ids/guild_shop.h"

namespace practice {

namespace {

using namespace league;

constexpr uint16_t kNoLeague = 10403, kNoSuchGood = 27001, kTooLittleMerit = 27003;
constexpr uint16_t kBoughtBefore = 27005, kTooFew = 27007, kNotEnoughLeft = 27012;

// The good comes back as a copy, so it outlives a list the caller built just for this search. Null
// means that no good has the id.
Ref<Dictionary> goodIn(const Array* goods, int64_t commodityId) {
    for (const Dictionary& good : engine::dictionariesOf(goods))
        if (good.int64Value("commodityId") == commodityId) return good.shallowCopy();
    return nullptr;
}

// Takes the price of so many goods in merit and logs the exchange; false when it is short.
bool spend(Exchange& e, const Dictionary& good, int64_t count) {
    // With nowPrice 30 and a count of 4 the price is 120. A merit of 120 pays it and leaves 0; a
    // merit of 119 returns false before the merit, the log or the reply has changed.
    const int64_t price = good.int64Value("nowPrice") * count;
    LeaguePart& mine = standing(e);
    if (price > mine.merit) return false;
    mine.merit -= price;
    auto log = Dictionary::create();
    log->set("managerName", Ref<engine::Object>(playerRow(e, kMember)->object("managerName")));
    log->setInt("meritorious", price);
    log->setText("name", good.text("itemInfoName"));
    log->setInt("num", count);
    mine.shopLog->insert(0, log);
    e.reply->setInt("meritorious", mine.merit);
    e.reply->setInt("commodityId", good.int64Value("commodityId"));
    return true;
}

void generalShop(Exchange& e) {
    if (!myLeague(e)) return void(e.result = kNoLeague);
    const std::set<int64_t>& bought = standing(e).generalBought;
    for (Dictionary& good : engine::dictionariesOf(e.reply->array("data")))
        if (bought.contains(good.int64Value("commodityId"))) good.setInt("isGet", 0);
}

// The goods are looked up in the files' shop reply, as e.reply here answers the purchase. The id
// is recorded last, so a purchase refused for lack of merit can be tried again, while a second one
// after a success gets kBoughtBefore.
void generalExchange(Exchange& e) {
    const int64_t id = e.request.int64Value("commodityId");
    const Ref<Dictionary> good = goodIn(fileReply(e, msg::GroupShopGeneralShop)->array("data"), id);
    std::set<int64_t>& bought = standing(e).generalBought;
    if (!good) return void(e.result = kNoSuchGood);
    if (bought.contains(id)) return void(e.result = kBoughtBefore);
    if (!spend(e, *good, 1)) return void(e.result = kTooLittleMerit);
    bought.insert(id);
}

// The goods of the refresh in force: the files' list turned by one place per refresh.
Ref<Array> seniorGoods(Exchange& e) {
    // Held in a local because `all` points into it until the loop ends.
    const Ref<Dictionary> files = fileReply(e, msg::GroupSeniorShop);
    const Array* all = files->array("data");
    auto goods = Array::create();
    const std::size_t count = all ? all->count() : 0;
    const auto turn = static_cast<std::size_t>(standing(e).refreshes);
    const std::map<int64_t, int64_t>& taken = standing(e).seniorTaken;
    // With goods A, B, C and one refresh the order is B, C, A; after three it is A, B, C again. An
    // empty list skips the loop, so the remainder is not taken by 0.
    for (std::size_t i = 0; i < count; ++i) {
        Ref<Dictionary> good = all->dictAt((i + turn) % count)->shallowCopy();
        const auto took = taken.find(good->int64Value("commodityId"));
        // A num of 5 with 3 taken shows 2, and a good bought out stays in the list with 0.
        const int64_t left = good->int64Value("num") - (took == taken.end() ? 0 : took->second);
        good->setInt("num", left > 0 ? left : 0);
        goods->add(good);
    }
    return goods;
}

// Each counter stops at the limit in the files, so the numbers left that seniorShop works out from
// them do not fall below 0. Clearing seniorTaken gives the goods their full num again.
void refresh(Exchange& e, const Dictionary& files) {
    LeaguePart& mine = standing(e);
    if (mine.freeRefreshesUsed < files.int64Value("refreshFreeNum"))
        ++mine.freeRefreshesUsed;
    else if (mine.cardsUsed < files.int64Value("useItemNum"))
        ++mine.cardsUsed;
    ++mine.refreshes;
    mine.seniorTaken.clear();
}

void seniorShop(Exchange& e) {
    if (!myLeague(e)) return void(e.result = kNoLeague);
    const Ref<Dictionary> files = fileReply(e, msg::GroupSeniorShop);
    // The refresh comes before the counts and goods are put in the reply, so the player sees the
    // state after it. A refreshNum of 0 just shows the shop.
    if (e.request.intValue("refreshNum") > 0) refresh(e, *files);
    const LeaguePart& mine = standing(e);
    e.reply->setInt("refreshFreeNum", files->int64Value("refreshFreeNum") - mine.freeRefreshesUsed);
    e.reply->setInt("useItemNum", files->int64Value("useItemNum") - mine.cardsUsed);
    e.reply->set("data", seniorGoods(e));
}

void seniorExchange(Exchange& e) {
    const int64_t count = e.request.int64Value("num");
    const Ref<Dictionary> good = goodIn(seniorGoods(e), e.request.int64Value("commodityId"));
    if (!good) return void(e.result = kNoSuchGood);
    // A negative count would make a negative price, which spend would add to the merit. The num
    // tested next is already less what was taken since the last refresh.
    if (count < 1) return void(e.result = kTooFew);
    if (count > good->int64Value("num")) return void(e.result = kNotEnoughLeft);
    if (!spend(e, *good, count)) return void(e.result = kTooLittleMerit);
    standing(e).seniorTaken[good->int64Value("commodityId")] += count;
    e.reply->setInt("num", count);
}

void exchangeLogs(Exchange& e) {
    // A new array takes both lists, the player's own purchases first, so the files' logs do not
    // pile up in the kept shopLog each time the log is asked for.
    auto logs = Array::create();
    for (const auto& log : engine::itemsOf(standing(e).shopLog.get())) logs->add(log);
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
