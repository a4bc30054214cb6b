#include "Exchange.h"
#include "LoginRules.h"

namespace practice {

const RuleTable& allRules() {
    static const RuleTable rules = [] {
        RuleTable table;
        addLoginRules(table);
        return table;
    }();
    return rules;
}

}  // namespace practice
