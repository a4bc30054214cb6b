// What the chip pages work out before their controls show it: the three slots of a piece,
// the club's chip stock with each chip's table entry, the quality choices of the compose
// page, and the compose count a player typed.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game::equipment {

constexpr int kSlots = 3;
// Three chips of one quality and attribute make one of the next quality.
constexpr int kChipsPerCompose = 3;

// The "type" of a slot entry and of a chip in a list.
constexpr const char* kLockedSlot = "0";
constexpr const char* kInsertedSlot = "1";
constexpr const char* kFreeSlot = "2";
constexpr const char* kStockChip = "2";
constexpr const char* kQualityChip = "1";

// The piece's slots 1 to 3: the chip's table entry (a copy) with "type" "1" where a chip
// sits; "type" "0" past "useSlot"; "type" "2" when free. A chip without a table entry keeps
// its slot, as "type" "1" with its "chip_Id" only, so that it can still be taken out.
engine::Ref<engine::Array> slotEntries(const engine::Dictionary& piece,
                                       const engine::Dictionary* chips);

// Copies of the stock entries ("chipId", "nums") with their chip's table fields, and "type"
// when one is given; chips without a table entry are left out.
engine::Ref<engine::Array> stockWithDetails(const engine::Array* stock,
                                            const engine::Dictionary* chips,
                                            const char* type = nullptr);

// The compose page's eight quality choices: "id" "2" to "9" with "index" "0" to "7"; a
// choice's quality ("Appraise") is its id less one.
engine::Ref<engine::Array> qualityChoices();

// The number of composes in the typed text: plain digits from 1 to the most allowed, else
// nothing (empty, zero, a sign, a symbol, too many).
std::optional<int> composeCount(std::string_view text, int most);

}  // namespace game::equipment
