/*
 * Raises players by excitation and star-ups, storing only counts per player and per day.
 * clubPlayer gives the player, grow adds the counts to his figures, and the checks read the
 * result; after the payment and the new count he is fetched and grown again for the reply.
 */
#include "GrowthRules.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BagAccount.h"
#include "DraftPool.h"
#include "PlayersRules.h"
#include "engine/core/Array.h"
#include "protocol/ids/excite_ly.h"
#include "protocol/ids/players.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr int64_t kFirstTicketPrice = 20, kTicketPriceStep = 10, kSecondsADay = 86400;
constexpr int kTopStarLevel = 9, kMostSkills = 4;
constexpr int kFirstSkillIcon = 301, kLastSkillIcon = 306;
// The answers to an excitation at its cap, too few star cards and a star level at its top.
constexpr uint16_t kExcitationFull = 11201, kTooFewCards = 15001, kTopStar = 15002;

SquadPart& squad(const Exchange& e) {
    return clubOf(e).squad;
}
int64_t countOf(const std::map<int64_t, int64_t>& counts, int64_t key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}
int64_t today(const Exchange& e) {
    // Day counters are kept under this number, so a new day begins at zero with nothing to reset.
    return e.now / kSecondsADay;
}

int64_t templateCap(const Exchange& e, int64_t playerId) {
    Ref<Dictionary> list = dataReply(e, msg::ExciteLyListPlayer);
    for (const Dictionary& entry :
         engine::dictionariesOf(list ? list->array("playerList") : nullptr))
        if (entry.int64Value("playerId") == playerId) return entry.int64Value("maxComprehensive");
    return 0;
}

int64_t excitationCap(const Dictionary& player) {
    // Rises by 5 with every five levels and stops at 100: level 12 gives 10 + 35 = 45, level 65
    // and above give 100.
    return std::min<int64_t>(100, player.int64Value("level") / 5 * 5 + 35);
}

// "n:icon:flag" items; each star-up enables the first skill still off, else brings the next.
std::string skillsAfter(const std::string& text, std::size_t starUps) {
    // Two star-ups turn "1:301:1,2:302:0" into "1:301:1,2:302:1,3:303:1": the first switches 302
    // on, the second finds none off and adds the next unused icon.
    std::vector<std::vector<std::string>> items;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::vector<std::string> parts;
        const std::string item = text.substr(start, comma - start);
        // The bound takes in the end of the item, so an empty last part counts: "1:301:" has three
        // parts. Items with another number of parts drop out of the text.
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
        // Four skills, all on, are the end; further star-ups change nothing here.
        if (items.size() >= kMostSkills) break;
        int icon = kFirstSkillIcon;
        // At most three skills are present at this point, so one of the six icons is free and the
        // search ends before the last.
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

}  // namespace

// Changes the dictionary in place and adds the account's whole count, so run it once on each
// fetched player; a second run would add the counts twice and move the skills on.
void showGrowth(const Exchange& e, Dictionary& player) {
    const int64_t id = player.int64Value("playerId");
    const int64_t excited = countOf(squad(e).excitations, id);
    const auto starUps = static_cast<std::size_t>(countOf(squad(e).starUps, id));
    player.setInt("exciting", player.int64Value("exciting") + excited);
    player.setInt("excitingCount", player.int64Value("excitingCount") + excited);
    player.setInt("starLevel", player.int64Value("starLevel") + static_cast<int64_t>(starUps));
    player.setText("skill", skillsAfter(player.text("skill"), starUps));
}

namespace {

void grow(const Exchange& e, Dictionary& player) {
    showGrowth(e, player);
}

// The day's counters: free excitations used and given, and the price of the next (0 while
// a free one or an excitation potion is left).
void dayCounters(Exchange& e) {
    const int64_t freeUsed = countOf(squad(e).freeExcitations, today(e));
    // The allowance is read from the reply, which must carry it before this runs.
    const int64_t freeAll = e.reply->int64Value("dayDoFreeNumsAll");
    const int64_t paid = countOf(squad(e).paidExcitations, today(e));
    const bool free = freeUsed < freeAll || bag::held(e, bag::kExcitationPotion) > 0;
    e.reply->setInt("dayDoFreeNumsUse", std::min(freeUsed, freeAll));
    // With nothing free, the day's first paid excitation costs 20 tickets, the second 30, the
    // fourth 50.
    e.reply->setInt("nextExciteTicket", free ? 0 : kFirstTicketPrice + kTicketPriceStep * paid);
}

int64_t managerTickets(const Exchange& e) {
    return walletOf(e).ticket;
}

// The day's free excitation, else an excitation potion of the bag, else its ticket price;
// false when none is to be had.
bool payExcitation(Exchange& e) {
    // Run first because it writes the price read below, and again at the end so that the reply
    // shows the state after the payment.
    dayCounters(e);
    const int64_t price = e.reply->int64Value("nextExciteTicket");
    if (squad(e).freeExcitations[today(e)] < e.reply->int64Value("dayDoFreeNumsAll")) {
        ++squad(e).freeExcitations[today(e)];
    } else if (price == 0) {
        // The free ones are used up here, so a price of 0 can only mean that a potion is held.
        bag::change(e, bag::kExcitationPotion, -1);
    } else {
        if (managerTickets(e) < price) return false;
        changeFigures(e, {.ticket = -price});
        ++squad(e).paidExcitations[today(e)];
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
    // Multiplied before dividing, as whole numbers would lose the share otherwise: 850 at 45 gives
    // 382, while 45 / 100 alone is 0.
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
    if (!player) return void(e.result = kNotAClubPlayer);
    grow(e, *player);
    const int64_t before = player->int64Value("exciting");
    // Checked before paying, so a player at his cap costs neither a free turn nor a potion nor
    // tickets.
    if (before >= excitationCap(*player)) return void(e.result = kExcitationFull);
    if (!payExcitation(e)) return void(e.result = kShortOfTickets);
    ++squad(e).excitations[id];
    // Fetched anew, because the old dictionary already holds the earlier count; before keeps the
    // old value for the comparison in the reply.
    player = clubPlayer(e, static_cast<int>(id));
    grow(e, *player);
    auto list = engine::Array::create();
    list->add(excitedInfo(e, *player, before));
    e.reply->set("playerInfo", list);
}

// A player's star-ups take his own star cards from the bag, where a signing of him when the
// club had him already put them.
int64_t ownStarCard(const Dictionary& player) {
    // The card goes by npcId, while the star-up count goes by playerId.
    return kStarCardBase + player.int64Value("npcId");
}

void starInfo(Exchange& e) {
    const int64_t id = e.request.int64Value("playerId");
    Ref<Dictionary> player = clubPlayer(e, static_cast<int>(id));
    if (!player) return void(e.result = kNotAClubPlayer);
    grow(e, *player);
    e.reply->setInt("nums", bag::held(e, ownStarCard(*player)));
    e.reply->setInt("starPoint", player->int64Value("starPoint"));
    e.reply->setInt("starLevel", player->int64Value("starLevel"));
    e.reply->setInt("playerId", id);
}

// The first star-up takes no card, each later one one of his own.
void starUp(Exchange& e) {
    const int64_t id = e.request.int64Value("playerId");
    Ref<Dictionary> player = clubPlayer(e, static_cast<int>(id));
    if (!player) return void(e.result = kNotAClubPlayer);
    grow(e, *player);
    // starLevel includes the level the player came with, so one who starts at 1 or more pays a
    // card for his first star-up here too.
    const int64_t next = player->int64Value("starLevel") + 1;
    if (next > kTopStarLevel) return void(e.result = kTopStar);
    const int64_t card = ownStarCard(*player);
    if (next > 1 && bag::held(e, card) < 1) return void(e.result = kTooFewCards);
    if (next > 1) bag::change(e, card, -1);
    ++squad(e).starUps[id];
    player = clubPlayer(e, static_cast<int>(id));
    grow(e, *player);
    e.reply->setInt("starPoint", player->int64Value("starPoint"));
    e.reply->setInt("starLevel", player->int64Value("starLevel"));
    e.reply->setInt("isStarLevelUp", 1);
    e.reply->setText("skill", player->text("skill"));
    e.reply->setInt("playerId", id);
}

}  // namespace

void addGrowthRules(RuleTable& rules) {
    rules[msg::ExciteLyListPlayer] = dayCounters;
    rules[msg::ExciteLyExcite] = excite;
    rules[msg::PlayerStarInfo] = starInfo;
    rules[msg::PlayerStarUp] = starUp;
}

}  // namespace practice
