// The skill popup that the player pages share: a tap on a skill button (tag n for the
// player's "skill<n+1>") shows that skill with its entry of the "skill" table.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "ui/page/InfoPanel.h"

namespace game {

inline constexpr std::string_view kSkillDetailLayout = "common_lv3_skill";

// The popup shown, or null when the player or that skill is missing. The skill's own
// dictionary takes the table's fields (the table wins); the table stays unchanged.
ui::InfoPanel* showSkillDetail(engine::Dictionary* player, const engine::Control* tapped);

}  // namespace game
