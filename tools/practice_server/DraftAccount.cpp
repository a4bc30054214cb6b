/*
 * Works out the draft's state for one account from its stored DraftPart and the data files'
 * replies. Little is stored: the pool, the scout points and the list of joined players are
 * computed again at each call from the refresh count, the ids that left and the ids that joined.
 * Money is the exception, since it is changed in the account's figures at once. Callers check
 * prices and membership before refresh, sign or scout, which carry out what they are told.
 */
#include "DraftAccount.h"

#include "Account.h"

#include <algorithm>

#include "PlayersRules.h"
#include "engine/core/Array.h"
#include "engine/core/Number.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr int64_t kScoutPointsARefresh = 10;
constexpr int64_t kFirstPlayerId = 1000;

}  // namespace

// Rebuilds the players from their stored id pairs at each call. A pair whose template is not found
// is left out, and the manager id is 0 without the manager's data.
std::vector<Ref<Dictionary>> joinedPlayers(const Exchange& e) {
    const auto role = dataReply(e, msg::PlayerGameData);
    std::vector<Ref<Dictionary>> joined;
    for (const auto& [playerId, npcId] : clubOf(e).draft.joined)
        if (const Dictionary* npc = npcTemplate(npcId))
            joined.push_back(
                signedPlayer(*npc, playerId, role ? role->int64Value("managerId") : 0));
    return joined;
}

DraftAccount::DraftAccount(Exchange& e) : e_(e), part_(clubOf(e).draft) {}

// The data files' pool until the first refresh; the signed players have left it.
std::vector<int64_t> DraftAccount::pool() const {
    std::vector<int64_t> ids;
    if (part_.refreshes > 0) {
        ids = drawnPool(part_.refreshes);
    } else if (const Ref<Dictionary> cache = dataReply(e_, msg::PlayerDraftCache)) {
        for (const auto& id : engine::itemsOf(cache->array("players")))
            if (auto* number = dynamic_cast<const engine::Number*>(id.get()))
                ids.push_back(number->int64Value());
    }
    // Applies to both sources, so a signed player is gone from the data files' pool as well as
    // from a drawn one.
    std::erase_if(ids, [&](int64_t id) { return part_.leftPool.count(id) != 0; });
    return ids;
}

bool DraftAccount::inPool(int64_t npcId) const {
    const std::vector<int64_t> ids = pool();
    return std::find(ids.begin(), ids.end(), npcId) != ids.end();
}

// A new pool: the one before is gone, and so is the record of who left it.
void DraftAccount::refresh(int64_t price) {
    changeFigures(e_, {.money = -price});
    // The count is also the number the next pool is drawn from, so raising it is what changes the
    // pool.
    ++part_.refreshes;
    part_.leftPool.clear();
}

// The player leaves the pool whether he joins or not; 0 is the answer for one who does not.
int64_t DraftAccount::sign(int64_t npcId, int64_t price, bool joins) {
    changeFigures(e_, {.money = -price});
    part_.leftPool.insert(npcId);
    part_.signings.push_back(e_.now);
    return joins ? join(npcId) : 0;
}

int64_t DraftAccount::join(int64_t npcId) {
    // The id follows from the list's length: the first to join gets 1000, the third 1002. Ids stay
    // unique as long as entries are appended and not removed.
    const int64_t playerId = kFirstPlayerId + static_cast<int64_t>(part_.joined.size());
    part_.joined.emplace_back(playerId, npcId);
    return playerId;
}

int64_t DraftAccount::money() const {
    return walletOf(e_).money;
}

int64_t DraftAccount::managerLevel() const {
    const Ref<Dictionary> role = dataReply(e_, msg::PlayerGameData);
    return role ? role->int64Value("level") : 0;
}

// The balance is derived, not stored: the data files' points, plus 10 a refresh, less the price of
// each scouted player. With 50 points given, 3 refreshes and one player bought for 20, it is 50 +
// 30 - 20 = 60.
int64_t DraftAccount::scoutPoints() const {
    const Ref<Dictionary> scout = dataReply(e_, msg::PlayerScout);
    int64_t points =
        (scout ? scout->int64Value("scoutPoint") : 0) + part_.refreshes * kScoutPointsARefresh;
    for (const int64_t npcId : part_.scouted)
        if (const Ref<Dictionary> offer = scoutOffer(npcId))
            points -= offer->int64Value("scoutPoint");
    return points;
}

bool DraftAccount::owns(int64_t npcId) const {
    const std::vector<Ref<Dictionary>> club = clubPlayers(e_);
    return std::any_of(club.begin(), club.end(), [&](const Ref<Dictionary>& player) {
        return player->int64Value("npcId") == npcId;
    });
}

Ref<Dictionary> DraftAccount::scoutOffer(int64_t npcId) const {
    const Ref<Dictionary> scout = dataReply(e_, msg::PlayerScout);
    for (Dictionary& offer :
         engine::dictionariesOf(scout ? scout->array("scoutPlayerNpcInfo") : nullptr))
        if (offer.int64Value("npcId") == npcId) return Ref<Dictionary>(&offer);
    return nullptr;
}

bool DraftAccount::scouted(int64_t npcId) const {
    return part_.scouted.count(npcId) != 0;
}

// Adding him to the scouted set is the payment too, since scoutPoints subtracts the offers found
// there.
int64_t DraftAccount::scout(int64_t npcId) {
    part_.scouted.insert(npcId);
    return join(npcId);
}

}  // namespace practice
