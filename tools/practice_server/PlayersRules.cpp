#include "PlayersRules.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr const char* kSold = "sold players";
constexpr const char* kSeats = "bought seats";
constexpr const char* kManagerGroup = "managerPlayer";
// The answers to a sale of a player the club does not have, and of one in the line-up.
constexpr uint16_t kNoSuchPlayer = 10701, kInTheLineup = 10713;
constexpr const char* kPositions[] = {"pg", "sg", "sf", "pf", "c"};

// The rules these extend, run first.
Rule listRule = nullptr;
JoinedPlayers joinedPlayers = nullptr;

std::set<int64_t> marks(const Exchange& e, const char* name) {
    return e.state.marks(e.session.token, name);
}

void dropSold(Exchange& e, Dictionary& reply, const char* key = "players") {
    Array* players = reply.array(key);
    if (!players) return;
    const std::set<int64_t> sold = marks(e, kSold);
    auto kept = Array::create();
    for (const auto& item : *players) {
        const auto* player = dynamic_cast<const Dictionary*>(item.get());
        if (!player || !sold.count(player->intValue("playerId"))) kept->add(item);
    }
    reply.set(key, kept);
}

void listPlayers(Exchange& e) {
    if (listRule) listRule(e);
    Array* players = e.reply->array("players");
    const auto joined =
        players && joinedPlayers ? joinedPlayers(e) : std::vector<Ref<Dictionary>>{};
    for (const Ref<Dictionary>& player : joined) players->add(player);
    dropSold(e, *e.reply);
}

// A player of the club's list in the data files (of its group), or null.
Ref<Dictionary> ownPlayer(const Exchange& e, int playerId, const char* group) {
    const std::string* fields = e.data ? e.data->fields(msg::PlayerList) : nullptr;
    auto list = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    for (Dictionary& player : engine::dictionariesOf(list ? list->array(group) : nullptr))
        if (player.intValue("playerId") == playerId) return Ref<Dictionary>(&player);
    if (std::string_view(group) == kManagerGroup || !joinedPlayers) return nullptr;
    const std::vector<Ref<Dictionary>> joined = joinedPlayers(e);
    for (const Ref<Dictionary>& player : joined)
        if (player->intValue("playerId") == playerId) return player;
    return nullptr;
}

Ref<Dictionary> ownPlayer(const Exchange& e, int playerId) {
    Ref<Dictionary> player = ownPlayer(e, playerId, "players");
    return player ? player : ownPlayer(e, playerId, kManagerGroup);
}

// The quarters as the line-up keeps them, else as the data files give them.
bool inTheLineup(Exchange& e, int playerId) {
    Array* forms = settingsOf(e).lineup.forms.get();
    Ref<Dictionary> list;
    if (!forms) {
        const std::string* fields = e.data ? e.data->fields(msg::PlayerList) : nullptr;
        list = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
        forms = list ? list->array("forms") : nullptr;
    }
    for (const Dictionary& form : engine::dictionariesOf(forms))
        for (const char* at : kPositions)
            if (form.intValue(at) == playerId) return true;
    return false;
}

// The manager's own players are not for sale, nor one already sold or in the line-up.
void sellPlayer(Exchange& e) {
    const int id = e.request.intValue("playerId");
    if (!ownPlayer(e, id, "players") || marks(e, kSold).count(id))
        return void(e.result = kNoSuchPlayer);
    if (inTheLineup(e, id)) return void(e.result = kInTheLineup);
    e.state.addMark(e.session.token, kSold, id);
    e.reply->setInt("playerId", id);
}

void buySeat(Exchange& e) {
    const auto bought = static_cast<int64_t>(marks(e, kSeats).size());
    e.state.addMark(e.session.token, kSeats, bought + 1);
    e.reply->setInt("count", bought + 1);
}

// The club's own player as the list shows him; another club's stays as the data give him.
void singlePlayer(Exchange& e) {
    const int id = e.request.intValue("playerId");
    Ref<Dictionary> player = ownPlayer(e, id);
    if (!player || marks(e, kSold).count(id)) return;
    auto players = Array::create();
    players->add(player);
    e.reply->set("players", players);
}

// The club's careers without its sold players, the one asked about first.
void careers(Exchange& e) {
    dropSold(e, *e.reply, "playerCareers");
    Array* list = e.reply->array("playerCareers");
    if (!list) return;
    const int asked = e.request.intValue("playerId");
    auto ordered = Array::create();
    for (const auto& item : *list)
        if (auto* entry = dynamic_cast<const Dictionary*>(item.get());
            entry && entry->intValue("playerId") == asked)
            ordered->add(item);
    for (const auto& item : *list)
        if (auto* entry = dynamic_cast<const Dictionary*>(item.get());
            !entry || entry->intValue("playerId") != asked)
            ordered->add(item);
    e.reply->set("playerCareers", ordered);
}

}  // namespace

Ref<Dictionary> clubPlayer(const Exchange& e, int playerId) {
    return marks(e, kSold).count(playerId) ? nullptr : ownPlayer(e, playerId);
}

void setJoinedPlayers(JoinedPlayers joined) {
    joinedPlayers = joined;
}

std::vector<Ref<Dictionary>> clubPlayers(const Exchange& e) {
    const std::string* fields = e.data ? e.data->fields(msg::PlayerList) : nullptr;
    auto list = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    std::vector<Ref<Dictionary>> club;
    for (const char* group : {kManagerGroup, "players"})
        for (Dictionary& player : engine::dictionariesOf(list ? list->array(group) : nullptr))
            club.emplace_back(&player);
    const auto joined = joinedPlayers ? joinedPlayers(e) : std::vector<Ref<Dictionary>>{};
    club.insert(club.end(), joined.begin(), joined.end());
    const std::set<int64_t> sold = marks(e, kSold);
    std::erase_if(club,
                  [&](const Ref<Dictionary>& p) { return sold.count(p->intValue("playerId")); });
    return club;
}

Wallet playersRecord(Exchange& e) {
    return {.seat = static_cast<int64_t>(marks(e, kSeats).size())};
}

void addPlayersRules(RuleTable& rules) {
    listRule = rules[msg::PlayerList];
    rules[msg::PlayerList] = listPlayers;
    rules[msg::PlayerSalePlayer] = sellPlayer;
    rules[msg::ExtendAudience] = buySeat;
    rules[msg::PlayerSingle] = singlePlayer;
    rules[msg::PlayerCareer] = careers;
}

}  // namespace practice
