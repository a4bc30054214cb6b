// The roster's rules that need no screen: a grade's colour, the chat line that shows a
// player off, the copy of the roster without a sold player, and the rebirth preview, which
// shows a player at his limits and at the next grade's template.
#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

// The top grade; a grade's next is never above it.
inline constexpr int kTopGrade = 8;

// "#rrggbb" of a grade ("appraise" 1 to 7); any other grade shows in the quiet text colour.
std::string gradeColour(int appraise);

// The world-chat line of a player, with a link to him that the chat turns into a tap on his
// detail. The name is escaped for the markup; the line is as long as the name makes it.
std::string shareText(const engine::Dictionary& player);

// A copy of the whole dictionary, nested dictionaries and arrays copied too.
engine::Ref<engine::Dictionary> deepCopy(const engine::Dictionary& source);

// A copy of the roster (its "players" a new array) without the first player of that id;
// the players themselves are shared.
engine::Ref<engine::Dictionary> withoutPlayer(const engine::Dictionary& roster,
                                              const std::string& playerId);

// The player as the rebirth page previews him: his attributes at "max", his comprehensive
// at its limit, his grade and the next, every bonus at 20 under "addition", and for grades
// below the top with a template type the next grade's template with "added_comprehensive".
// The template table (may be null) is not changed.
engine::Ref<engine::Dictionary> rebirthPreview(const engine::Dictionary& player,
                                               const engine::Dictionary* templates);

}  // namespace game
