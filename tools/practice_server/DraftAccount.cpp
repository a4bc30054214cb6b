#include "DraftAccount.h"

#include "Account.h"

#include <algorithm>

#include "PlayersRules.h"
#include "engine/core/Array.h"
#include "engine/core/Number.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/login.h"
#include "protocol/ids/players.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr const char* kRefreshes = "draft refreshes";
constexpr const char* kCharges = "draft charges";
constexpr const char* kJoined = "draft joined players";
constexpr const char* kScouted = "scouted players";
constexpr int64_t kScoutPointsARefresh = 10;
constexpr int64_t kFirstPlayerId = 1000;
// A charge is kept as its number and amount in one mark, so that equal charges stay two.
constexpr int kChargeShift = 32;
// A joined player is kept as his player id and NPC id in one mark.
constexpr int kJoinShift = 20;

std::set<int64_t> marksOf(const Exchange& e, const char* name) {
    return e.state.marks(e.session.token, name);
}

}  // namespace

std::vector<Ref<Dictionary>> joinedPlayers(const Exchange& e) {
    const std::string* fields = e.data ? e.data->fields(msg::PlayerGameData) : nullptr;
    const auto role = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    std::vector<Ref<Dictionary>> joined;
    for (const int64_t mark : marksOf(e, kJoined)) {
        const Dictionary* npc = npcTemplate(mark & ((1 << kJoinShift) - 1));
        if (npc)
            joined.push_back(
                signedPlayer(*npc, mark >> kJoinShift, role ? role->int64Value("managerId") : 0));
    }
    return joined;
}

std::set<int64_t> DraftAccount::marks(const std::string& name) const {
    return e_.state.marks(e_.session.token, name);
}

void DraftAccount::mark(const std::string& name, int64_t value) {
    e_.state.addMark(e_.session.token, name, value);
}

Ref<Dictionary> DraftAccount::dataFields(uint16_t id) const {
    const std::string* fields = e_.data ? e_.data->fields(id) : nullptr;
    return fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
}

int64_t DraftAccount::refreshes() const {
    return static_cast<int64_t>(marks(kRefreshes).size());
}

std::string DraftAccount::leftPool() const {
    return "draft signed from pool " + std::to_string(refreshes());
}

// The data files' pool until the first refresh; the signed players have left it.
std::vector<int64_t> DraftAccount::pool() const {
    std::vector<int64_t> ids;
    if (refreshes() > 0) {
        ids = drawnPool(refreshes());
    } else if (const Ref<Dictionary> cache = dataFields(msg::PlayerDraftCache)) {
        for (const auto& id : engine::itemsOf(cache->array("players")))
            if (auto* number = dynamic_cast<const engine::Number*>(id.get()))
                ids.push_back(number->int64Value());
    }
    const std::set<int64_t> left = marks(leftPool());
    std::erase_if(ids, [&](int64_t id) { return left.count(id) != 0; });
    return ids;
}

bool DraftAccount::inPool(int64_t npcId) const {
    const std::vector<int64_t> ids = pool();
    return std::find(ids.begin(), ids.end(), npcId) != ids.end();
}

void DraftAccount::refresh(int64_t price) {
    charge(price);
    mark(kRefreshes, refreshes() + 1);
}

int64_t DraftAccount::sign(int64_t npcId, int64_t price, bool joins) {
    charge(price);
    mark(leftPool(), npcId);
    return joins ? join(npcId) : 0;
}

void DraftAccount::charge(int64_t amount) {
    const auto count = static_cast<int64_t>(marks(kCharges).size());
    mark(kCharges, (count << kChargeShift) | amount);
}

int64_t DraftAccount::join(int64_t npcId) {
    const int64_t playerId = kFirstPlayerId + static_cast<int64_t>(marks(kJoined).size());
    mark(kJoined, (playerId << kJoinShift) | npcId);
    return playerId;
}

int64_t DraftAccount::spent() const {
    int64_t total = 0;
    for (const int64_t charge : marks(kCharges))
        total += charge & ((int64_t{1} << kChargeShift) - 1);
    return total;
}

int64_t DraftAccount::money() const {
    return walletOf(e_).money;
}

int64_t DraftAccount::managerLevel() const {
    const Ref<Dictionary> role = dataFields(msg::PlayerGameData);
    return role ? role->int64Value("level") : 0;
}

int64_t DraftAccount::scoutPoints() const {
    const Ref<Dictionary> scout = dataFields(msg::PlayerScout);
    int64_t points =
        (scout ? scout->int64Value("scoutPoint") : 0) + refreshes() * kScoutPointsARefresh;
    for (const int64_t npcId : marks(kScouted))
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
    const Ref<Dictionary> scout = dataFields(msg::PlayerScout);
    for (Dictionary& offer :
         engine::dictionariesOf(scout ? scout->array("scoutPlayerNpcInfo") : nullptr))
        if (offer.int64Value("npcId") == npcId) return Ref<Dictionary>(&offer);
    return nullptr;
}

bool DraftAccount::scouted(int64_t npcId) const {
    return marks(kScouted).count(npcId) != 0;
}

int64_t DraftAccount::scout(int64_t npcId) {
    mark(kScouted, npcId);
    return join(npcId);
}

}  // namespace practice
