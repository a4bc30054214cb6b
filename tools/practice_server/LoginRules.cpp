#include "LoginRules.h"

#include <algorithm>
#include <cstdint>

#include "Account.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

// Eight Chinese characters; the random names of role creation are shorter.
constexpr std::size_t kMaxNameBytes = 24;
// A role made here starts the tutorial from its first chapter on its first role data; the
// tutorial then runs in the client to its end.
constexpr int64_t kFirstCheckpoint = 9000;

void pushServerTime(Exchange& exchange) {
    auto time = engine::Dictionary::create();
    time->setInt("time", exchange.now);
    exchange.after.push_back({msg::SysTimeNotify, time});
}

bool acceptableName(const std::string& name) {
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20; };
    return !name.empty() && name.size() <= kMaxNameBytes &&
           std::none_of(name.begin(), name.end(), control);
}

void login(Exchange& exchange) {
    if (exchange.session.token.empty()) {
        exchange.result = kNotLoggedIn;
    } else if (!exchange.state.roleOf(exchange.session.token)) {
        exchange.result = kNoRole;
    } else {
        pushServerTime(exchange);
    }
}

void createRole(Exchange& exchange) {
    const std::string name = exchange.request.text("managerName");
    if (exchange.session.token.empty()) {
        exchange.result = kNotLoggedIn;
    } else if (!acceptableName(name)) {
        exchange.result = kBadManagerName;
    } else {
        exchange.state.addRole(exchange.session.token, name);
        if (Account* account = accountOf(exchange)) account->newManager = true;
        clubOf(exchange).profile.tutorialToTell = true;
        pushServerTime(exchange);
    }
}

}  // namespace

void showRole(Exchange& exchange) {
    const std::string& token = exchange.session.token;
    if (auto name = exchange.state.roleOf(token)) exchange.reply->setText("managerName", *name);
    if (bool& toTell = clubOf(exchange).profile.tutorialToTell) {
        exchange.reply->setInt("isNewHand", kFirstCheckpoint);
        toTell = false;
    }
}

void addLoginRules(RuleTable& rules) {
    rules[msg::PlayerLogin] = login;
    rules[msg::CreateRole] = createRole;
    // Asking for the time has no reply of its own; the time notice answers it.
    rules[msg::SysTime] = pushServerTime;
}

}  // namespace practice
