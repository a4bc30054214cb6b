// The kinds of items as the use page tells them apart by item id, what each kind shows, the
// training points a training card gives, and the merge tab a star card opens on.
#pragma once

#include <vector>

namespace game {

enum class ItemKind { StarCard, Loudspeaker, TalentBook, Ordinary, Unknown };

// An id in none of the ranges is an ordinary item when the item table has its row.
ItemKind itemKindOf(long long itemInfoId, bool hasTableRow);
// The "itemType" a kind writes, or null for one that writes none.
const char* itemTypeOf(ItemKind kind);
// The tags of the use page's children that the kind shows.
std::vector<int> childrenShownFor(ItemKind kind);
// Training points per item of a training card; 0 for any other item.
int trainPointsPerItem(long long itemInfoId);
// The merge tab's "starType" for a card of that icon number.
long long mergeTabStarType(long long icon);

}  // namespace game
