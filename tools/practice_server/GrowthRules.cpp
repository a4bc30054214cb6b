#include "GrowthRules.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PlayersRules.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/excite_ly.h"
#include "protocol/ids/players.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr int64_t kFirstTicketPrice = 20, kTicketPriceStep = 10, kSecondsADay = 86400;
constexpr int kTopStarLevel = 9, kMostSkills = 4;
constexpr int kFirstSkillIcon = 301, kLastSkillIcon = 306;
// The answers to a player the club does not have, an excitation at its cap, too few
// tickets, too few star cards and a star level at its top.
constexpr uint16_t kNoSuchPlayer = 10701, kExcitationFull = 11201, kTooFewTickets = 10439,
                   kTooFewCards = 15001, kTopStar = 15002;

// The rules these extend, run first.
Rule listRule = nullptr, singleRule = nullptr;

std::set<int64_t> marks(const Exchange& e, const std::string& name) {
    return e.state.marks(e.session.token, name);
}
std::size_t counted(const Exchange& e, const std::string& name) {
    return marks(e, name).size();
}
// Counts kept as marks 1, 2, 3 ...: one more.
void countOne(Exchange& e, const std::string& name) {
    e.state.addMark(e.session.token, name, static_cast<int64_t>(counted(e, name)) + 1);
}
std::string perPlayer(const char* what, int64_t playerId) {
    return std::string(what) + ":" + std::to_string(playerId);
}
std::string today(const char* what, const Exchange& e) {
    return std::string(what) + ":" + std::to_string(e.now / kSecondsADay);
}

Ref<Dictionary> dataOf(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    return fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
}

int64_t templateCap(const Exchange& e, int64_t playerId) {
    Ref<Dictionary> list = dataOf(e, msg::ExciteLyListPlayer);
    for (const Dictionary& entry :
         engine::dictionariesOf(list ? list->array("playerList") : nullptr))
        if (entry.int64Value("playerId") == playerId) return entry.int64Value("maxComprehensive");
    return 0;
}

int64_t excitationCap(const Dictionary& player) {
    return std::min<int64_t>(100, player.int64Value("level") / 5 * 5 + 35);
}

// "n:icon:flag" items; each star-up enables the first skill still off, else brings the next.
std::string skillsAfter(const std::string& text, std::size_t starUps) {
    std::vector<std::vector<std::string>> items;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::vector<std::string> parts;
        const std::string item = text.substr(start, comma - start);
        for (std::size_t at = 0; at <= item.size();) {
            const std::size_t colon = std::min(item.find(':', at), item.size());
            parts.push_back(item.substr(at, colon - at));
            at = colon + 1;
        }
        if (parts.size() == 3) items.push_back(parts);
        start = comma + 1;
    }
    for (std::size_t up = 0; up < starUps; ++up) {
        auto off = std::find_if(items.begin(), items.end(), [](auto& i) { return i[2] == "0"; });
        if (off != items.end()) {
            (*off)[2] = "1";
            continue;
        }
        if (items.size() >= kMostSkills) break;
        int icon = kFirstSkillIcon;
        while (icon < kLastSkillIcon && std::any_of(items.begin(), items.end(), [&](auto& i) {
                   return i[1] == std::to_string(icon);
               }))
            ++icon;
        items.push_back({std::to_string(items.size() + 1), std::to_string(icon), "1"});
    }
    std::string joined;
    for (const auto& item : items)
        joined += (joined.empty() ? "" : ",") + item[0] + ":" + item[1] + ":" + item[2];
    return joined;
}

// The player as his excitations and star-ups left him.
void grow(const Exchange& e, Dictionary& player) {
    const int64_t id = player.int64Value("playerId");
    const auto excited = static_cast<int64_t>(counted(e, perPlayer("excitations", id)));
    const std::size_t starUps = counted(e, perPlayer("star ups", id));
    player.setInt("exciting", player.int64Value("exciting") + excited);
    player.setInt("excitingCount", player.int64Value("excitingCount") + excited);
    player.setInt("starLevel", player.int64Value("starLevel") + static_cast<int64_t>(starUps));
    player.setText("skill", skillsAfter(player.text("skill"), starUps));
}

void growAll(const Exchange& e, Array* players) {
    for (Dictionary& player : engine::dictionariesOf(players)) grow(e, player);
}

void listPlayers(Exchange& e) {
    if (listRule) listRule(e);
    growAll(e, e.reply->array("players"));
    growAll(e, e.reply->array("managerPlayer"));
}

void singlePlayer(Exchange& e) {
    if (singleRule) singleRule(e);
    for (Dictionary& player : engine::dictionariesOf(e.reply->array("players")))
        if (clubPlayer(e, static_cast<int>(player.int64Value("playerId")))) grow(e, player);
}

int64_t ticketsSpent(const Exchange& e) {
    const std::set<int64_t> spent = marks(e, "excitation tickets");
    return spent.empty() ? 0 : *spent.rbegin();  // kept as running totals
}

// The day's counters: free excitations used and given, and the price of the next (0 while
// a free one is left).
void dayCounters(Exchange& e) {
    const auto freeUsed = static_cast<int64_t>(counted(e, today("free excitations", e)));
    const int64_t freeAll = e.reply->int64Value("dayDoFreeNumsAll");
    const auto paid = static_cast<int64_t>(counted(e, today("paid excitations", e)));
    e.reply->setInt("dayDoFreeNumsUse", std::min(freeUsed, freeAll));
    e.reply->setInt("nextExciteTicket",
                    freeUsed < freeAll ? 0 : kFirstTicketPrice + kTicketPriceStep * paid);
}

int64_t managerTickets(const Exchange& e) {
    return walletOf(e).ticket;
}

// The day's free excitation, else its ticket price; false when neither is to be had.
bool payExcitation(Exchange& e) {
    dayCounters(e);
    const int64_t price = e.reply->int64Value("nextExciteTicket");
    if (price == 0) {
        countOne(e, today("free excitations", e));
    } else {
        if (managerTickets(e) < price) return false;
        e.state.addMark(e.session.token, "excitation tickets", ticketsSpent(e) + price);
        countOne(e, today("paid excitations", e));
    }
    dayCounters(e);
    return true;
}

Ref<Dictionary> excitedInfo(const Exchange& e, Dictionary& player, int64_t before) {
    const int64_t id = player.int64Value("playerId"), cap = templateCap(e, id);
    const int64_t exciting = player.int64Value("exciting");
    auto info = Dictionary::create();
    for (const char* key : {"playerId", "npcId", "level", "comprehensive"})
        info->setInt(key, player.int64Value(key));
    info->setInt("exciting", exciting);
    info->setInt("useExciteCount", player.int64Value("excitingCount"));
    info->setInt("maxNowComprehensive", cap * exciting / 100);
    info->setInt("maxComprehensive", cap);
    info->setInt("preComprehensive", cap * before / 100);
    info->setInt("preExciteRate", before);
    info->setInt("levelExciteCount", excitationCap(player) - exciting);
    return info;
}

void excite(Exchange& e) {
    const int64_t id = e.request.int64Value("playerId");
    Ref<Dictionary> player = clubPlayer(e, static_cast<int>(id));
    if (!player) return void(e.result = kNoSuchPlayer);
    grow(e, *player);
    const int64_t before = player->int64Value("exciting");
    if (before >= excitationCap(*player)) return void(e.result = kExcitationFull);
    if (!payExcitation(e)) return void(e.result = kTooFewTickets);
    countOne(e, perPlayer("excitations", id));
    player = clubPlayer(e, static_cast<int>(id));
    grow(e, *player);
    auto list = Array::create();
    list->add(excitedInfo(e, *player, before));
    e.reply->set("playerInfo", list);
}

int64_t starCards(const Exchange& e) {
    const int64_t held = e.reply->int64Value("nums");
    return std::max<int64_t>(0, held - static_cast<int64_t>(counted(e, "star cards used")));
}

void starInfo(Exchange& e) {
    const int64_t id = e.request.int64Value("playerId");
    Ref<Dictionary> player = clubPlayer(e, static_cast<int>(id));
    if (!player) return void(e.result = kNoSuchPlayer);
    grow(e, *player);
    e.reply->setInt("nums", starCards(e));
    e.reply->setInt("starPoint", player->int64Value("starPoint"));
    e.reply->setInt("starLevel", player->int64Value("starLevel"));
    e.reply->setInt("playerId", id);
}

// The first star-up takes no card.
void starUp(Exchange& e) {
    const int64_t id = e.request.int64Value("playerId");
    Ref<Dictionary> player = clubPlayer(e, static_cast<int>(id));
    if (!player) return void(e.result = kNoSuchPlayer);
    grow(e, *player);
    const int64_t next = player->int64Value("starLevel") + 1;
    if (next > kTopStarLevel) return void(e.result = kTopStar);
    Ref<Dictionary> cards = dataOf(e, msg::PlayerStarInfo);
    const int64_t held = (cards ? cards->int64Value("nums") : 0) -
                         static_cast<int64_t>(counted(e, "star cards used"));
    if (next > 1 && held <= 0) return void(e.result = kTooFewCards);
    if (next > 1) countOne(e, "star cards used");
    countOne(e, perPlayer("star ups", id));
    player = clubPlayer(e, static_cast<int>(id));
    grow(e, *player);
    e.reply->setInt("starPoint", player->int64Value("starPoint"));
    e.reply->setInt("starLevel", player->int64Value("starLevel"));
    e.reply->setInt("isStarLevelUp", 1);
    e.reply->setText("skill", player->text("skill"));
    e.reply->setInt("playerId", id);
}

}  // namespace

Wallet growthRecord(Exchange& e) {
    return {.ticket = -ticketsSpent(e)};
}

void addGrowthRules(RuleTable& rules) {
    listRule = rules[msg::PlayerList];
    singleRule = rules[msg::PlayerSingle];
    rules[msg::PlayerList] = listPlayers;
    rules[msg::PlayerSingle] = singlePlayer;
    rules[msg::ExciteLyListPlayer] = dayCounters;
    rules[msg::ExciteLyExcite] = excite;
    rules[msg::PlayerStarInfo] = starInfo;
    rules[msg::PlayerStarUp] = starUp;
}

}  // namespace practice
