// The fights inside a manager room. An account stands in one room at a time, at one stage:
// seven teams, then four bosses. A fight plays the stage's opponent (the report follows the
// answer, then the fight's reward) and uses one of the day's matches; a quick fight also
// costs its tickets; a win moves the stage on. The room's own reward is there
// once all eleven stages are won; asked for before, the server says to try later (1), the
// one refusal that keeps the player in the room.
#include <string>

#include "Account.h"
#include "EliteRules.h"
#include "RoomRules.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/match_room.h"

namespace practice {

namespace {

constexpr int kTeams = 7, kStages = 11, kFirstClub = 20001;
constexpr int kNotInRoom = 11011, kNotThisTeam = 11008, kTryLater = 1;
constexpr int kRoomTime = 1500, kRecovery = 600;
constexpr int kSeedsPerStage = 10;
constexpr int kNoMatchesLeft = 11006, kTooFewTickets = 10439;
constexpr int64_t kQuickFightTickets = 2;  // the price the quick fight's question names

RoomPart& roomOf(const Exchange& e) {
    return competeOf(e).room;
}

engine::Ref<Dictionary> opponent(int stage, int current) {
    auto team = Dictionary::create();
    team->setInt("teamId", kFirstClub + stage);
    team->setInt("status", stage < current ? 2 : stage == current ? 1 : 0);
    team->setText("score", stage < current
                               ? std::to_string(96 + stage) + ":" + std::to_string(80 + stage * 2)
                               : "");
    team->setInt("lock", stage > current ? 1 : 0);
    return team;
}

void describeRoom(Exchange& e, int roomId) {
    const int stage = roomOf(e).stage;
    auto teams = engine::Array::create(), bosses = engine::Array::create();
    for (int i = 0; i < kStages; ++i) (i < kTeams ? teams : bosses)->add(opponent(i, stage));
    auto& r = *e.reply;
    r.setInt("roomId", roomId);
    r.setText("roomName", roomId / 1000 == 8   ? "惊雷首领房5"
                          : roomId / 1000 == 9 ? "新手房"
                                               : "星火房1");
    r.setInt("roomType", roomId / 1000 == 2 ? 2 : 1);
    r.setInt("roomProcess", stage);
    r.setInt("matchEndTime", kRoomTime);
    r.setInt("matchRecoveTime", static_cast<int>(e.now) + kRecovery);
    r.set("roomTeams", teams);
    r.set("roomBosses", bosses);
}

void enter(Exchange& e) {
    const int asked = e.request.intValue("roomId");
    RoomPart& room = roomOf(e);
    const int roomId = asked != 0 ? asked : room.room;
    if (roomId == 0) return void(e.result = kNotInRoom);
    if (roomId != room.room) {
        room.room = roomId;
        room.stage = 0;
        room.wins = 0;
    }
    describeRoom(e, roomId);
    showRoomMatches(e);
}

// Whether the left side leads after the last shown step of the last quarter.
bool finalScoreWon(const std::string& text) {
    const auto report = engine::JsonReader::parseDictionary(text);
    const engine::Array* quarters = report ? report->array("Report") : nullptr;
    if (!quarters || quarters->count() < 2) return false;
    const auto* last = dynamic_cast<Dictionary*>(quarters->at(quarters->count() - 2));
    const engine::Array* steps = last ? last->array("data") : nullptr;
    if (!steps || steps->count() < 2) return false;
    const auto* end = dynamic_cast<Dictionary*>(steps->at(steps->count() - 2));
    return end && end->intValue("A") > end->intValue("B");
}

// The stage's opponent plays.
bool play(Exchange& e, bool withReport) {
    RoomPart& room = roomOf(e);
    const int stage = room.stage;
    if (room.room == 0 || e.request.intValue("roomId") != room.room)
        return e.result = kNotInRoom, false;
    if (e.request.intValue("teamId") != kFirstClub + stage) return e.result = kNotThisTeam, false;
    Account* account = accountOf(e);
    if (!account || roomMatchesLeft(e) < 1) return e.result = kNoMatchesLeft, false;
    if (!withReport && account->wallet.ticket < kQuickFightTickets)
        return e.result = kTooFewTickets, false;
    account->roomFights.push_back(e.now);
    if (!withReport) account->wallet.ticket -= kQuickFightTickets;
    const int club = kFirstClub + stage;
    // The practice club wins its room's fights: the first seed whose report it wins.
    std::string text;
    bool won = false;
    for (int seed = stage * kSeedsPerStage; !won && seed < (stage + 1) * kSeedsPerStage; ++seed) {
        text = compactReport(e.now, club, seed);
        won = finalScoreWon(text);
    }
    if (won) ++room.stage, ++room.wins;
    auto reward = Dictionary::create();
    reward->setInt("teamId", club);
    reward->setInt("success", won ? 1 : 0);
    reward->setInt("rewardExp", won ? 125 : 40);
    reward->setInt("rewardPlayerExp", won ? 125 : 40);
    reward->set("rewardItems", engine::Array::create());
    if (withReport) {
        auto battle = Dictionary::create();
        battle->setInt("reportType", 200);
        battle->setText("report", text);
        e.after.push_back({msg::BattleReport, battle});
        e.after.push_back({msg::PushMatchRoomFightReward, reward});
    } else {
        for (const char* key : {"teamId", "success", "rewardExp", "rewardPlayerExp"})
            e.reply->setText(key, reward->text(key));
        e.reply->setInt("opponentId", club);
    }
    return true;
}

void fight(Exchange& e) {
    play(e, true);
}

void quickFight(Exchange& e) {
    play(e, false);
}

void roomReward(Exchange& e) {
    const RoomPart& room = roomOf(e);
    if (room.room == 0) return void(e.result = kNotInRoom);
    if (room.stage < kStages) return void(e.result = kTryLater);
    e.reply->setInt("roomId", room.room);
    e.reply->setInt("successed", room.wins);
    e.reply->setInt("rewardMoney", 30000);
}

void finishAll(Exchange& e) {
    RoomPart& room = roomOf(e);
    if (room.room == 0) return void(e.result = kNotInRoom);
    e.reply->setInt("nums", kStages - room.stage);
    e.reply->setInt("rewardExp", 900);
    e.reply->setInt("rewardPlayerExp", 900);
    e.reply->setInt("rewardMoney", 30000);
    room.stage = kStages;
}

void leave(Exchange& e) {
    roomOf(e).room = 0;
    roomOf(e).stage = 0;
}

}  // namespace

void addRoomFightRules(RuleTable& rules) {
    rules[msg::MatchRoomInto] = enter;
    rules[msg::MatchRoomFight] = fight;
    rules[msg::MatchRoomFightQuick] = quickFight;
    rules[msg::MatchRoomReward] = roomReward;
    rules[msg::MatchFinishAll] = finishAll;
    rules[msg::MatchRoomLeave] = leave;
}

}  // namespace practice
