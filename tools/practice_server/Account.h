// One account's standing on the practice server: the figures that the role data, the hub's
// refresh and every window with a price show. Every reply that shows one reads it here and
// every action that changes one writes it here, so that a figure is the same wherever it
// shows. The account starts from the data files' role data on its first request.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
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

// ---- The compete and social side, each feature's part of the account ----

// The line-up as the player set it: each quarter's players and tactics ("forms", none before
// the first reply that shows them), who is registered (player id to "present"), the tactic
// points (none before the point list was first shown) and each mascot's quarter.
struct LineupPart {
    engine::Ref<engine::Array> forms;
    std::map<int64_t, std::string> present;
    bool pointsShown = false;
    int64_t freePoints = 0;
    std::vector<int64_t> tacticPoints;  // by tactic id, from 1
    bool mascotsShown = false;
    std::map<int64_t, int64_t> mascotSections;  // by mascot id; 0 for none
};

// The account's standing in the leagues of the shared world: the league it belongs to, those
// it applied to, its own merit, flags and exchanges, the members its rescue fights freed, and
// its shops: the general goods bought, the senior goods taken since the last refresh, the
// refreshes made (free ones, then refresh cards) and the exchange log, newest first.
struct LeaguePart {
    bool started = false;
    int64_t mine = 0;  // the league's id, 0 outside any
    std::vector<int64_t> applied;
    int64_t merit = 0, meritAll = 0, flags = 0, moneyExchangesLeft = 0, ticketExchanges = 0;
    int64_t mailsSent = 0;
    std::set<int64_t> rescued;
    std::set<int64_t> generalBought;
    std::map<int64_t, int64_t> seniorTaken;
    int64_t refreshes = 0, freeRefreshesUsed = 0, cardsUsed = 0;
    engine::Ref<engine::Array> shopLog = engine::Array::create();
};

// The mail written to and by the account, and what it did to each mail, by id.
struct MailPart {
    engine::Ref<engine::Array> received = engine::Array::create();
    engine::Ref<engine::Array> sent = engine::Array::create();
    int64_t nextId = 5001;
    std::set<int64_t> read, taken, answered, deleted;
};

// The friends and blacklist (told apart by "type") and the friend team's members, from the
// data files at first (null before).
struct FriendPart {
    engine::Ref<engine::Array> friends, team;
};

// The arena beyond its fights: the last cool-down cleared and the awards claimed (by type).
struct ArenaPart {
    int64_t lastClear = 0;
    std::set<int64_t> awards;
};

// The caddies: those the manager holds (in the order he caught them), his master (0: he is
// free) and whether he pleased him since he was caught, the caddies he scolded and the
// captures he bought.
struct CaddyPart {
    std::vector<int64_t> caddies;
    int64_t master = 0;
    bool pleasedMaster = false;
    std::vector<int64_t> scolded;
    int64_t huntsBought = 0;
};

// One robbery of another manager's escort, and whether it was won.
struct Robbery {
    int64_t victim;
    bool won;
};

// A mascot as fed and opened here; none where the data files' stands.
struct MascotState {
    std::optional<int64_t> open, level, exp;
};

// The mascot escort: the run under way (its start, 0 for none, and its mascot), the runs made
// on the day counted (none: the files' count; -1 before the first look) and those bought, the
// robberies bought and made, the mascot offered (none: the files') with the refreshes made, the gem
// stock (from the mascot list at first) and the mascots as fed.
struct EscortPart {
    bool started = false;
    int64_t runStart = 0, runMascot = 1;
    std::optional<int64_t> runs, offeredMascot;
    int64_t runsDay = -1;
    int64_t runsBought = 0, robsBought = 0, refreshes = 0, feedings = 0;
    std::vector<Robbery> robberies;
    std::map<std::string, int64_t> gems;
    std::map<int64_t, MascotState> mascots;
};

// The king challenge: the clubs beaten since the last reset, the highest reached and the
// resets bought; the training under way (its clubs, start and matches finished at once); the
// rewards won (round × 100 + club) and those drawn, the draw under way (0: none) and its picks.
struct KingPart {
    bool started = false;
    std::set<int64_t> beaten, won, drawn;
    int64_t highest = 0, resets = 0;
    std::vector<int> training;
    int64_t trainingStart = 0, trainingQuick = 0;
    int64_t draw = 0, picks = 0;
};

// The one sweep of the elite instances: its instance (0: none), times and swept places (a bit
// for each).
struct EliteSweep {
    int instance = 0;
    int64_t start = 0, end = 0;
    int places = 0;
    bool ended = false;
};

// Each elite instance's teams beaten (none: the files'), places fought since its reset and
// resets, and the sweep.
struct EliteInstancePart {
    std::map<int, int> beaten, fought, resets;
    EliteSweep sweep;
};

// The manager room the account stands in (0: none), its stage and wins; the matches bought;
// the auto battle (its start, -1 for none, matches given and collected, and where it was
// stopped, -1 for not) and the matches the auto battles that are over played.
struct RoomPart {
    int room = 0, stage = 0, wins = 0, bought = 0;
    int64_t autoStart = -1;
    int autoMatches = 0, autoCollected = 0, autoStopped = -1, autoPlayed = 0;
};

// The world challenge's clubs beaten here, and the elite match's fights (when each was).
struct CompeteParts {
    ArenaPart arena;
    CaddyPart caddy;
    std::set<int64_t> worldBeaten;
    std::vector<int64_t> eliteFights;
    EscortPart escort;
    KingPart king;
    EliteInstancePart eliteInstances;
    RoomPart room;
};

// What the player's own settings and messages are: forgotten with the answers a test put in
// place as well as with the accounts.
struct SettingsParts {
    LineupPart lineup;
    LeaguePart league;
    MailPart mail;
    FriendPart friends;
};

// What the accounts on one server share: the leagues (each with "members" and "applicants"),
// the group mail each member was sent (by member id), each league's guild war (by league id)
// and the member id each account goes by.
struct SharedWorld {
    engine::Ref<engine::Array> leagues;  // null before the first look
    std::map<int64_t, std::vector<engine::Ref<engine::Dictionary>>> groupMail;
    std::map<int64_t, engine::Ref<engine::Dictionary>> wars;
    std::map<std::string, int64_t> memberIds;
};

// ---- end of the compete and social parts ----

// One fight of the arena: when, with whom, and whether the manager won.
struct ArenaFight {
    int64_t time = 0;
    bool won = false;
};

// ---- The club's team and economy, each feature's part of the account ----

// The bag: how many of each item kind came (above 0) or went (below 0) since the data files,
// and the kinds no table names as the answer that gave them described them (gift packs).
struct BagPart {
    std::map<int64_t, int64_t> changed;
    std::map<int64_t, engine::Ref<engine::Dictionary>> described;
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
    CompeteParts compete;
    SettingsParts settings;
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
// The figures as the account holds them now (the files' before any login).
Wallet walletOf(const Exchange& e);
// The action's gain (above 0) or price (below 0) in the account's figures; nothing before a
// login.
void changeFigures(const Exchange& e, const Wallet& change);

// Writes the figures into the reply's fields of those names that it has.
void showFigures(const Wallet& wallet, Exchange& e);

// The account's compete parts; before a login, those kept for no login.
CompeteParts& competeOf(const Exchange& e);
// The player's settings and messages; before a login, those kept for no login.
SettingsParts& settingsOf(const Exchange& e);

}  // namespace practice
