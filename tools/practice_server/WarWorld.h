// The guild war as the war rules keep it, per league in the world the accounts share: the league's
// path of fighters in ranking order ("path"), its flags and the number of the card it is dealt
// next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Exchange.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

namespace practice::war {

inline constexpr uint16_t kNoLeague = 10403, kNotYourself = 10819, kNoSuchFighter = 2;

// The war of the player's league, or null before it signed up or outside any league.
engine::Dictionary* warOf(Exchange& e);
// Every fighter's "ranking" is his place on the path, from 1.
void numberPath(engine::Array& path);
// The leagues' flags, the player's own among the files' others, most first.
engine::Ref<engine::Dictionary> flagsOf(Exchange& e, const engine::Dictionary& war);
// The place of that manager on the path, or npos.
std::size_t placeOf(const engine::Array& path, int64_t managerId);

// The fight of the player against the fighter at the request's ranking.
void fight(Exchange& e);

}  // namespace practice::war
