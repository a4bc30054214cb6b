#include "StaminaRules.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/io/JsonReader.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/consume.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

// Each kept as the one mark of its name: the day and what was bought on it
// (day × kDayFactor + points), all points bought, all tickets paid.
constexpr const char* kBoughtToday = "stamina bought on the day";
constexpr const char* kBoughtInAll = "stamina bought";
constexpr const char* kTicketsPaid = "tickets paid for stamina";
constexpr int64_t kDaySeconds = 86400, kDayFactor = 100000;
constexpr int64_t kCheapADay = 48, kCheapPrice = 5, kDearPrice = 10;

Rule challengeRule = nullptr;

int64_t kept(const Exchange& e, const char* name) {
    const std::set<int64_t> marks = e.state.marks(e.session.token, name);
    return marks.empty() ? 0 : *marks.begin();
}

int64_t boughtToday(const Exchange& e) {
    const int64_t mark = kept(e, kBoughtToday);
    const bool today = mark / kDayFactor == e.now / kDaySeconds;
    return kBoughtEarlierEachDay + (today ? mark % kDayFactor : 0);
}
int64_t stamina(const Exchange& e) {
    return walletOf(e).stamina;
}
int64_t tickets(const Exchange& e) {
    return walletOf(e).ticket;
}
int64_t price(int64_t bought, int64_t points) {
    const int64_t cheap = std::clamp<int64_t>(kCheapADay - bought, 0, points);
    return kCheapPrice * cheap + kDearPrice * (points - cheap);
}

void buyStamina(Exchange& e) {
    const int64_t points = e.request.int64Value("stamina");
    const int64_t bought = boughtToday(e), cost = price(bought, points);
    if (stamina(e) >= kStaminaTop) return void(e.result = kStaminaFull);
    if (points < 1 || stamina(e) + points > kStaminaTop) return void(e.result = kStaminaOverCap);
    if (bought + points > kStaminaAllowance) return void(e.result = kStaminaOverAllowance);
    if (tickets(e) < cost) return void(e.result = kTooFewTickets);
    auto& state = e.state;
    const int64_t day = e.now / kDaySeconds;
    state.setOnlyMark(e.session.token, kBoughtToday,
                      day * kDayFactor + bought - kBoughtEarlierEachDay + points);
    state.setOnlyMark(e.session.token, kBoughtInAll, kept(e, kBoughtInAll) + points);
    state.setOnlyMark(e.session.token, kTicketsPaid, kept(e, kTicketsPaid) + cost);
}

void showDay(Exchange& e) {
    const int64_t bought = boughtToday(e);
    e.reply->setInt("supplyStamina", bought);
    e.reply->setInt("canSupplyStamina", std::max<int64_t>(kStaminaAllowance - bought, 0));
}

void challengeInfo(Exchange& e) {
    if (challengeRule) challengeRule(e);
    showDay(e);
}

}  // namespace

Wallet staminaRecord(Exchange& e) {
    return {.ticket = -kept(e, kTicketsPaid), .stamina = kept(e, kBoughtInAll)};
}

void addStaminaRules(RuleTable& rules) {
    challengeRule = rules[msg::AutoChallengeInfo];
    rules[msg::AutoChallengeInfo] = challengeInfo;
    rules[msg::ConsumeBuyStamina] = buyStamina;
}

}  // namespace practice
