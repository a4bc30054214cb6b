/*
 * Builds the lists the chip pages show and checks the typed compose count, without keeping any
 * state between calls. The list functions return new arrays with new or copied dictionaries, so
 * callers may add fields without changing the chip table or the server's reply. The table is
 * passed in and may be null: inserted chips then keep only their id, and the stock comes out
 * empty.
 */
#include "game/team/equipment/EquipmentChips.h"

#include <string>

#include "ui/config/DictionaryHelpers.h"

namespace game::equipment {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

constexpr int kFirstChoice = 2, kChoices = 8;
// Longer than any count the stock allows, short enough not to overflow.
constexpr std::size_t kMostDigits = 6;

Ref<Dictionary> typed(const char* type) {
    auto entry = Dictionary::create();
    entry->setText("type", type);
    return entry;
}

Ref<Dictionary> insertedChip(int64_t chipId, const Dictionary* chips) {
    const Dictionary* entry = chips ? chips->dict(std::to_string(chipId)) : nullptr;
    Ref<Dictionary> slot = entry ? entry->shallowCopy() : Dictionary::create();
    if (!entry) slot->setInt("chip_Id", chipId);
    // Set after the copy, so a "type" among the table's own fields cannot replace the slot's.
    slot->setText("type", kInsertedSlot);
    return slot;
}

}  // namespace

Ref<Array> slotEntries(const Dictionary& piece, const Dictionary* chips) {
    auto slots = Array::create();
    const int64_t unlocked = piece.int64Value("useSlot");
    for (int slot = 1; slot <= kSlots; ++slot) {
        const int64_t chipId = piece.int64Value("slot" + std::to_string(slot));
        // The chip is tested before the lock, so one sitting past "useSlot" still shows as
        // inserted. With "useSlot" 2 and a chip in slot 1 only, the types are "1", "2" and "0".
        if (chipId != 0)
            slots->add(insertedChip(chipId, chips));
        else
            slots->add(typed(slot > unlocked ? kLockedSlot : kFreeSlot));
    }
    return slots;
}

Ref<Array> stockWithDetails(const Array* stock, const Dictionary* chips, const char* type) {
    auto shown = Array::create();
    for (const Dictionary& chip : engine::dictionariesOf(stock)) {
        const Dictionary* entry =
            chips ? chips->dict(std::to_string(chip.int64Value("chipId"))) : nullptr;
        if (!entry) continue;
        Ref<Dictionary> copy = chip.shallowCopy();
        if (type) copy->setText("type", type);
        ui::appendOrUpdateDict(copy, entry);
        shown->add(copy);
    }
    return shown;
}

Ref<Array> qualityChoices() {
    auto choices = Array::create();
    for (int index = 0; index < kChoices; ++index) {
        auto choice = Dictionary::create();
        choice->setInt("id", kFirstChoice + index);
        choice->setInt("index", index);
        choices->add(choice);
    }
    return choices;
}

std::optional<int> composeCount(std::string_view text, int most) {
    // The length test keeps the sum below at 999999 or less, so it cannot overflow an int. "012"
    // gives 12, while seven digits give nothing, whatever their value.
    if (text.empty() || text.size() > kMostDigits) return std::nullopt;
    int count = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        count = count * 10 + (c - '0');
    }
    if (count < 1 || count > most) return std::nullopt;
    return count;
}

}  // namespace game::equipment
