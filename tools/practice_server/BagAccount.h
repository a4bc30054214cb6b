// What the bag's rules keep of one account: the items the data files give, changed by every
// use, sale, merge, purchase and gift since (the account's bag part), so the bag still shows
// them after logging out and in.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Exchange.h"
#include "engine/core/Array.h"

namespace practice::bag {

// Each star card and the card three of them make.
struct NextCard {
    int64_t id;
    const char* name;
    const char* desc;
};
extern const std::map<int64_t, NextCard> kNextCards;

// What a gift pack opens into, as its description lists it: items (kind and count), money
// and tickets.
struct PackContents {
    std::vector<std::pair<int64_t, int64_t>> items;
    int64_t money = 0, ticket = 0;
};
// The contents of the pack kind, or null for a kind that is no pack.
const PackContents* contentsOf(int64_t kind);

// The excitation potion: an excitation past the day's free ones takes one before tickets.
inline constexpr int64_t kExcitationPotion = 30000009;

// How many of each item kind came (above 0) or went (below 0) since the data files.
std::map<int64_t, int64_t> changedCounts(const Exchange& e);
// Keeps that `delta` items of the kind came or went.
void change(const Exchange& e, int64_t kind, int64_t delta);
// Keeps that `count` items of the kind the record describes ("itemInfoId", "itemInfoName",
// "itemIcon", "desc") came, so that a kind no table names shows as the record says.
void receive(const Exchange& e, const engine::Dictionary& item, int64_t count);
// The account's items: the data files' with the changes; a stack used up leaves the list.
engine::Ref<engine::Array> stacksOf(const Exchange& e);
// The account's stack whose field holds the value, or null.
engine::Ref<engine::Dictionary> stackWhere(const Exchange& e, const char* key, int64_t value);
int64_t held(const Exchange& e, int64_t kind);
// Answers a request for the count of the item kind it names ("itemInfoId"): the kind, and
// the count under the key.
void answerCount(Exchange& e, const char* key, int64_t (*count)(const Exchange&, int64_t));
// A line sent on the loudspeaker channel uses up one of the bag's loudspeakers, while any is
// left.
void useLoudspeaker(const Exchange& e);

}  // namespace practice::bag
