/*
 * Keeps one state mark per login token and lets it override the state the reply already carries.
 * Signing up replaces the mark with 4, which the check then reports.
 */
#include "ScheduleRules.h"

#include "protocol/MessageIds.h"

namespace practice {

namespace {

constexpr int kSignedUp = 4, kWarRunning = 5;
constexpr const char* kState = "guild war state";

int stateOf(const Exchange& e, int given) {
    const auto marks = e.state.marks(e.session.token, kState);
    return marks.empty() ? given : static_cast<int>(*marks.rbegin());
}

void check(Exchange& e) {
    e.reply->setInt("state", stateOf(e, e.reply->intValue("state")));
}

void signUp(Exchange& e) {
    e.state.setOnlyMark(e.session.token, kState, kSignedUp);
}

// Before the war starts the club has no section to fight in.
void join(Exchange& e) {
    // Without a mark the war counts as running, so the reply's sectId stands; after signUp it
    // becomes 0.
    const int state = stateOf(e, kWarRunning);
    if (state != kWarRunning) e.reply->setInt("sectId", 0);
}

}  // namespace

void addScheduleRules(RuleTable& rules) {
    rules[msg::GuildCraftCheck] = check;
    rules[msg::GuildCraftReg] = signUp;
    rules[msg::GuildCraftJoin] = join;
}

}  // namespace practice
