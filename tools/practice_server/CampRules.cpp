#include "CampRules.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "PlayersRules.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/login.h"
#include "protocol/ids/players.h"
#include "protocol/ids/training.h"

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
// The answers of the camp's refusals, and of a player the club does not have.
constexpr uint16_t kCellsAtMost = 11301, kCellsFull = 11302, kAlreadyTraining = 11303,
                   kNotTraining = 11304, kNoSuchDuration = 11305, kCoolingDown = 11306,
                   kNothingToClear = 11307, kNoSuchPlayer = 10701;

// Each account's camp, as marks: the cells it bought; per player the starts of his
// trainings (the start time and the hours, as time × 100 + hours), the starts that were
// ended, and the experience gained (as count × 2^32 + experience); the coachings and the
// cool-down clears (as time × 1000 + count).
constexpr const char* kCells = "camp cells";
constexpr const char* kGuides = "camp coachings";
constexpr const char* kClears = "camp cool-down clears";

std::set<int64_t> marks(const Exchange& e, const std::string& name) {
    return e.state.marks(e.session.token, name);
}
void mark(Exchange& e, const std::string& name, int64_t value) {
    e.state.addMark(e.session.token, name, value);
}
int64_t latest(const std::set<int64_t>& values) {
    return values.empty() ? 0 : *values.rbegin();
}
std::string starts(int playerId) {
    return "camp starts " + std::to_string(playerId);
}
std::string ends(int playerId) {
    return "camp ends " + std::to_string(playerId);
}
std::string gains(int playerId) {
    return "camp gains " + std::to_string(playerId);
}

Ref<Dictionary> dataReply(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    return fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
}

// The running training's start mark of the player, or 0.
int64_t training(const Exchange& e, int playerId) {
    const int64_t start = latest(marks(e, starts(playerId)));
    return start != 0 && !marks(e, ends(playerId)).count(start) ? start : 0;
}

std::set<int> trainingPlayers(const Exchange& e) {
    std::set<int> found;
    Ref<Dictionary> list = dataReply(e, msg::PlayerList);
    for (const Dictionary& player : engine::dictionariesOf(list ? list->array("players") : nullptr))
        if (const int id = player.intValue("playerId"); training(e, id) && clubPlayer(e, id))
            found.insert(id);
    return found;
}

int64_t trainedSeconds(const Exchange& e, int64_t start) {
    const int64_t hours = start % 100, began = start / 100;
    return std::clamp<int64_t>(e.now - began, 0, hours * 3600);
}

int64_t gained(const Exchange& e, int playerId) {
    int64_t total = 0;
    for (int64_t gain : marks(e, gains(playerId))) total += gain & 0xffffffff;
    return total;
}
void gain(Exchange& e, int playerId, int64_t exp) {
    const auto count = static_cast<int64_t>(marks(e, gains(playerId)).size());
    mark(e, gains(playerId), ((count + 1) << 32) | exp);
}

int64_t coolDownLeft(const Exchange& e) {
    const int64_t guided = latest(marks(e, kGuides));
    if (guided == 0 || latest(marks(e, kClears)) >= guided) return 0;
    return std::max<int64_t>(guided / 1000 + kGuideCoolDown - e.now, 0);
}
void markNow(Exchange& e, const char* name) {
    mark(e, name, e.now * 1000 + static_cast<int64_t>(marks(e, name).size() % 1000));
}

int boughtCells(const Exchange& e) {
    return static_cast<int>(marks(e, kCells).size());
}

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
    const int owned = e.reply->intValue("guideCardNums");
    return std::max(owned - static_cast<int>(marks(e, kGuides).size()), 0);
}

void trainInfo(Exchange& e) {
    e.reply->set("buffers", coolDowns(coolDownLeft(e)));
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
    if (!player) return void(e.result = kNoSuchPlayer);
    const int64_t start = training(e, id);
    const int64_t hours = start % 100, done = start ? trainedSeconds(e, start) : 0;
    e.reply->setInt("remainTime", start ? hours * 3600 - done : 0);
    e.reply->setInt("nowExp", player->int64Value("exp") + gained(e, id));
    e.reply->setInt("upExp", (player->int64Value("level") + 1) * kExpPerLevel);
    e.reply->setInt("trainAllExp", hours * kExpPerHour);
    e.reply->setInt("trainNowExp", done * kExpPerHour / 3600);
}

void buyCell(Exchange& e) {
    if (boughtCells(e) >= kMostBoughtCells) return void(e.result = kCellsAtMost);
    mark(e, kCells, boughtCells(e) + 1);
    e.reply->setInt("nextMoney", kCellPrice * (boughtCells(e) + 1));
}

// The price the camp shows for the duration, by the manager's VIP level.
int64_t startPrice(const Exchange& e, int hours) {
    Ref<Dictionary> manager = dataReply(e, msg::PlayerGameData);
    const int vip = manager ? manager->intValue("vipLevel") : 0;
    if (hours != 24) return 300;
    return vip > 8 ? 540 : vip > 6 ? 480 : vip > 4 ? 420 : vip > 2 ? 360 : 300;
}

void startTraining(Exchange& e) {
    const int id = e.request.intValue("playerId"), hours = e.request.intValue("hour");
    if (!clubPlayer(e, id)) return void(e.result = kNoSuchPlayer);
    if (std::find(std::begin(kDurations), std::end(kDurations), hours) == std::end(kDurations))
        return void(e.result = kNoSuchDuration);
    if (training(e, id)) return void(e.result = kAlreadyTraining);
    if (static_cast<int>(trainingPlayers(e).size()) >= kFreeCells + boughtCells(e))
        return void(e.result = kCellsFull);
    mark(e, starts(id), e.now * 100 + hours);
    e.reply->setInt("useMoney", startPrice(e, hours));
}

void endTraining(Exchange& e) {
    const int id = e.request.intValue("playerId");
    Ref<Dictionary> player = clubPlayer(e, id);
    const int64_t start = player ? training(e, id) : 0;
    if (!start) return void(e.result = kNotTraining);
    const int64_t exp = trainedSeconds(e, start) * kExpPerHour / 3600;
    mark(e, ends(id), start);
    gain(e, id, exp);
    e.reply->setInt("playerId", id);
    e.reply->setInt("getExp", exp);
    e.reply->setInt("level", player->int64Value("level"));
}

// A guide card while any is left, else tickets; then the cool-down runs.
void selfGuide(Exchange& e) {
    const int id = e.request.intValue("playerId");
    Ref<Dictionary> player = clubPlayer(e, id);
    if (!player) return void(e.result = kNoSuchPlayer);
    if (coolDownLeft(e) > 0) return void(e.result = kCoolingDown);
    Ref<Dictionary> info = dataReply(e, msg::TrainInfo);
    const bool card =
        info && info->intValue("guideCardNums") > static_cast<int>(marks(e, kGuides).size());
    markNow(e, kGuides);
    gain(e, id, kGuideExp);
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
    markNow(e, kClears);
    const int64_t minutes = (left + 59) / 60;
    e.reply->setInt("minute", minutes);
    e.reply->setInt("useTicket", minutes);
}

}  // namespace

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
