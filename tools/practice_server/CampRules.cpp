/*
 * Answers the training camp's requests from the account's camp part, which keeps bought cells,
 * running trainings, gained experience, used guide cards and the cool-down's end. No timer runs: a
 * training is stored as its start and hours, the cool-down as its end, and both are measured
 * against e.now when asked. A handler that can refuse makes its checks first and leaves through
 * e.result before anything is changed or paid. After them it alters the camp part, charges through
 * changeFigures and fills the reply.
 */
#include "CampRules.h"

#include <algorithm>
#include <cstdint>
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

constexpr int kFreeCells = 3, kMostBoughtCells = 3;
constexpr int64_t kCellPrice = 100000;
constexpr int kExpPerHour = 60, kGuideExp = 500, kGuideTickets = 20;
constexpr int kGuideCoolDown = 600, kExpPerLevel = 310;
constexpr int kDurations[] = {8, 12, 24};
// The answers of the camp's refusals.
constexpr uint16_t kCellsAtMost = 11301, kCellsFull = 11302, kAlreadyTraining = 11303,
                   kNotTraining = 11304, kNoSuchDuration = 11305, kCoolingDown = 11306,
                   kNothingToClear = 11307;

// Gives a reference into the account's own part, so a write through it lasts beyond this exchange,
// even though the Exchange is const here.
CampPart& camp(const Exchange& e) {
    return clubOf(e).camp;
}

// The player's running training: its start and hours; none is {0, 0}.
std::pair<int64_t, int> training(const Exchange& e, int playerId) {
    // Hours of 0 can stand for no training because startTraining admits only the values of
    // kDurations.
    const auto found = camp(e).running.find(playerId);
    return found == camp(e).running.end() ? std::pair<int64_t, int>{0, 0} : found->second;
}

// A training whose player is no longer in the club is left out, so it neither shows in the list
// nor takes a cell, though its entry stays in the map.
std::set<int> trainingPlayers(const Exchange& e) {
    std::set<int> found;
    for (const auto& [id, running] : camp(e).running)
        if (clubPlayer(e, static_cast<int>(id))) found.insert(static_cast<int>(id));
    return found;
}

int64_t trainedSeconds(const Exchange& e, std::pair<int64_t, int> running) {
    // The clamp stops a training at its full length until it is ended: 8 hours looked at after 10
    // count as 28800 seconds. A clock before the start counts as 0.
    return std::clamp<int64_t>(e.now - running.first, 0, int64_t{running.second} * 3600);
}

int64_t gained(const Exchange& e, int playerId) {
    const auto found = camp(e).gained.find(playerId);
    return found == camp(e).gained.end() ? 0 : found->second;
}

int64_t coolDownLeft(const Exchange& e) {
    return std::max<int64_t>(camp(e).coolDownEnd - e.now, 0);
}

int boughtCells(const Exchange& e) {
    return camp(e).cells;
}

// The list is empty when no cool-down runs, otherwise it holds one buffer with the seconds left,
// not the end time.
Ref<Array> coolDowns(int64_t left) {
    auto list = Array::create();
    if (left <= 0) return list;
    auto buffer = Dictionary::create();
    buffer->setInt("buffersId", 1);
    buffer->setInt("overTime", left);
    list->add(buffer);
    return list;
}

int guideCardsLeft(const Exchange& e) {
    // The owned cards are read from the reply as the data filled it, and the cards already used
    // are taken off, not below 0.
    const int owned = e.reply->intValue("guideCardNums");
    return std::max(owned - camp(e).coachings, 0);
}

void trainInfo(Exchange& e) {
    e.reply->set("buffers", coolDowns(coolDownLeft(e)));
    // Reads and overwrites the same field, so it may run just once on a reply; a second pass would
    // take the used cards off again.
    e.reply->setInt("guideCardNums", guideCardsLeft(e));
    e.reply->setInt("buyCellNums", boughtCells(e));
    e.reply->setInt("nextBuyCellMoney", kCellPrice * (boughtCells(e) + 1));
}

void trainingList(Exchange& e) {
    auto list = Array::create();
    for (int id : trainingPlayers(e)) {
        auto entry = Dictionary::create();
        entry->setInt("playerId", id);
        list->add(entry);
    }
    e.reply->set("playerList", list);
}

void playerInfo(Exchange& e) {
    const int id = e.request.intValue("playerId");
    Ref<Dictionary> player = clubPlayer(e, id);
    if (!player) return void(e.result = kNotAClubPlayer);
    const auto running = training(e, id);
    // Without a training both values are 0, and so are the time and training figures below. With 8
    // hours chosen and 90 minutes gone, 23400 seconds remain, and 90 of 480 experience is earned.
    const int64_t hours = running.second, done = trainedSeconds(e, running);
    e.reply->setInt("remainTime", hours * 3600 - done);
    // What ended trainings and coachings brought is kept apart from the player's data and added
    // here.
    e.reply->setInt("nowExp", player->int64Value("exp") + gained(e, id));
    e.reply->setInt("upExp", (player->int64Value("level") + 1) * kExpPerLevel);
    e.reply->setInt("trainAllExp", hours * kExpPerHour);
    e.reply->setInt("trainNowExp", done * kExpPerHour / 3600);
}

void buyCell(Exchange& e) {
    if (boughtCells(e) >= kMostBoughtCells) return void(e.result = kCellsAtMost);
    // The price must be taken before the count goes up: the first cell costs 100000, the second
    // 200000. The reply's nextMoney is reckoned after it, for the cell that follows.
    const int64_t price = kCellPrice * (boughtCells(e) + 1);
    if (walletOf(e).money < price) return void(e.result = kShortOfMoney);
    ++camp(e).cells;
    changeFigures(e, {.money = -price});
    e.reply->setInt("nextMoney", kCellPrice * (boughtCells(e) + 1));
}

// The price the camp shows for the duration, by the manager's VIP level.
int64_t startPrice(const Exchange& e, int hours) {
    Ref<Dictionary> manager = dataReply(e, msg::PlayerGameData);
    const int vip = manager ? manager->intValue("vipLevel") : 0;
    // 8 and 12 hours cost the same for everyone; only 24 hours depend on the VIP level. The bounds
    // are exclusive: level 4 pays 360, level 5 pays 420. Without manager data the level counts as
    // 0.
    if (hours != 24) return 300;
    return vip > 8 ? 540 : vip > 6 ? 480 : vip > 4 ? 420 : vip > 2 ? 360 : 300;
}

void startTraining(Exchange& e) {
    const int id = e.request.intValue("playerId"), hours = e.request.intValue("hour");
    if (!clubPlayer(e, id)) return void(e.result = kNotAClubPlayer);
    if (std::find(std::begin(kDurations), std::end(kDurations), hours) == std::end(kDurations))
        return void(e.result = kNoSuchDuration);
    // A training that has run its full time still counts here and holds its cell until endTraining
    // erases it.
    if (training(e, id).second) return void(e.result = kAlreadyTraining);
    if (static_cast<int>(trainingPlayers(e).size()) >= kFreeCells + boughtCells(e))
        return void(e.result = kCellsFull);
    const int64_t price = startPrice(e, hours);
    if (walletOf(e).money < price) return void(e.result = kShortOfMoney);
    camp(e).running[id] = {e.now, hours};
    changeFigures(e, {.money = -price});
    e.reply->setInt("useMoney", price);
}

void endTraining(Exchange& e) {
    const int id = e.request.intValue("playerId");
    Ref<Dictionary> player = clubPlayer(e, id);
    // A player outside the club gets the empty training, so he is refused like one who is not
    // training.
    const auto running = player ? training(e, id) : std::pair<int64_t, int>{0, 0};
    if (!running.second) return void(e.result = kNotTraining);
    // An early end pays for the time trained, a late one no more than the chosen hours. The
    // division drops a started minute: 3599 seconds give 59. It has to be reckoned from the copy
    // before or after the erase, never from the map's entry.
    const int64_t exp = trainedSeconds(e, running) * kExpPerHour / 3600;
    camp(e).running.erase(id);
    camp(e).gained[id] += exp;
    e.reply->setInt("playerId", id);
    e.reply->setInt("getExp", exp);
    e.reply->setInt("level", player->int64Value("level"));
}

// A guide card while any is left, else tickets; then the cool-down runs.
void selfGuide(Exchange& e) {
    const int id = e.request.intValue("playerId");
    Ref<Dictionary> player = clubPlayer(e, id);
    if (!player) return void(e.result = kNotAClubPlayer);
    if (coolDownLeft(e) > 0) return void(e.result = kCoolingDown);
    Ref<Dictionary> info = dataReply(e, msg::TrainInfo);
    // The data's card count stays fixed and coachings counts the cards used, so it goes up only
    // when a card pays. With 2 cards in the data, the third coaching costs tickets.
    const bool card = info && info->intValue("guideCardNums") > camp(e).coachings;
    if (!card && walletOf(e).ticket < kGuideTickets) return void(e.result = kShortOfTickets);
    if (card)
        ++camp(e).coachings;
    else
        changeFigures(e, {.ticket = -kGuideTickets});
    camp(e).coolDownEnd = e.now + kGuideCoolDown;
    camp(e).gained[id] += kGuideExp;
    e.reply->setInt("useItem", card ? 1 : 0);
    e.reply->setInt("useTicket", card ? 0 : kGuideTickets);
    e.reply->setInt("level", player->int64Value("level"));
    e.reply->setInt("getExp", kGuideExp);
    e.reply->set("buffers", coolDowns(kGuideCoolDown));
}

// A ticket for each minute of the cool-down left, a started minute counting whole.
void clearCoolDown(Exchange& e) {
    const int64_t left = coolDownLeft(e);
    if (left <= 0) return void(e.result = kNothingToClear);
    // Adding 59 before the division rounds up: 60 seconds cost 1 ticket, 61 cost 2, a full
    // cool-down of 600 costs 10.
    const int64_t minutes = (left + 59) / 60;
    if (walletOf(e).ticket < minutes) return void(e.result = kShortOfTickets);
    // An end equal to now leaves coolDownLeft at 0, so selfGuide is open again at once; the price
    // was taken from the old end above.
    camp(e).coolDownEnd = e.now;
    changeFigures(e, {.ticket = -minutes});
    e.reply->setInt("minute", minutes);
    e.reply->setInt("useTicket", minutes);
}

}  // namespace

// Binds each camp message to its handler; the handlers share nothing but the account's camp part
// and wallet.
void addCampRules(RuleTable& rules) {
    rules[msg::TrainInfo] = trainInfo;
    rules[msg::TrainPlayerList] = trainingList;
    rules[msg::TrainPlayerInfo] = playerInfo;
    rules[msg::BuyCell] = buyCell;
    rules[msg::StartTrain] = startTraining;
    rules[msg::EndTrain] = endTraining;
    rules[msg::SelfGuide] = selfGuide;
    rules[msg::TrainRemoveCd] = clearCoolDown;
}

}  // namespace practice
