// One account's friends on the practice server, kept in its part of the account: "friends"
// (the friends and the blacklist, told apart by their "type") and "team" (the friend team's
// members, none when the player is alone), both from the data file at first.
#pragma once

#include "Exchange.h"
#include "engine/core/Array.h"

namespace practice::friends {

engine::Array& listOf(Exchange& e, const char* name);
// The first item whose number under the key is the id, or null.
engine::Dictionary* find(engine::Array& list, const char* key, int id);
void removeFrom(engine::Array& list, const char* key, int id);

}  // namespace practice::friends
