// The manager profile's rules: the role data (1285) of the player, from his manager data and
// his club, and of the practice world's other managers, each with a club and a few players
// of his own. Any other id is refused.
#pragma once

#include <string>
#include <string_view>

#include "Exchange.h"

namespace practice {

// Another manager of the practice world: the chat's talkers and the mail's correspondents.
struct PracticeManager {
    int id;
    std::string_view name, team, league;
    int level;
};

const PracticeManager* practiceManager(int id);
const PracticeManager* practiceManagerNamed(std::string_view name);
// The player's manager name, as the role creation chose it.
std::string playerManagerName(const Exchange& e);

void addManagerInfoRules(RuleTable& rules);

}  // namespace practice
