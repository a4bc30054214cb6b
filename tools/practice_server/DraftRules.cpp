/*
 * Answers the draft and scout requests: each handler wraps the exchange in a DraftAccount, checks
 * the request, changes the account and writes the new figures into the reply. Refusals set the
 * result code and return before anything is changed or paid. Signing pays with money and takes
 * players from the pool, while scouting pays with scout points and takes them from the data files'
 * offers.
 */
#include "DraftRules.h"

#include <string>
#include <vector>

#include "BagAccount.h"
#include "DraftAccount.h"
#include "PlayersRules.h"
#include "engine/core/Array.h"
#include "engine/core/Number.h"
#include "protocol/ids/players.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr int64_t kRefreshPrice = 20000;
constexpr uint16_t kLevelTooLow = 12002, kNoScoutPoints = 12027;

Ref<Array> idArray(const std::vector<int64_t>& ids) {
    auto array = Array::create();
    for (const int64_t id : ids) array->add(engine::Number::createInteger(id));
    return array;
}

// Replaces the data files' list, which may still name players who have been signed.
void draftCache(Exchange& e) {
    e.reply->set("players", idArray(DraftAccount(e).pool()));
}

void refreshDraft(Exchange& e) {
    DraftAccount account(e);
    if (account.money() < kRefreshPrice) return void(e.result = kShortOfMoney);
    // The reply's pool, money and points are read after this, so they show the new pool, the price
    // paid and the points gained.
    account.refresh(kRefreshPrice);
    e.reply->set("players", idArray(account.pool()));
    e.reply->setInt("money", account.money());
    e.reply->setInt("scoutPoint", account.scoutPoints());
}

// The grade cards' kinds, by grade ("appraise" 1 to 8): a player's own card shows as his
// grade's.
constexpr int64_t kGradeCards[] = {60000001, 60000002, 60000003, 60000008,
                                   60000004, 60000005, 60000006, 60001001};

// The player's own star card as the bag lists it.
Ref<Dictionary> starCard(const Dictionary& npc, int64_t kind) {
    // The card's name and description are built from the player's full name. The icon follows his
    // grade: grade 4 gives the fourth entry, 60000008, and a grade outside 1 to 8 falls back to
    // the first.
    const std::string name = npc.text("npcFirstName") + npc.text("npcLastName");
    const int64_t grade = npc.int64Value("appraise");
    auto card = Dictionary::create();
    card->setInt("itemInfoId", kind);
    card->setText("itemInfoName", name + "球星卡");
    card->setText("desc", name + "的球星卡，用于他的升星。");
    card->setText("itemIcon", std::to_string(grade >= 1 && grade <= 8 ? kGradeCards[grade - 1]
                                                                      : kGradeCards[0]));
    return card;
}

// One the club has already comes as his star card instead, into the bag.
void signPlayer(Exchange& e) {
    DraftAccount account(e);
    const int64_t npcId = e.request.int64Value("playerNpcId");
    // A player outside the current pool is refused like one without a template, so an id from an
    // earlier pool cannot be signed.
    const Dictionary* npc = account.inPool(npcId) ? npcTemplate(npcId) : nullptr;
    if (!npc) return void(e.result = kNotAClubPlayer);
    if (account.money() < npc->int64Value("npcPrice")) return void(e.result = kShortOfMoney);
    // Has to be settled before sign, which may add him to the joined players; asked afterwards, a
    // newcomer could count as owned already.
    const bool owned = account.owns(npcId);
    const int64_t playerId = account.sign(npcId, npc->int64Value("npcPrice"), !owned);
    e.reply->setInt("playerId", owned ? 0 : playerId);
    e.reply->setInt("playerNpcId", npcId);
    // For a player the club has, NPC 123 say, the item is 20123 and the player id 0; for a
    // newcomer the item is 0.
    e.reply->setInt("itemId", owned ? kStarCardBase + npcId : 0);
    if (owned) bag::receive(e, *starCard(*npc, kStarCardBase + npcId), 1);
    e.reply->setInt("money", account.money());
    e.reply->setInt("scoutPoint", account.scoutPoints());
}

void scoutList(Exchange& e) {
    DraftAccount account(e);
    // The offers are marked in the reply itself, so bought players stay on the list with their
    // status set to 1.
    for (Dictionary& offer : engine::dictionariesOf(e.reply->array("scoutPlayerNpcInfo")))
        if (account.scouted(offer.int64Value("npcId"))) offer.setInt("scoutStatus", 1);
    e.reply->setInt("scoutPoint", account.scoutPoints());
}

void scoutPlayer(Exchange& e) {
    DraftAccount account(e);
    const int64_t npcId = e.request.int64Value("playerNpcId");
    const Ref<Dictionary> offer = account.scoutOffer(npcId);
    // Refuses an unknown offer, a second purchase and a player the club has from elsewhere. The
    // level is tested next and the points last, so a manager short of both gets the level's code.
    if (!offer || account.scouted(npcId) || account.owns(npcId))
        return void(e.result = kNotAClubPlayer);
    if (account.managerLevel() < offer->int64Value("scoutLevel"))
        return void(e.result = kLevelTooLow);
    if (account.scoutPoints() < offer->int64Value("scoutPoint"))
        return void(e.result = kNoScoutPoints);
    // The points in the reply are read after the purchase, so its price is already off.
    e.reply->setInt("playerId", account.scout(npcId));
    e.reply->setInt("playerNpcId", npcId);
    e.reply->setInt("scoutPoint", account.scoutPoints());
}

}  // namespace

void addDraftRules(RuleTable& rules) {
    rules[msg::PlayerDraftCache] = draftCache;
    rules[msg::PlayerDraftList] = refreshDraft;
    rules[msg::PlayerMakeContract] = signPlayer;
    rules[msg::PlayerScout] = scoutList;
    rules[msg::PlayerMakeContractScout] = scoutPlayer;
    // Gives the players' rules the function that lists the joined players, which is how a signing
    // reaches the club's list.
    setJoinedPlayers(joinedPlayers);
}

}  // namespace practice
