// The training camp's rules that need no screen: which of the club's players stand in a
// cell, the price of a training's duration, the excitation limit after a coaching, and the
// camp's own copy of the club's players, which its marks and answers may change freely.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

// Three cells are the club's from the start; the rest are bought.
inline constexpr int kFreeCells = 3;
// The duration whose price rises with the manager's VIP level.
inline constexpr int kLongTraining = 24;

// The root keys of the camp's information (5121) and its own figures, kept across a fresh
// player list.
inline constexpr const char* kCampKeys[] = {"buffers",     "guideCardNums", "nextBuyCellMoney",
                                            "buyCellNums", "useTicket",     "cells",
                                            "used",        "guideCoolDown"};

// Sets "training" "1" on the first player of each listed id and "0" on every other one;
// the number of players so found. Ids the roster lacks count for nothing.
int markTraining(engine::Array& players, const engine::Array* trainingList);

// The price shown for a duration button of that tag.
int durationPrice(int tag, int vipLevel);

// The excitation limit a player of that level reaches.
int maxExciting(int level);

// The camp's copy of the club's player list: its own array of copies of the players, each
// over the camp's earlier copy of him (so his answers stay), and the camp's keys of the
// earlier root. The list given, maybe the cache's, is not changed.
engine::Ref<engine::Dictionary> campRoster(const engine::Dictionary& players,
                                           const engine::Dictionary* earlier);

// The player of that id in the root's "players", or null.
engine::Dictionary* playerById(const engine::Dictionary* root, const std::string& playerId);

}  // namespace game
