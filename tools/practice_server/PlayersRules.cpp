#include "PlayersRules.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FormationRules.h"
#include "GeniusRules.h"
#include "GrowthRules.h"
#include "ProfileRules.h"
#include "RebirthRules.h"
#include "TrainingRules.h"
#include "engine/core/Array.h"
#include "protocol/ids/players.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr const char* kManagerGroup = "managerPlayer";
// The answer to a sale of a player in the line-up.
constexpr uint16_t kInTheLineup = 10713;
constexpr const char* kPositions[] = {"pg", "sg", "sf", "pf", "c"};

JoinedPlayers joinedPlayers = nullptr;

const std::set<int64_t>& soldPlayers(const Exchange& e) {
    return clubOf(e).squad.sold;
}

void dropSold(Exchange& e, Dictionary& reply, const char* key = "players") {
    Array* players = reply.array(key);
    if (!players) return;
    const std::set<int64_t>& sold = soldPlayers(e);
    auto kept = Array::create();
    for (const auto& item : *players) {
        const auto* player = dynamic_cast<const Dictionary*>(item.get());
        if (!player || !sold.count(player->intValue("playerId"))) kept->add(item);
    }
    reply.set(key, kept);
}

// A club player as every feature left him: grown, reborn, trained, his talent raised.
void showChanges(const Exchange& e, Dictionary& player) {
    showGrowth(e, player);
    showRebirth(e, player);
    showTraining(e, player);
    showTalent(e, player);
}

// The club's list: the line-up's, with the players signed here and without those sold, each
// as the features changed him.
void listPlayers(Exchange& e) {
    showLineupOfPlayers(e);
    Array* players = e.reply->array("players");
    const auto joined =
        players && joinedPlayers ? joinedPlayers(e) : std::vector<Ref<Dictionary>>{};
    for (const Ref<Dictionary>& player : joined) players->add(player);
    dropSold(e, *e.reply);
    for (const char* group : {"players", kManagerGroup})
        for (Dictionary& player : engine::dictionariesOf(e.reply->array(group)))
            showChanges(e, player);
    showPortrait(e, *e.reply);
}

// A player of the club's list in the data files (of its group), or null.
Ref<Dictionary> ownPlayer(const Exchange& e, int playerId, const char* group) {
    auto list = dataReply(e, msg::PlayerList);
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
        list = dataReply(e, msg::PlayerList);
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
    if (!ownPlayer(e, id, "players") || soldPlayers(e).count(id))
        return void(e.result = kNotAClubPlayer);
    if (inTheLineup(e, id)) return void(e.result = kInTheLineup);
    clubOf(e).squad.sold.insert(id);
    e.reply->setInt("playerId", id);
}

void buySeat(Exchange& e) {
    const int64_t bought = ++clubOf(e).squad.seats;
    changeFigures(e, {.seat = 1});
    e.reply->setInt("count", bought);
}

// The club's own player as the list shows him; another club's stays as the data give him.
void singlePlayer(Exchange& e) {
    const int id = e.request.intValue("playerId");
    Ref<Dictionary> player = ownPlayer(e, id);
    if (!player || soldPlayers(e).count(id)) return;
    player = clubPlayerAsShown(e, id);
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
    return soldPlayers(e).count(playerId) ? nullptr : ownPlayer(e, playerId);
}

Ref<Dictionary> clubPlayerAsShown(const Exchange& e, int playerId) {
    Ref<Dictionary> player = clubPlayer(e, playerId);
    if (!player) return nullptr;
    player = player->shallowCopy();
    showChanges(e, *player);
    return player;
}

void setJoinedPlayers(JoinedPlayers joined) {
    joinedPlayers = joined;
}

std::vector<Ref<Dictionary>> clubPlayers(const Exchange& e) {
    auto list = dataReply(e, msg::PlayerList);
    std::vector<Ref<Dictionary>> club;
    for (const char* group : {kManagerGroup, "players"})
        for (Dictionary& player : engine::dictionariesOf(list ? list->array(group) : nullptr))
            club.emplace_back(&player);
    const auto joined = joinedPlayers ? joinedPlayers(e) : std::vector<Ref<Dictionary>>{};
    club.insert(club.end(), joined.begin(), joined.end());
    const std::set<int64_t>& sold = soldPlayers(e);
    std::erase_if(club,
                  [&](const Ref<Dictionary>& p) { return sold.count(p->intValue("playerId")); });
    return club;
}

void addPlayersRules(RuleTable& rules) {
    rules[msg::PlayerList] = listPlayers;
    rules[msg::PlayerSalePlayer] = sellPlayer;
    rules[msg::ExtendAudience] = buySeat;
    rules[msg::PlayerSingle] = singlePlayer;
    rules[msg::PlayerCareer] = careers;
}

}  // namespace practice
