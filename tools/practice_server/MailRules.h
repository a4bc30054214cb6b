// The mail's rules: the list by kind and page; opening, deleting, taking an attachment and
// answering a fight invitation, each kept for the account; and written mail, which lands in
// the writer's sent mail and in the recipient's box. The practice world's other managers
// answer a mail with one of their own; a mail to the player himself reaches him. Both are
// announced with the new-mail push.
#pragma once

#include "Exchange.h"

namespace practice {

// After the league's rules: the league's group mail is part of the list these give.
void addMailRules(RuleTable& rules);

}  // namespace practice
