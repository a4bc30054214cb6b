/*
 * Raises players' talents and runs the talent shop by counting what was used, not what is left:
 * stones, essences and coins are the starting constants less the account's totals, and a talent's
 * level is the player's own plus the upgrades counted for him. Tickets are the exception and come
 * straight out of the wallet. Each rule makes its checks first and changes the counts afterwards,
 * so a refused request costs nothing.
 */
#include "GeniusRules.h"

#include <map>
#include <set>
#include <string>

#include "PlayersRules.h"
#include "engine/core/Array.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

// What the practice club holds before it spends any: stones, essences and talent coins.
constexpr int64_t kStones = 60, kEssences = 12, kCoins = 5000;
constexpr int kStone = 30000003, kEssence = 30000004;
constexpr int kTopLevel = 36;  // grade four at level nine
constexpr int kTalents = 5;    // the rows of the talent table
constexpr uint16_t kNoTalent = 34001, kTooFewItems = 34003, kAtTheTop = 34004;
constexpr uint16_t kTooFewCoins = 37002, kNoSuchGood = 37003, kNoSuchSale = 37004;

// The price of each book in talent coins, as the shop's table shows it.
const std::map<int64_t, int64_t> kBookPrices = {
    {60000016, 300}, {60000017, 400},  {60000018, 500},  {60000019, 600},  {60000020, 700},
    {60000021, 900}, {60000022, 1050}, {60000023, 1200}, {60000024, 1350}, {60000025, 1500}};

// The cost of raising a talent from level g, as the upgrade table gives it.
int64_t stonesFor(int64_t g) {
    // The level g is the one being left: 0 to 2 take 1 stone, 3 to 5 take 2, and 35, the last that
    // can rise, takes 12.
    return g / 3 + 1;
}
int64_t essencesFor(int64_t g) {
    // None below level 9, then 1 for 9 to 17, up to 3 from 27 on.
    return g / 9;
}
int64_t ticketsFor(int64_t g) {
    // 20 tickets from level 0, 200 from level 9, 720 from level 35.
    return 20 * (g + 1);
}

SquadPart& squad(const Exchange& e) {
    return clubOf(e).squad;
}

int64_t upgradesOf(const Exchange& e, int64_t playerId) {
    const auto found = squad(e).talentUps.find(playerId);
    return found == squad(e).talentUps.end() ? 0 : found->second;
}

// The talent items and coins used so far.
struct Spent {
    int64_t stones = 0, essences = 0, coins = 0;
};

Spent spent(const Exchange& e) {
    return {squad(e).stonesUsed, squad(e).essencesUsed, squad(e).coinsUsed};
}

int64_t buyBackCost(const Dictionary& sale) {
    // salePrice is for one piece: 2 pieces at 30 cost 60 tickets.
    return sale.int64Value("salePrice") * sale.int64Value("nums");
}

// The sales of the data files not bought back yet.
Ref<Array> salesLeft(const Exchange& e) {
    Ref<Dictionary> list = dataReply(e, msg::GeniusShopSaleList);
    const std::set<int64_t>& bought = squad(e).talentsBoughtBack;
    auto left = Array::create();
    // An id already bought back is left out here, which keeps it from showing in the list and from
    // being bought twice; with no list in the data the result is empty.
    for (Dictionary& sale : engine::dictionariesOf(list ? list->array("items") : nullptr))
        if (!bought.count(sale.int64Value("id"))) left->add(Ref<engine::Object>(&sale));
    return left;
}

int64_t ticketsLeft(const Exchange& e) {
    return walletOf(e).ticket;
}

// A player's talent: his own, or for one without, one of the table's by his id.
int64_t talentOf(const Dictionary& player) {
    const int64_t own = player.int64Value("geniusId");
    // The remainder plus one stays within 1 to 5 and is the same each time: player 12 gets 12 % 5
    // + 1 = 3.
    return own > 0 ? own : player.int64Value("playerId") % kTalents + 1;
}

int64_t levelOf(const Exchange& e, const Dictionary& player) {
    return player.int64Value("geniusLevel") + upgradesOf(e, player.int64Value("playerId"));
}

bool affordable(const Spent& used, int64_t g) {
    // Both stocks must cover the step: level 9 needs 4 stones and 1 essence, so with 57 stones
    // used the 3 left are too few, however many essences remain.
    return g < kTopLevel && kStones - used.stones >= stonesFor(g) &&
           kEssences - used.essences >= essencesFor(g);
}

// "id:need:have", and the essences too from the second grade on.
std::string neededItems(const Spent& used, int64_t g) {
    if (g >= kTopLevel) return "";
    // At level 9 with nothing used yet this gives "30000003:4:60,30000004:1:12"; at level 8 the
    // second item is left out.
    std::string text = std::to_string(kStone) + ":" + std::to_string(stonesFor(g)) + ":" +
                       std::to_string(kStones - used.stones);
    if (essencesFor(g) > 0)
        text += "," + std::to_string(kEssence) + ":" + std::to_string(essencesFor(g)) + ":" +
                std::to_string(kEssences - used.essences);
    return text;
}

// The club's players whose talent the items raise now.
Ref<Array> upgradable(const Exchange& e, const Spent& used) {
    auto ids = Array::create();
    Ref<Dictionary> list = dataReply(e, msg::PlayerList);
    for (const char* group : {"managerPlayer", "players"})
        for (const Dictionary& player : engine::dictionariesOf(list ? list->array(group) : nullptr))
            if (clubPlayer(e, player.intValue("playerId")) && affordable(used, levelOf(e, player)))
                ids->addText(std::to_string(player.int64Value("playerId")));
    return ids;
}

void describe(Exchange& e, const Dictionary& player) {
    const Spent used = spent(e);
    const int64_t g = levelOf(e, player);
    e.reply->setInt("playerId", player.int64Value("playerId"));
    e.reply->setInt("comprehensive", player.int64Value("comprehensive"));
    e.reply->setInt("geniusId", talentOf(player));
    e.reply->setInt("geniusLevel", g);
    e.reply->setText("needItems", neededItems(used, g));
    e.reply->setInt("needTicket", g < kTopLevel ? ticketsFor(g) : 0);
    e.reply->setInt("canTicket", g < kTopLevel && ticketsLeft(e) >= ticketsFor(g));
    e.reply->set("playerIds", upgradable(e, used));
}

void talentInfo(Exchange& e) {
    Ref<Dictionary> player = clubPlayer(e, e.request.intValue("playerId"));
    if (!player) return void(e.result = kNoTalent);
    describe(e, *player);
}

void upgradeTalent(Exchange& e) {
    Ref<Dictionary> player = clubPlayer(e, e.request.intValue("playerId"));
    if (!player) return void(e.result = kNoTalent);
    const int64_t g = levelOf(e, *player);
    if (g >= kTopLevel) return void(e.result = kAtTheTop);
    const bool withTickets = e.request.intValue("useTicket") == 1;
    // The two ways of paying exclude each other: tickets leave stones and essences alone, and a
    // shortage of one is not made up from the other.
    if (withTickets && ticketsLeft(e) < ticketsFor(g)) return void(e.result = kShortOfTickets);
    if (!withTickets && !affordable(spent(e), g)) return void(e.result = kTooFewItems);
    if (withTickets) {
        changeFigures(e, {.ticket = -ticketsFor(g)});
    } else {
        squad(e).stonesUsed += stonesFor(g);
        squad(e).essencesUsed += essencesFor(g);
    }
    // Counted after the payment, whose price needs the old level. describe works the level out
    // again from this count, so the reply shows the new level and the next step's cost.
    ++squad(e).talentUps[player->int64Value("playerId")];
    describe(e, *player);
}

}  // namespace

// Call it once on a given dictionary: it writes the raised level over the starting one, so with 2
// upgrades a level 3 becomes 5, and a second call would make it 7.
void showTalent(const Exchange& e, Dictionary& player) {
    player.setInt("geniusLevel", levelOf(e, player));
    player.setInt("geniusId", talentOf(player));
}

namespace {

void shopInfo(Exchange& e) {
    e.reply->setInt("geniusCoin", kCoins - spent(e).coins);
}

void exchangeBook(Exchange& e) {
    const int64_t book = e.request.int64Value("itemInfoId");
    const auto price = kBookPrices.find(book);
    if (price == kBookPrices.end()) return void(e.result = kNoSuchGood);
    if (kCoins - spent(e).coins < price->second) return void(e.result = kTooFewCoins);
    squad(e).coinsUsed += price->second;
    e.reply->setInt("itemInfoId", book);
}

void saleList(Exchange& e) {
    e.reply->set("items", salesLeft(e));
}

void buyBack(Exchange& e) {
    const int64_t id = e.request.int64Value("id");
    // An id already bought back is missing from this list, so a repeat ends as kNoSuchSale, like
    // an id that never existed.
    Ref<Array> left = salesLeft(e);
    for (const Dictionary& sale : engine::dictionariesOf(left)) {
        if (sale.int64Value("id") != id) continue;
        if (ticketsLeft(e) < buyBackCost(sale)) return void(e.result = kShortOfTickets);
        squad(e).talentsBoughtBack.insert(id);
        changeFigures(e, {.ticket = -buyBackCost(sale)});
        return e.reply->setInt("id", id);
    }
    e.result = kNoSuchSale;
}

}  // namespace

void addGeniusRules(RuleTable& rules) {
    rules[msg::GeniusInfo] = talentInfo;
    rules[msg::GeniusUp] = upgradeTalent;
    rules[msg::GeniusShopInfo] = shopInfo;
    rules[msg::GeniusShopBuy] = exchangeBook;
    rules[msg::GeniusShopSaleList] = saleList;
    rules[msg::GeniusShopBuyBack] = buyBack;
}

}  // namespace practice
