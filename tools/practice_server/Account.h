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
};

// The account of the exchange's login, made on first use; none before a login.
Account* accountOf(const Exchange& e);
// The figures as the account holds them now, with what the action under way has cost so far
// (the files' before any login).
Wallet walletOf(const Exchange& e);

// What a feature's own record of the player's actions has changed in the figures, for the
// features that price what was done from what they keep (a purchase, a slot opened). Each
// request's change in them goes to the wallet as the request's action runs.
using Ledger = Wallet (*)(Exchange&);
const std::vector<Ledger>& allLedgers();
Wallet recordedChanges(Exchange& e);

// Writes the figures into the reply's fields of those names that it has.
void showFigures(const Wallet& wallet, Exchange& e);

}  // namespace practice
