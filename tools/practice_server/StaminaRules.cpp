/*
 * Derives the day's total from one kept day number and count, and uses it for the displayed
 * figures, the price and the allowance. A purchase makes its refusals before it writes to the
 * account, so a refused one leaves stamina, tickets and count as they were.
 */
#include "StaminaRules.h"

#include <algorithm>
#include <string>

#include "protocol/MessageIds.h"

namespace practice {

namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kCheapADay = 48, kCheapPrice = 5, kDearPrice = 10;

// What the day's purchases here bought, on top of what the club bought earlier that day.
int64_t boughtToday(const Exchange& e) {
    const RewardsPart& kept = clubOf(e).rewards;
    // A count kept from another day is ignored, so nothing has to reset it at midnight.
    const bool today = kept.staminaDay == e.now / kDaySeconds;
    return kBoughtEarlierEachDay + (today ? kept.staminaBoughtThatDay : 0);
}
int64_t stamina(const Exchange& e) {
    return walletOf(e).stamina;
}
int64_t tickets(const Exchange& e) {
    return walletOf(e).ticket;
}
int64_t price(int64_t bought, int64_t points) {
    // The cheap points left come first: with 40 bought, 10 points cost 8 * 5 + 2 * 10 = 60
    // tickets.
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
    RewardsPart& kept = clubOf(e).rewards;
    kept.staminaDay = e.now / kDaySeconds;
    // `bought` includes the 40 from earlier, which must not be stored: at 55, buying 10 keeps 25.
    kept.staminaBoughtThatDay = bought - kBoughtEarlierEachDay + points;
    changeFigures(e, {.ticket = -cost, .stamina = points});
}

void showDay(Exchange& e) {
    const int64_t bought = boughtToday(e);
    e.reply->setInt("supplyStamina", bought);
    e.reply->setInt("canSupplyStamina", std::max<int64_t>(kStaminaAllowance - bought, 0));
}

}  // namespace

void addStaminaRules(RuleTable& rules) {
    rules[msg::AutoChallengeInfo] = showDay;
    rules[msg::ConsumeBuyStamina] = buyStamina;
}

}  // namespace practice
