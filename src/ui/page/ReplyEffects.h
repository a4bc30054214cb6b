// What some successful replies do beyond the page that receives them: a match report plays,
// the hub refreshes its top bar or its cool-down list, the formation and inventory screens
// ask for their lists again, the next-day gift is kept. Every page that sees such a reply
// runs its effects, and so does the framework for an answer whose page has gone
// (LateAnswers.h); they happen once an answer however many take it, all but the replay, which
// belongs to each page that asks for it.
#pragma once

#include "engine/core/Dictionary.h"

namespace ui {

class PanelPage;

void runReplyEffects(PanelPage& page, int messageId, engine::Dictionary* reply);
// The effects that outlast the page: all of them but the match report's replay.
void runLastingReplyEffects(int messageId, engine::Dictionary* reply);

}  // namespace ui
