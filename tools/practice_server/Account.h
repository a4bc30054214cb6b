// One account's standing on the practice server: the figures that the role data, the hub's
// refresh and every window with a price show. Every reply that shows one reads it here and
// every action that changes one writes it here, so that a figure is the same wherever it
// shows. The account starts from the data files' role data on its first request.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace practice {

struct Exchange;

// Signed where it is a change: above 0 gained, below 0 paid.
struct Wallet {
    int64_t money = 0, gold = 0, ticket = 0, trainPoint = 0, stamina = 0, seat = 0;

    Wallet& operator+=(const Wallet& other);
    friend Wallet operator-(Wallet a, const Wallet& b);
    friend bool operator==(const Wallet&, const Wallet&) = default;
};

// One fight of the arena: when, with whom, and whether the manager won.
struct ArenaFight {
    int64_t time = 0;
    bool won = false;
};

// ---- The club's team and economy, each feature's part of the account ----

// The bag: how many of each item kind came (above 0) or went (below 0) since the data files.
struct BagPart {
    std::map<int64_t, int64_t> changed;
};

// The club's pieces of equipment and chips, taken from the data files on first use.
struct EquipmentPart {
    bool started = false;
    std::map<int64_t, engine::Ref<engine::Dictionary>> pieces;  // by "eid"
    std::map<int64_t, engine::Ref<engine::Dictionary>> sales;   // by sale "id"
    int64_t points = 3000;                                      // equipment points left
    std::map<int64_t, int64_t> chips;                           // the chip stock, by chip id
    int64_t lastPiece = 5000;  // pieces that join the club take the ids after this one
    int64_t coolDownEnd = 0;   // strengthening's cool-down
};

// The mall's goods bought, by commodity id; the financial plan and its collections.
struct MallPart {
    std::map<int64_t, int64_t> bought;
    int64_t plan = 0, planBoughtAt = 0, planCollections = 0;
    std::set<int64_t> groupsJoined;  // group purchases, by commodity id
};

// The draft: the pools drawn since the files' one, who left the pool now shown, the players
// who joined the club (player id to NPC id, in turn), those scouted, and when each signing
// out of the pool was.
struct DraftPart {
    int64_t refreshes = 0;
    std::set<int64_t> leftPool;
    std::vector<std::pair<int64_t, int64_t>> joined;
    std::set<int64_t> scouted;
    std::vector<int64_t> signings;
};

// What was done to the club's players: sold, trained (attribute values by type), excited,
// starred, reborn (into an NPC), their talents raised; the seats bought.
struct SquadPart {
    std::set<int64_t> sold;
    int64_t seats = 0;
    std::map<int64_t, std::map<int, int>> trained;
    std::map<int64_t, int64_t> excitations, starUps, reborn, talentUps;
    int64_t starCardsUsed = 0;
    // Excitations of a day: free ones and paid ones, by day number.
    std::map<int64_t, int64_t> freeExcitations, paidExcitations;
    // Talent items used, and the talent coins spent; sales bought back.
    int64_t stonesUsed = 0, essencesUsed = 0, coinsUsed = 0;
    std::set<int64_t> talentsBoughtBack;
};

// The training camp: bought cells, each player's running training (its start and hours),
// the experience gained, the coachings and the cool-down's end.
struct CampPart {
    int cells = 0;
    std::map<int64_t, std::pair<int64_t, int>> running;
    std::map<int64_t, int64_t> gained;
    int coachings = 0;
    int64_t coolDownEnd = 0;
};

// The coach: exercise chosen, changes, trainings bought and started, and the training the
// manager said he was ready for (-1 none).
struct CoachPart {
    int exercise = 0;
    int64_t changes = 0, bought = 0, trainings = 0, readyFor = -1;
};

// The gifts and rewards taken (by month or day where the game starts them afresh), the days
// signed in, the lottery's draws, the stamina bought on the last day of a purchase and the
// days the sponsor paid.
struct RewardsPart {
    std::map<int64_t, std::set<int64_t>> signedIn, reattended, awards;  // by year × 100 + month
    std::map<int64_t, std::set<int64_t>> liveness, draws;               // by day
    std::set<int64_t> missionsTaken, fundShares, nextDayGifts, weekGifts, giftCodes, growthPacks;
    bool firstBuyTaken = false;
    int64_t staminaDay = -1, staminaBoughtThatDay = 0;
    std::set<int64_t> sponsorDays;
};

// The club's logo and the manager's portrait as chosen (0 for the role data's).
struct ProfilePart {
    int64_t logo = 0, portrait = 0;
    bool tutorialToTell = false;  // the next role data starts the tutorial
};

// Every feature's part, kept with the account's wallet.
struct ClubParts {
    BagPart bag;
    EquipmentPart equipment;
    MallPart mall;
    DraftPart draft;
    SquadPart squad;
    CampPart camp;
    CoachPart coach;
    RewardsPart rewards;
    ProfilePart profile;
};

// The game's answers to a price the club cannot pay, and to a player it does not have.
inline constexpr uint16_t kShortOfMoney = 12001, kShortOfTickets = 10439, kNotAClubPlayer = 10701;

// ---- end of the club's parts ----

struct Account {
    Wallet wallet;
    bool newManager = false;          // the role was made on this server
    std::set<uint16_t> firstRewards;  // the first-time rewards had, by request
    std::vector<ArenaFight> arenaFights;
    // When the world challenge and manager-room fights were played, quick ones among them.
    std::vector<int64_t> worldFights, roomFights;
    // The arena log's lines of the fights played here, newest last.
    engine::Ref<engine::Array> arenaLog = engine::Array::create();
    // The matches played here, by report name, so that a replay shows the same match.
    std::map<std::string, std::string> reports;
    ClubParts club;
};

// The account of the exchange's login, made on first use; none before a login.
Account* accountOf(const Exchange& e);
// The club's parts of the exchange's account; before a login, those kept for no login (which
// no figure shows).
ClubParts& clubOf(const Exchange& e);
// The figures as the account holds them now, with what the action under way has cost so far
// (the files' before any login).
Wallet walletOf(const Exchange& e);
// The action's gain (above 0) or price (below 0) in the account's figures; nothing before a
// login.
void changeFigures(const Exchange& e, const Wallet& change);

// What a feature's own record of the player's actions has changed in the figures, for the
// features that price what was done from what they keep (a purchase, a slot opened). Each
// request's change in them goes to the wallet as the request's action runs.
using Ledger = Wallet (*)(Exchange&);
const std::vector<Ledger>& allLedgers();
Wallet recordedChanges(Exchange& e);

// Writes the figures into the reply's fields of those names that it has.
void showFigures(const Wallet& wallet, Exchange& e);

}  // namespace practice
