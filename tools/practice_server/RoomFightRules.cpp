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

using engine::Dictionary;

constexpr const char* kRoom = "room entered";
constexpr const char* kStage = "room stage";
constexpr const char* kWins = "room wins";
constexpr int kTeams = 7, kStages = 11, kFirstClub = 20001;
constexpr int kNotInRoom = 11011, kNotThisTeam = 11008, kTryLater = 1;
constexpr int kRoomTime = 1500, kRecovery = 600;
constexpr int kSeedsPerStage = 10;
constexpr int kNoMatchesLeft = 11006, kTooFewTickets = 10439;
constexpr int64_t kQuickFightTickets = 2;  // the price the quick fight's question names

int markOf(const Exchange& e, const char* name) {
    const auto marks = e.state.marks(e.session.token, name);
    return marks.empty() ? 0 : static_cast<int>(*marks.rbegin());
}

void setMark(Exchange& e, const char* name, int value) {
    e.state.setOnlyMark(e.session.token, name, value);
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
    const int stage = markOf(e, kStage);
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
    const int roomId = asked != 0 ? asked : markOf(e, kRoom);
    if (roomId == 0) return void(e.result = kNotInRoom);
    if (roomId != markOf(e, kRoom)) {
        setMark(e, kRoom, roomId);
        setMark(e, kStage, 0);
        setMark(e, kWins, 0);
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
    const int stage = markOf(e, kStage);
    if (markOf(e, kRoom) == 0 || e.request.intValue("roomId") != markOf(e, kRoom))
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
    if (won) setMark(e, kStage, stage + 1), setMark(e, kWins, markOf(e, kWins) + 1);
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
    if (markOf(e, kRoom) == 0) return void(e.result = kNotInRoom);
    if (markOf(e, kStage) < kStages) return void(e.result = kTryLater);
    e.reply->setInt("roomId", markOf(e, kRoom));
    e.reply->setInt("successed", markOf(e, kWins));
    e.reply->setInt("rewardMoney", 30000);
}

void finishAll(Exchange& e) {
    if (markOf(e, kRoom) == 0) return void(e.result = kNotInRoom);
    e.reply->setInt("nums", kStages - markOf(e, kStage));
    e.reply->setInt("rewardExp", 900);
    e.reply->setInt("rewardPlayerExp", 900);
    e.reply->setInt("rewardMoney", 30000);
    setMark(e, kStage, kStages);
}

void leave(Exchange& e) {
    setMark(e, kRoom, 0);
    setMark(e, kStage, 0);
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
