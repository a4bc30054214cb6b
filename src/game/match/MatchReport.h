// One match report as the replay reads it: both teams with their players, the line-up and
// tactics of every period, the events of every period and the final statistics. Plain
// values only; the terminator element that ends every list of the server's text is gone,
// and whatever was missing or of the wrong kind reads as 0 or as an empty text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game::match {

enum Side { kLeft = 0, kRight = 1 };  // the manager, the opponent

// The event types of a report ("Y").
enum EventType : int {
    kFreeThrow = 0,
    kTwoPointAttack = 1,
    kThreePointAttack = 2,
    kSteal = 3,
    kRebound = 4,
    kFoul = 5,
    kBlock = 6,
    kStaminaUpdate = 12,
    kAttackWave = 13,
    kCloseUp = 14,
};

bool isKnownEvent(int type);
bool isAttack(int type);

// Shot results ("R") with a meaning of their own; any other value is a foul and a miss.
inline constexpr int kMissed = 0;
inline constexpr int kMade = 1;
inline constexpr int kMadeAndOne = 3;
// The commentary id ("D") of a made two-pointer that is a dunk.
inline constexpr int kDunkComment = 14;
// Cards on court: five a side.
inline constexpr std::size_t kCardCount = 10;

struct MatchEvent {
    int type = kFreeThrow;              // "Y"
    int clock = 0;                      // "T", seconds left in the period
    int side = 0;                       // "H": 0 told from the manager's side, 1 the opponent's
    int player = 0, opponent = 0;       // "P", "O"
    int scoreLeft = 0, scoreRight = 0;  // "SA", "SB"
    int result = 0;                     // "R"
    int strength = 0;                   // "S"
    int comment = 0;                    // "D"
    int moveAttacker = 0, moveDefender = 0;  // "CA", "CB"
    int extraA = 0, extraB = 0;              // "RA", "RB": carried, never shown
    int banner = 0;                          // "C"
    std::vector<double> stamina;             // "st": percent of cards 0 to 9
};

struct MatchPeriod {
    std::vector<MatchEvent> events;
};

// The positions of a form, in card order: point guard first, centre last.
enum Position { kPointGuard, kShootingGuard, kSmallForward, kPowerForward, kCentre };
inline constexpr std::array<const char*, 5> kPositionKeys{"pg", "sg", "sf", "pf", "c"};

struct Form {
    std::array<int, 5> starters{};  // player ids by Position
    int offTactic = 0, defTactic = 0;
    int offAbility = 0, defAbility = 0;
};

struct PlayerEntry {
    int playerId = 0;  // 0 or less: an entry the replay ignores
    int npcId = 0;
    int comprehensive = 0;
    bool hasName = false;  // the player carries his own name and picture
    std::string name, icon;
};

struct StatRow {
    int playerId = 0, mvp = 0, playTime = 0;
    int shot1Hit = 0, shot1Count = 0, shot2Hit = 0, shot2Count = 0, shot3Hit = 0, shot3Count = 0;
    int offenceRebound = 0, defenceRebound = 0;
    int assist = 0, steal = 0, block = 0, foul = 0, fault = 0;
    std::string name;  // the display name, added when the records are built

    int64_t points() const { return shot1Hit + 2LL * shot2Hit + 3LL * shot3Hit; }
    int64_t rebounds() const { return static_cast<int64_t>(offenceRebound) + defenceRebound; }
};

struct Club {
    bool hasBadge = false;  // a player's club; otherwise a computer team found by managerId
    std::string badge, teamName;
    int managerId = 0;
};

struct TeamReport {
    Club club;
    std::vector<PlayerEntry> players;
    std::vector<Form> forms;         // by period
    std::vector<StatRow> stats;      // by player entry, index for index
    std::vector<int> sectionScores;  // points by period, read by position
    const Form* form(std::size_t period) const;
    int sectionScore(std::size_t period) const;
};

struct MatchReport {
    std::string text;  // the report as it arrived, for watching it again
    int64_t timestamp = 0;
    std::array<TeamReport, 2> teams;
    std::vector<MatchPeriod> periods;  // up to the closing period, the one without "data"

    std::size_t eventCount() const;
    std::size_t attackCount() const;
};

}  // namespace game::match
