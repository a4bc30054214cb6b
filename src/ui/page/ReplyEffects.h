// What some successful replies do beyond the page that receives them: a match report plays,
// the hub refreshes its top bar or its cool-down list, the formation and inventory screens
// ask for their lists again, the next-day gift is kept. Every page that sees such a reply
// runs its effect.
#pragma once

#include "engine/core/Dictionary.h"

namespace ui {

class PanelPage;

void runReplyEffects(PanelPage& page, int messageId, engine::Dictionary* reply);

}  // namespace ui
