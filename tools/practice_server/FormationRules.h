// The line-up's rules: the server keeps each quarter's players and tactics, who is
// registered, the tactic points and the quarters' mascots as the player changes them, and
// every later reply shows them. A quarter holds one mascot.
#pragma once

#include "Exchange.h"
#include "engine/core/Array.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"

namespace practice {

void addFormationRules(RuleTable& rules);

// The club's list with the quarters as the line-up keeps them and who is registered.
void showLineupOfPlayers(Exchange& exchange);

// Each quarter's players ("pg" to "c", player ids) and tactics as the line-up window shows
// them now: as the player changed them, else as the data files give them.
engine::Ref<engine::Array> lineupForms(Exchange& exchange);

// The points the tactic of this id (1 to 12) holds as the player has spent them; -1 before
// the line-up's point list was first asked for, or for no such tactic.
int tacticPoints(Exchange& exchange, int tacticId);

// Each mascot of the list shows the quarter it is equipped on in the account's line-up; the
// first list the account is shown gives the quarters it starts from.
void showMascotSections(Exchange& exchange, engine::Array* mascots);

// An element of a list as a number, whether the data files wrote it as JSON or a rule as text.
inline int numberAt(const engine::Array& list, std::size_t index) {
    const engine::Object* item = list.at(index);
    if (const auto* number = dynamic_cast<const engine::Number*>(item)) return number->intValue();
    if (const auto* text = dynamic_cast<const engine::String*>(item)) return text->intValue();
    return 0;
}

// The answer to an equip on a quarter that has a mascot.
inline constexpr uint16_t kQuarterHasMascot = 38008;

}  // namespace practice
