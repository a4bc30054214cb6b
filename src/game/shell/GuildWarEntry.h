// The guild war's way in, shared by the screens that open it: they ask for the war's state
// (12289); a club signed up or at war then joins (12417), whose answer opens the war, or the
// sign-up page when there is no section to fight in or the join failed. Any other state opens
// the sign-up page with the state's reply.
#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"

namespace game {

inline constexpr std::string_view kGuildWarSignUpLayout = "activity_lg_apply_1";
inline constexpr std::string_view kGuildWarLayout = "activity_lg_Competition";

enum class GuildWarStep {
    NotEntry,  // not a reply of the way in (a failed state check included)
    Join,      // the caller sends the join, listening for its answer
    Opened,    // the war's page or its sign-up page opened
    Refused,   // the page that should open could not
};

// Follows one reply of the way in; the reply is never changed.
GuildWarStep followGuildWarEntry(int tag, engine::Dictionary* reply, int result);

}  // namespace game
