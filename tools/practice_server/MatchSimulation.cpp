#include "MatchSimulation.h"

#include <algorithm>
#include <numeric>

namespace practice {

namespace {

constexpr int kPlayersPerTeam = 8;
constexpr int kPeriodSeconds = 720;
constexpr int kQuarters = 4;
// Event types as the report writes them.
enum { kFreeThrow, kTwo, kThree, kSteal, kRebound, kFoul, kBlock };
enum { kStamina = 12, kWave = 13, kCloseUp = 14 };
constexpr int kDunk = 14;
// Npc ids: the player table's 1 to 24 have names and pictures of their own; the team files
// from 5025 on wear pictures that no player table row wears.
constexpr int kClubNpcs = 24;
constexpr int kFirstTeamNpc = 5025, kTeamNpcs = 36;
constexpr int kOwnNames = 60;  // each with a picture of its own

constexpr const char* kSurnames[] = {"林", "周", "韩", "陆", "沈", "顾", "叶", "程", "孟", "许"};
constexpr const char* kGivenNames[] = {"海川", "子墨", "远航", "星野", "一鸣",
                                       "嘉树", "北辰", "青松", "亦凡", "锐"};
constexpr const char* kClubNames[] = {"星河猎鹰", "北港潮汐", "赤焰飞龙", "雪原孤狼",
                                      "霓虹骑士", "东岸巨浪", "青山雷霆", "夜航灯塔"};

}  // namespace

SimulatedMatch MatchSimulation::play(uint64_t seed, int attacksPerPeriod, const MatchSides& sides) {
    MatchSimulation sim(seed);
    sim.match_.timestamp = 1700000000 + static_cast<long long>(seed % 100000);
    sim.makeTeams();
    sim.placeSides(sides);
    const int attacks = attacksPerPeriod > 0 ? attacksPerPeriod : sim.chance(16, 28);
    for (int q = 0; q < kQuarters; ++q) sim.playPeriod(attacks, false);
    if (sim.score(0) == sim.score(1)) sim.playPeriod(std::max(2, attacks / 3), true);
    sim.finish();
    return std::move(sim.match_);
}

int MatchSimulation::chance(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

// The sixteen players of one match never share a name or a picture: a club's players are
// drawn from the player table's first ids (distinct names and pictures), a computer team's
// from the team files whose pictures no club player wears, and the players with names of
// their own take unused names and pictures from a pool of their own.
void MatchSimulation::makeTeams() {
    std::vector<int> clubIds(kClubNpcs), teamIds(kTeamNpcs), ownNames(kOwnNames);
    std::iota(clubIds.begin(), clubIds.end(), 1);
    std::iota(teamIds.begin(), teamIds.end(), kFirstTeamNpc);
    std::iota(ownNames.begin(), ownNames.end(), 0);
    for (auto* ids : {&clubIds, &teamIds, &ownNames})
        std::shuffle(ids->begin(), ids->end(), random_);
    int firstClub = 0, firstBadge = 0;
    for (int side = 0; side < 2; ++side) {
        SimTeam& team = match_.teams[side];
        team.playerClub = side == 0 || percent(30);
        // The two clubs never share a name or a badge either.
        const int club = side == 0 ? chance(0, 7) : (firstClub + chance(1, 7)) % 8;
        const int badge = side == 0 ? chance(1, 12) : (firstBadge + chance(0, 10)) % 12 + 1;
        if (side == 0) firstClub = club, firstBadge = badge;
        team.badge = std::to_string(badge);
        team.teamName = kClubNames[club];
        team.managerId = team.playerClub ? chance(100000, 999999) : chance(10001, 10006);
        for (int i = 0; i < kPlayersPerTeam; ++i) {
            SimPlayer player;
            player.playerId = (side + 1) * 1000 + i + 1;
            auto& ids = team.playerClub ? clubIds : teamIds;
            player.npcId = ids.back();
            ids.pop_back();
            player.comprehensive = chance(55, 99);
            player.ownName = percent(25);
            if (player.ownName) takeOwnName(player, ownNames);
            team.players.push_back(player);
        }
    }
}

// A named side keeps the players the seed gave it; a computer team is known to the client by
// its id, which names it and gives its badge.
void MatchSimulation::placeSides(const MatchSides& sides) {
    if (!sides.club.empty()) match_.teams[0].teamName = sides.club;
    placeClub(sides);
    if (!sides.opponentClub.empty()) match_.teams[1].teamName = sides.opponentClub;
    if (sides.opponentTeam <= 0) return;
    SimTeam& opponent = match_.teams[1];
    opponent.playerClub = false;
    opponent.managerId = sides.opponentTeam;
}

// The club's own players in place of the seed's; an opponent who shares a picture with one
// of them takes an unused one of the player table.
void MatchSimulation::placeClub(const MatchSides& sides) {
    SimTeam& club = match_.teams[0];
    if (!sides.badge.empty()) club.badge = sides.badge;
    SimTeam& rival = match_.teams[1];
    if (rival.badge == club.badge) rival.badge = std::to_string(std::stoi(rival.badge) % 12 + 1);
    if (sides.players.size() < 5 || sides.forms.empty()) return;
    club.players = sides.players;
    clubForms_ = sides.forms;
    std::vector<bool> taken(kClubNpcs + 1, false);
    for (const SimPlayer& player : club.players)
        if (player.npcId >= 1 && player.npcId <= kClubNpcs) taken[player.npcId] = true;
    for (SimPlayer& other : rival.players) {
        if (other.npcId < 1 || other.npcId > kClubNpcs || !taken[other.npcId]) continue;
        const auto free = std::find(taken.begin() + 1, taken.end(), false);
        other.npcId = free == taken.end() ? kFirstTeamNpc : static_cast<int>(free - taken.begin());
        if (free != taken.end()) *free = true;
    }
}

void MatchSimulation::takeOwnName(SimPlayer& player, std::vector<int>& pool) {
    const int n = pool.back();
    pool.pop_back();
    player.name = std::string(kSurnames[n / 10]) + kGivenNames[n % 10];
    player.icon = std::to_string(11000001 + n);
}

SimForm MatchSimulation::formFor(int side) {
    const std::size_t period = match_.periods.size();
    if (side == 0 && !clubForms_.empty())
        return clubForms_[std::min(period, clubForms_.size() - 1)];
    const SimTeam& team = match_.teams[side];
    std::vector<int> order(team.players.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random_);
    SimForm form;
    std::copy_n(order.begin(), 5, form.starters.begin());
    // The offence tactics are 1 to 6, the defence tactics 7 to 12.
    form.offTactic = chance(1, 6), form.defTactic = chance(7, 12);
    form.offAbility = chance(40, 99), form.defAbility = chance(40, 99);
    return form;
}

void MatchSimulation::playPeriod(int attacks, bool overtime) {
    for (int side = 0; side < 2; ++side) {
        SimTeam& team = match_.teams[side];
        team.forms.push_back(formFor(side));
        for (int starter : team.forms.back().starters)
            team.players[starter].stats.playTime += overtime ? 5 : 12;
    }
    match_.periods.emplace_back();
    periodStart_ = scores_;
    clockStep_ = (overtime ? 300 : kPeriodSeconds) / (attacks + 1);
    clock_ = overtime ? 300 : kPeriodSeconds;
    if (match_.periods.size() == 1) extras();
    int side = chance(0, 1);
    for (int a = 0; a < attacks; ++a, side = 1 - side) {
        clock_ -= clockStep_;
        attack(side);
        if (percent(25)) extras();
    }
    // A close last quarter is sometimes levelled from the line, so that overtime follows.
    const int diff = score(0) - score(1);
    if (match_.periods.size() == kQuarters && diff != 0 && std::abs(diff) <= 6 && percent(50)) {
        const int trailing = diff > 0 ? 1 : 0;
        while (score(0) != score(1)) freeThrow(trailing, chance(0, 4), true);
    }
    for (int s = 0; s < 2; ++s)
        match_.teams[s].sectionScores.push_back(scores_[s] - periodStart_[s]);
}

SimPlayer& MatchSimulation::onCourt(int side, int place) {
    SimTeam& team = match_.teams[side];
    return team.players[team.forms.back().starters[place]];
}

SimEvent MatchSimulation::event(int type, int side) {
    return SimEvent{{{"Y", type}, {"T", clock_}, {"H", side}}, {}};
}

void MatchSimulation::attack(int side) {
    const int shooter = chance(0, 4), defender = chance(0, 4);
    if (!percent(10)) return shot(side, shooter, defender);
    SimEvent steal = event(kSteal, side);
    steal.keys.push_back({"P", onCourt(side, shooter).playerId});
    steal.keys.push_back({"O", onCourt(1 - side, defender).playerId});
    onCourt(1 - side, defender).stats.steal++;
    onCourt(side, shooter).stats.fault++;
    add(steal);
}

// A shot and what follows it: the extra free throw, the free throws of a foul, a block
// and the rebound of a miss.
void MatchSimulation::shot(int side, int shooter, int defender) {
    const bool three = percent(30);
    const int roll = chance(1, 100);
    const int result = roll <= 45 ? 1 : roll <= 51 ? 3 : roll <= 61 ? 2 : 0;
    SimPlayer& by = onCourt(side, shooter);
    SimPlayer& against = onCourt(1 - side, defender);
    const int value = three ? 3 : 2;
    if (result != 2) (three ? by.stats.shot3Count : by.stats.shot2Count)++;
    if (result == 1 || result == 3) {
        (three ? by.stats.shot3Hit : by.stats.shot2Hit)++;
        score(side) += value;
        if (percent(60)) onCourt(side, (shooter + chance(1, 4)) % 5).stats.assist++;
    }
    if (result == 3) by.stats.shot1Hit++, by.stats.shot1Count++, score(side)++;
    if (result == 2 || result == 3) against.stats.foul++;

    SimEvent e = event(three ? kThree : kTwo, side);
    e.keys.insert(e.keys.end(), {{"SA", score(0)}, {"SB", score(1)}, {"P", by.playerId}});
    if (!three) {
        const int comment = result == 1 && percent(25) ? kDunk : chance(1, 13);
        e.keys.insert(e.keys.end(), {{"O", against.playerId},
                                     {"CA", chance(1, 12)},
                                     {"CB", chance(1, 12)},
                                     {"RA", chance(0, 99)},
                                     {"RB", chance(0, 99)},
                                     {"D", comment}});
    }
    e.keys.insert(e.keys.end(), {{"S", chance(0, 6)}, {"R", result}});
    add(e);

    if (result == 2 || result == 3) {
        SimEvent foul = event(kFoul, side);
        foul.keys.insert(foul.keys.end(), {{"P", by.playerId}, {"O", against.playerId}});
        add(foul);
    }
    if (result == 2)
        for (int i = 0; i < value; ++i) freeThrow(side, shooter, percent(75));
    if (result != 0) return;
    if (!three && percent(25)) {
        against.stats.block++;
        SimEvent block = event(kBlock, side);
        block.keys.insert(block.keys.end(), {{"P", by.playerId}, {"O", against.playerId}});
        add(block);
    }
    rebound(side);
}

void MatchSimulation::freeThrow(int side, int shooter, bool made) {
    SimPlayer& by = onCourt(side, shooter);
    by.stats.shot1Count++;
    if (made) by.stats.shot1Hit++, score(side)++;
    SimEvent e = event(kFreeThrow, side);
    e.keys.insert(e.keys.end(), {{"P", by.playerId}, {"SA", score(0)}, {"SB", score(1)}});
    add(e);
}

// The attacking side keeps a third of its misses.
void MatchSimulation::rebound(int attacking) {
    const bool offence = percent(30);
    const int side = offence ? attacking : 1 - attacking;
    SimPlayer& by = onCourt(side, chance(0, 4));
    (offence ? by.stats.offenceRebound : by.stats.defenceRebound)++;
    SimEvent e = event(kRebound, side);
    e.keys.push_back({"P", by.playerId});
    add(e);
}

// The events without a possession: stamina, an attack wave, a close-up.
void MatchSimulation::extras() {
    const bool first = match_.periods.size() == 1 && match_.periods[0].empty();
    if (first) stamina_.fill(100);
    if (first || percent(50)) staminaUpdate();
    if (first || percent(30)) {
        SimEvent wave = event(kWave, chance(0, 1));
        wave.keys.push_back({"S", chance(0, 40)});
        add(wave);
    }
    if (first || percent(40)) closeUp();
}

// A close-up names a feat the player has shown so far in this match, with its count.
void MatchSimulation::closeUp() {
    const int side = chance(0, 1);
    const SimPlayer& star = onCourt(side, chance(0, 4));
    std::vector<std::pair<int, int>> feats;  // banner kind, count
    for (int kind = 1; kind <= 8; ++kind)
        if (const int count = featCount(star.stats, kind); count > 0)
            feats.push_back({kind, count});
    if (feats.empty()) return;
    const auto [kind, count] = feats[chance(0, static_cast<int>(feats.size()) - 1)];
    SimEvent e = event(kCloseUp, side);
    e.keys.insert(e.keys.end(), {{"P", star.playerId}, {"C", kind}, {"S", count}});
    add(e);
}

// Kinds 6 and 8 read "n投n中" and "n投未中": they count field goals only when every one,
// or none, went in.
int MatchSimulation::featCount(const SimStats& s, int kind) {
    const int shots = s.shot2Count + s.shot3Count, hits = s.shot2Hit + s.shot3Hit;
    switch (kind) {
        case 1:
            return s.points();
        case 2:
            return s.offenceRebound + s.defenceRebound;
        case 3:
            return s.offenceRebound;
        case 4:
            return s.assist;
        case 5:
            return s.steal;
        case 6:
            return hits == shots ? shots : 0;
        case 7:
            return s.block;
        case 8:
            return hits == 0 ? shots : 0;
        default:
            return 0;
    }
}

void MatchSimulation::staminaUpdate() {
    SimEvent e = event(kStamina, 0);
    for (double& value : stamina_) {
        value = percent(4) ? 0 : std::max(0.0, value - chance(0, 120) / 10.0);
        e.stamina.push_back(value);
    }
    add(e);
}

// A tie after the overtime goes to the side that wins the last free throw; then the
// ratings of the most valuable player.
void MatchSimulation::finish() {
    if (score(0) == score(1)) {
        const int side = chance(0, 1);
        freeThrow(side, chance(0, 4), true);
        match_.teams[side].sectionScores.back()++;
    }
    for (auto& team : match_.teams)
        for (auto& player : team.players) {
            const SimStats& s = player.stats;
            player.stats.mvp =
                s.points() + s.offenceRebound + s.defenceRebound + s.assist + s.steal + s.block;
        }
}

}  // namespace practice
