#include "ChatRules.h"
#include "CompeteRules.h"
#include "DraftRules.h"
#include "EconomyRules.h"
#include "Exchange.h"
#include "FormationRules.h"
#include "LoginRules.h"
#include "PlayersRules.h"
#include "ReportRules.h"

namespace practice {

// Never destroyed: a server still running while the process ends goes on reading it.
const RuleTable& allRules() {
    static const RuleTable* rules = [] {
        auto* table = new RuleTable;
        addLoginRules(*table);
        addReportRules(*table);
        addFormationRules(*table);
        addChatRules(*table);
        addCompeteRules(*table);
        addEconomyRules(*table);
        addPlayersRules(*table);
        addDraftRules(*table);
        return table;
    }();
    return *rules;
}

}  // namespace practice
