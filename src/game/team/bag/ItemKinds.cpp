/*
 * Sorts items by id into the kinds that decide the use page's buttons and "itemType". Fixed ids
 * are tested before the table row, so they keep their kind even without one.
 */
#include "game/team/bag/ItemKinds.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// A list and not a range: 60000007 is absent and is judged by its table row.
constexpr std::array<long long, 8> kStarCards{60000001, 60000002, 60000003, 60000004,
                                              60000005, 60000006, 60000008, 60001001};
constexpr long long kLoudspeakerItem = 60000010;
// Both ends belong to the range.
constexpr long long kFirstTalentBook = 60000016, kLastTalentBook = 60000107;

struct TrainingCard {
    long long id;
    int points;
};
constexpr std::array<TrainingCard, 3> kTrainingCards{{
    {30000006, 100},
    {30000007, 200},
    {30000008, 500},
}};

}  // namespace

ItemKind itemKindOf(long long id, bool hasTableRow) {
    if (std::find(kStarCards.begin(), kStarCards.end(), id) != kStarCards.end())
        return ItemKind::StarCard;
    if (id == kLoudspeakerItem) return ItemKind::Loudspeaker;
    if (id >= kFirstTalentBook && id <= kLastTalentBook) return ItemKind::TalentBook;
    return hasTableRow ? ItemKind::Ordinary : ItemKind::Unknown;
}

// These strings must equal the InventoryUsePanel constants that onUseStar compares with.
const char* itemTypeOf(ItemKind kind) {
    switch (kind) {
        case ItemKind::StarCard:
            return "1";
        case ItemKind::TalentBook:
            return "2";
        case ItemKind::Loudspeaker:
            return "3";
        default:
            return nullptr;
    }
}

// Use all 101, go to use 102, use one 103, merge 104, sell 105.
std::vector<int> childrenShownFor(ItemKind kind) {
    switch (kind) {
        case ItemKind::StarCard:
            return {102, 104};
        case ItemKind::Loudspeaker:
            return {102};
        case ItemKind::TalentBook:
            return {102, 105};
        case ItemKind::Ordinary:
            return {101, 103};
        case ItemKind::Unknown:
            break;
    }
    // Unknown items still get "use one".
    return {103};
}

int trainPointsPerItem(long long id) {
    for (const TrainingCard& card : kTrainingCards)
        if (card.id == id) return card.points;
    return 0;
}

// Only last digits 4 to 6 move up: icon 60000004 becomes 60000005, which tabOfStarType reads as
// tab 5, the tab that merges card 60000004. Icon 60000008 stays, and is matched there as grade
// "a".
long long mergeTabStarType(long long icon) {
    const long long grade = icon % 10;
    return grade == 4 || grade == 5 || grade == 6 ? icon + 1 : icon;
}

}  // namespace game
