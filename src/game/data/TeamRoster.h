// How the club's player list (2049) is arranged for the screens: the manager's own players
// are marked and put in front, the players on loan ("present" 3) go last, and each group is
// sorted by grade ("appraise"), then "comprehensive", both descending.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

namespace game {

// "present" of a player another club lends to this one.
inline constexpr int kPresentOnLoan = 3;
// Players of this grade may be reborn: "canrebirth" 2 for a club player, and managers' own
// players up to this grade get 1. It is the top grade that training and excitation reach;
// the grade above it (8) is reached by rebirth alone, and is never reborn again.
inline constexpr int kRebirthGrade = 7;

// How the player may be reborn, by his "ismanager" and "appraise": "1" a manager's own
// player up to the rebirth grade (general rebirth), "2" a club player of the rebirth grade
// (player rebirth), "0" not at all. Every screen reads "canrebirth" as this sets it.
const char* rebirthKind(const engine::Dictionary& player);

// Inserts the player before the first one of a lower grade, or of the same grade and a
// lower comprehensive, so equal players keep their order of arrival. Nothing for a null
// player or list, or a player already in the list.
void insertPlayerIntoSortedArray(engine::Dictionary* player, engine::Array* list);

// Rearranges the reply in place: marks "ismanager" (1 for the manager's own players, 0 for
// the others) and "canrebirth", sorts "players" (made
// when missing) and sets "taken_seat". Returns the arranged "players", which holds only
// dictionaries.
engine::Array* arrangeRoster(engine::Dictionary& playerList);

}  // namespace game
