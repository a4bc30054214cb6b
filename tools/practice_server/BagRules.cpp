/*
 * Answers the bag's requests by checking them against the current stacks and then recording
 * changes per item kind. Each rule that takes items validates first, so a refused request leaves
 * the bag as it was. Requests to use or sell name a stack by itemId, while the changes are kept by
 * itemInfoId, so those rules look the stack up before calling change.
 */
#include "BagRules.h"

#include <map>

#include "BagAccount.h"
#include "engine/core/Array.h"
#include "protocol/ids/chat.h"
#include "protocol/ids/items.h"

namespace practice {

namespace {

using bag::change;
using bag::held;
using bag::stacksOf;
using bag::stackWhere;
using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr int kCardsPerMerge = 3;
constexpr int kItemEffect = 1;  // an effect that put items into the bag
constexpr uint16_t kNoSuchItem = 10303, kUseFailed = 10306, kMergeFailed = 10307;

const std::map<int64_t, int64_t> kTrainingPoints = {
    {30000006, 100}, {30000007, 200}, {30000008, 500}};

void listItems(Exchange& e) {
    e.reply->set("items", stacksOf(e));
}

void useItem(Exchange& e) {
    Ref<Dictionary> stack = stackWhere(e, "itemId", e.request.int64Value("itemId"));
    if (!stack) return void(e.result = kNoSuchItem);
    const int64_t count = e.request.int64Value("nums");
    // Zero and negative counts must stop here: a negative one would turn the change below into a
    // gain.
    if (count < 1 || count > stack->int64Value("nums")) return void(e.result = kUseFailed);
    const int64_t kind = stack->int64Value("itemInfoId");
    change(e, kind, -count);
    // A training card used gives its points; one sold gives none.
    if (const auto card = kTrainingPoints.find(kind); card != kTrainingPoints.end())
        changeFigures(e, {.trainPoint = card->second * count});
    // A pack opens into its contents.
    auto effects = Array::create();
    // The contents are multiplied by the number of packs: two of 33000030 give 20 of 30000007, 2
    // of 60000002 and 60 tickets. Only the items are listed as effects; money and tickets go to
    // the figures. Other kinds leave the effects empty.
    if (const bag::PackContents* pack = bag::contentsOf(kind)) {
        for (const auto& [item, each] : pack->items) {
            change(e, item, each * count);
            auto effect = Dictionary::create();
            effect->setInt("type", kItemEffect);
            effect->setInt("id", item);
            effect->setInt("nums", each * count);
            effects->add(effect);
        }
        changeFigures(e, {.money = pack->money * count, .ticket = pack->ticket * count});
    }
    e.reply->setInt("itemId", stack->int64Value("itemId"));
    e.reply->setInt("nums", count);
    e.reply->set("effect", effects);
}

void sellItem(Exchange& e) {
    Ref<Dictionary> stack = stackWhere(e, "itemId", e.request.int64Value("itemId"));
    if (!stack) return void(e.result = kNoSuchItem);
    // A sale takes the whole stack; the request's own count is not read.
    change(e, stack->int64Value("itemInfoId"), -stack->int64Value("nums"));
    e.reply->setInt("itemId", stack->int64Value("itemId"));
}

// The merge names the cards it consumes, three for each new card.
void mergeCards(Exchange& e) {
    const int64_t kind = e.request.int64Value("itemInfoId");
    // Whole division drops the remainder: 7 cards named make 2 and use up 6, while 2 named make
    // none and are refused.
    const int64_t made = e.request.int64Value("nums") / kCardsPerMerge;
    const auto next = bag::kNextCards.find(kind);
    // The last card of the chain, 60001001, has no entry and so cannot be merged.
    if (next == bag::kNextCards.end() || made < 1 || made * kCardsPerMerge > held(e, kind))
        return void(e.result = kMergeFailed);
    change(e, kind, -made * kCardsPerMerge);
    change(e, next->second.id, made);
    e.reply->setInt("itemInfoId", kind);
    e.reply->setInt("nums", made * kCardsPerMerge);
}

void checkItem(Exchange& e) {
    bag::answerCount(e, "nums", held);
}

}  // namespace

void addBagRules(RuleTable& rules) {
    rules[msg::ItemList] = listItems;
    rules[msg::ItemUse] = useItem;
    rules[msg::ItemSale] = sellItem;
    rules[msg::ItemMerge] = mergeCards;
    rules[msg::ItemCheck] = checkItem;
}

}  // namespace practice
