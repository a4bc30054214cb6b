// What the king challenge's windows work out from the server's replies and the static
// tables, kept apart from the windows so that it is tested on plain dictionaries: the
// opponent to beat next, the keys the map adds to its reply, an opponent's detail, the
// reward texts and items, and the training's progress list.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game::king {

// The ladder's length.
inline constexpr int kOpponents = 30;
// What the opponent of no list is.
inline constexpr int kNoOpponent = -1;
// Seconds a training spends on one opponent; tickets a quick finish costs per match.
inline constexpr int kSecondsPerTraining = 600;
inline constexpr int kTicketsPerQuickMatch = 5;

// The static tables the windows read.
struct Tables {
    const engine::Dictionary* kingMatch = nullptr;  // opponents by id
    const engine::Dictionary* tactics = nullptr;    // "setting_tactics"
    const engine::Dictionary* items = nullptr;      // "item_info"
};

// The tables as the game loaded them.
Tables loadedTables();

// The id of the first opponent not beaten; 30 when the whole ladder of 30 is; -1 with no
// list, an empty one, or one that ends (a missing element) before every opponent was seen.
int currentFight(const engine::Array* teams);

// The opponent's "teamName", or the empty text when it has no row.
std::string teamName(const engine::Dictionary* kingMatch, int id);

// The keys the map adds to its reply before it becomes the root: "kingData",
// "kingMatchNameMax", "kingMatchNameIng", "curFightId", "curFightName".
void decorateMain(engine::Dictionary& reply, const engine::Dictionary* kingMatch);

// A copy of the opponent's row with the texts of its detail window: its tactics by name,
// "fightType" (1 an earlier opponent first, 2 to fight now, 3 beaten, 4 manager level too
// low) and "pre_name" (the level needed, or the opponent to beat first).
engine::Ref<engine::Dictionary> opponentDetail(const engine::Dictionary& row, int current,
                                               int managerLevel, const Tables& tables);

// The names of the items of a reward text ("id:count,id:count"), each followed by a line
// break; unknown items are left out.
std::string giftList(std::string_view rewardGift, const engine::Dictionary* items);

// Copies of the item rows of the opponent's reward, each with "cost" 0, "showType" "1" and
// "itemPos" its index; empty for an opponent without a row.
engine::Ref<engine::Array> rewardItems(int opponent, const Tables& tables);

// The progress of a training from the map's reply: adds "trainLeft" and "trainTeams".
void addTrainingProgress(engine::Dictionary& reply, const engine::Dictionary* kingMatch);

}  // namespace game::king
