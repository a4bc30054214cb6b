/*
 * Keeps the figures and feature parts of an account behind a few accessors. Loading, adding,
 * subtracting and showing figures all loop over kFigures, which ties a field name to a Wallet
 * member. accountOf picks the account by the session token, and the other accessors build on it,
 * each with its own answer for an exchange without a token.
 */
#include "Account.h"

#include "Exchange.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/login.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

struct FigureField {
    const char* name;
    int64_t Wallet::*value;
};
// A figure added to Wallet needs a row here too; without one it stays 0 on loading and is passed
// over by sums and replies, though == still compares it.
constexpr FigureField kFigures[] = {
    {"money", &Wallet::money},           {"gold", &Wallet::gold},       {"ticket", &Wallet::ticket},
    {"trainPoint", &Wallet::trainPoint}, {"stamina", &Wallet::stamina}, {"seat", &Wallet::seat},
};

// No data files, no role entry or a text that yields no dictionary each leave a wallet of zeros.
Wallet startingWallet(const Exchange& e) {
    const std::string* fields = e.data ? e.data->fields(msg::PlayerGameData) : nullptr;
    const Ref<Dictionary> role = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    Wallet wallet;
    if (role)
        for (const auto& figure : kFigures) wallet.*figure.value = role->int64Value(figure.name);
    return wallet;
}

}  // namespace

// Nothing stops at 0: 20 money plus a change of -50 gives -30, so whether a price can be paid has
// to be settled beforehand.
Wallet& Wallet::operator+=(const Wallet& other) {
    for (const auto& figure : kFigures) this->*figure.value += other.*figure.value;
    return *this;
}

Wallet operator-(Wallet a, const Wallet& b) {
    for (const auto& figure : kFigures) a.*figure.value -= b.*figure.value;
    return a;
}

Account* accountOf(const Exchange& e) {
    if (e.session.token.empty()) return nullptr;
    return &e.state.account(e.session.token, [&] {
        Account account;
        account.wallet = startingWallet(e);
        return account;
    });
}

// Exchanges without a token share one fallback account in the server state, so what one writes the
// next one reads.
ClubParts& clubOf(const Exchange& e) {
    if (Account* account = accountOf(e)) return account->club;
    return e.state.account("", [] { return Account{}; }).club;
}

// Returns a copy: a wallet taken before changeFigures still holds the old figures, so take it
// afterwards to show the new ones.
Wallet walletOf(const Exchange& e) {
    const Account* account = accountOf(e);
    if (!account) return startingWallet(e);
    return account->wallet;
}

void changeFigures(const Exchange& e, const Wallet& change) {
    if (Account* account = accountOf(e)) account->wallet += change;
}

void showFigures(const Wallet& wallet, Exchange& e) {
    for (const auto& figure : kFigures)
        if (e.reply->has(figure.name)) e.reply->setInt(figure.name, wallet.*figure.value);
}

CompeteParts& competeOf(const Exchange& e) {
    if (Account* account = accountOf(e)) return account->compete;
    return e.state.account("", [] { return Account{}; }).compete;
}

SettingsParts& settingsOf(const Exchange& e) {
    if (Account* account = accountOf(e)) return account->settings;
    return e.state.account("", [] { return Account{}; }).settings;
}

}  // namespace practice
