/*
 * Empties the static store's account data and the notification centre in place, but replaces the
 * player cache with a new object.
 */
#include "game/data/AccountCaches.h"

#include "game/data/DataDmc.h"
#include "game/data/NotificationCenter.h"
#include "game/data/StaticGameData.h"

namespace game {

void clearAccountCaches() {
    StaticGameData::sharedInstance()->clearAccountData();
    NotificationCenter::sharedInstance()->reset();
    DataDmc::create();
}

}  // namespace game
