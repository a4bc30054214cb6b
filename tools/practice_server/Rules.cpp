#include "Exchange.h"
#include "LoginRules.h"
#include "ReportRules.h"

namespace practice {

const RuleTable& allRules() {
    static const RuleTable rules = [] {
        RuleTable table;
        addLoginRules(table);
        addReportRules(table);
        return table;
    }();
    return rules;
}

}  // namespace practice
