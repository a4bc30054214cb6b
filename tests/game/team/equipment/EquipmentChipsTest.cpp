// What the chip pages work out from a piece, the stock and the typed count, without a screen.
#include <gtest/gtest.h>

#include "engine/io/JsonReader.h"
#include "game/team/equipment/EquipmentChips.h"

namespace {

using engine::Dictionary;
using engine::Ref;
namespace chips = game::equipment;

// Parses afresh on each call, so a test that changes its dictionary cannot affect another.
// Dereferenced inside a call, the result lives until that call has returned.
Ref<Dictionary> json(const char* text) {
    return engine::JsonReader::parseDictionary(text);
}

// Built once and shared by all the tests here, so none may change it. It knows chips 1 and 3 only;
// 77 and 9 serve below as chips without an entry.
const Ref<Dictionary>& table() {
    static const Ref<Dictionary> chips = json(
        R"({"1": {"chip_Id": "1", "name": "红芯片"}, "3": {"chip_Id": "3", "name": "金芯片"}})");
    return chips;
}

struct SlotCase {
    const char* piece;
    const char* types[3];
};

// A slot with a chip is "1", an empty one up to useSlot is "2", and an empty one past it is "0".
// With useSlot 2 and chip 3 in slot 2, slot 1 is free, slot 2 holds a chip and slot 3 is locked.
TEST(ChipSlots, EachSlotIsAChipLockedOrFree) {
    const SlotCase cases[] = {
        {R"({"useSlot": 1})", {"2", "0", "0"}},
        {R"({"useSlot": 0})", {"0", "0", "0"}},
        {R"({"useSlot": 2, "slot2": 3})", {"2", "1", "0"}},
        {R"({"useSlot": 3, "slot1": 1, "slot3": 3})", {"1", "2", "1"}},
    };
    for (const SlotCase& c : cases) {
        Ref<engine::Array> slots = chips::slotEntries(*json(c.piece), table());
        ASSERT_EQ(slots->count(), 3u) << c.piece;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(slots->dictAt(i)->text("type"), c.types[i]) << c.piece << " slot " << i + 1;
    }
}

TEST(ChipSlots, AnInsertedChipIsACopyOfItsEntryAndAnUnknownOneKeepsItsSlot) {
    Ref<engine::Array> slots =
        chips::slotEntries(*json(R"({"useSlot": 3, "slot1": 3, "slot2": 77})"), table());
    EXPECT_EQ(slots->dictAt(0)->text("name"), "金芯片");
    // The slot's type is written into a copy; written into the table's own entry it would stay
    // there for every later use of that chip.
    EXPECT_FALSE(table()->dict("3")->has("type")) << "the table stays as it was loaded";
    // Chip 77 has no entry, but its slot still counts as filled and keeps the id, so it does not
    // look free.
    EXPECT_EQ(slots->dictAt(1)->text("type"), "1");
    EXPECT_EQ(slots->dictAt(1)->text("chip_Id"), "77");
    EXPECT_EQ(chips::slotEntries(*json(R"({"slot1": 1})"), nullptr)->dictAt(0)->text("chip_Id"),
              "1")
        << "without the table";
}

TEST(ChipStock, ChipsWithoutATableEntryAreLeftOutAndTheReplyStays) {
    Ref<Dictionary> reply =
        json(R"({"chipInfos": [{"chipId": "1", "nums": "7"}, {"chipId": "9", "nums": "2"},
                               {"chipId": "3", "nums": "1"}]})");
    Ref<engine::Array> stock = chips::stockWithDetails(reply->array("chipInfos"), table(), "2");
    // Chip 9 drops out and the others close up, so index 1 is chip 3.
    ASSERT_EQ(stock->count(), 2u);
    EXPECT_EQ(stock->dictAt(0)->text("name"), "红芯片");
    EXPECT_EQ(stock->dictAt(0)->text("nums"), "7");
    EXPECT_EQ(stock->dictAt(1)->text("type"), "2");
    EXPECT_FALSE(reply->array("chipInfos")->dictAt(0)->has("name"));
    // No stock at all gives an empty array, not null, so a caller can count it.
    EXPECT_EQ(chips::stockWithDetails(nullptr, table())->count(), 0u);
}

TEST(ChipCompose, TheEightQualityChoices) {
    Ref<engine::Array> choices = chips::qualityChoices();
    ASSERT_EQ(choices->count(), 8u);
    // The id runs two ahead of the index: 0 gives 2, and 7 gives 9.
    EXPECT_EQ(choices->dictAt(0)->text("id"), "2");
    EXPECT_EQ(choices->dictAt(0)->text("index"), "0");
    EXPECT_EQ(choices->dictAt(7)->text("id"), "9");
    EXPECT_EQ(choices->dictAt(7)->text("index"), "7");
}

// Leading zeros are accepted, so "02" is 2, but a sign, a space or any other character is not.
// With a most of 0 even "1" is refused, and 99999999999, too large for a 32-bit int, must be
// refused rather than wrap round.
TEST(ChipCompose, OnlyACountFromOneToTheMostIsTaken) {
    const struct {
        const char* typed;
        int most;
        std::optional<int> count;
    } cases[] = {
        {"1", 2, 1},
        {"2", 2, 2},
        {"02", 2, 2},
        {"3", 2, std::nullopt},
        {"0", 2, std::nullopt},
        {"", 2, std::nullopt},
        {"-1", 2, std::nullopt},
        {"+1", 2, std::nullopt},
        {"1#", 2, std::nullopt},
        {" 1", 2, std::nullopt},
        {"1", 0, std::nullopt},
        {"99999999999", 1000000, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(chips::composeCount(c.typed, c.most), c.count) << c.typed;
}

}  // namespace
