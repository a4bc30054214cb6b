// A made-up basketball match, played out from a seed, for the practice server's match
// reports: two clubs, their line-ups and tactics per period, every event of every period
// and the statistics those events add up to. Points, scores by period and the players'
// rows agree with the events by construction; a match tied after four quarters goes to
// overtime.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace practice {

struct SimStats {
    int mvp = 0, playTime = 0;
    int shot1Hit = 0, shot1Count = 0, shot2Hit = 0, shot2Count = 0, shot3Hit = 0, shot3Count = 0;
    int offenceRebound = 0, defenceRebound = 0, assist = 0, steal = 0, block = 0, foul = 0;
    int fault = 0;
    int points() const { return shot1Hit + 2 * shot2Hit + 3 * shot3Hit; }
};

struct SimPlayer {
    int playerId = 0, npcId = 0, comprehensive = 0;
    bool ownName = false;  // carries "name" and "icon" in the report
    std::string name, icon;
    SimStats stats;
};

struct SimForm {
    std::array<int, 5> starters{};  // indexes into the team's players, point guard first
    int offTactic = 0, defTactic = 0, offAbility = 0, defAbility = 0;
};

struct SimTeam {
    bool playerClub = false;  // a badge; otherwise a computer team by managerId
    std::string badge, teamName;
    int managerId = 0;
    std::vector<SimPlayer> players;
    std::vector<SimForm> forms;
    std::vector<int> sectionScores;
};

// One event: its keys in the report's order, and the stamina list of a stamina update.
struct SimEvent {
    std::vector<std::pair<const char*, int>> keys;
    std::vector<double> stamina;
};

// Who a fight puts on court, where the request names them; left empty, the seed chooses.
struct MatchSides {
    std::string club;          // the manager's club name
    int opponentTeam = 0;      // a computer team's id in "team_npc"
    std::string opponentClub;  // another manager's club, by its name
    // The manager's club as he set it up: its emblem, its players (each with a name of his
    // own) and each period's line-up and tactics, the starters as indexes into the players;
    // the last form stands for any later period.
    std::string badge;
    std::vector<SimPlayer> players;
    std::vector<SimForm> forms;
};

struct SimulatedMatch {
    long long timestamp = 0;
    std::array<SimTeam, 2> teams;  // the manager, the opponent
    std::vector<std::vector<SimEvent>> periods;
};

class MatchSimulation {
  public:
    // attacksPerPeriod 0 lets the seed choose (between 16 and 28).
    static SimulatedMatch play(uint64_t seed, int attacksPerPeriod = 0,
                               const MatchSides& sides = {});

  private:
    explicit MatchSimulation(uint64_t seed) : random_(seed) {}
    int chance(int low, int high);
    bool percent(int p) { return chance(1, 100) <= p; }

    void makeTeams();
    void placeSides(const MatchSides& sides);
    void placeClub(const MatchSides& sides);
    void takeOwnName(SimPlayer& player, std::vector<int>& pool);
    SimForm formFor(int side);
    void playPeriod(int attacks, bool overtime);
    void attack(int side);
    void shot(int side, int shooter, int defender);
    void freeThrow(int side, int shooter, bool made);
    void rebound(int side);
    void extras();
    void closeUp();
    static int featCount(const SimStats& stats, int kind);
    void staminaUpdate();
    void finish();

    SimPlayer& onCourt(int side, int place);
    void add(SimEvent event) { match_.periods.back().push_back(std::move(event)); }
    SimEvent event(int type, int side);
    int& score(int side) { return scores_[side]; }

    std::mt19937_64 random_;
    std::vector<SimForm> clubForms_;
    SimulatedMatch match_;
    std::array<int, 2> scores_{}, periodStart_{};
    std::array<double, 10> stamina_{};
    int clock_ = 0, clockStep_ = 0;
};

}  // namespace practice
