#include "BagRules.h"

#include <map>

#include "BagAccount.h"
#include "engine/core/Array.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using bag::change;
using bag::changedCounts;
using bag::held;
using bag::stacksOf;
using bag::stackWhere;
using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr int64_t kStarterPack = 30000000, kStarterCard = 30000006, kStarterCards = 2;
constexpr int64_t kLoudspeaker = 60000010;
constexpr int kLoudspeakerChannel = 10, kCardsPerMerge = 3;
constexpr uint16_t kNoSuchItem = 10303, kUseFailed = 10306, kMergeFailed = 10307;

const std::map<int64_t, int64_t> kTrainingPoints = {
    {30000006, 100}, {30000007, 200}, {30000008, 500}};

Rule loudspeakerRule = nullptr;

void listItems(Exchange& e) {
    e.reply->set("items", stacksOf(e));
}

void useItem(Exchange& e) {
    Ref<Dictionary> stack = stackWhere(e, "itemId", e.request.int64Value("itemId"));
    if (!stack) return void(e.result = kNoSuchItem);
    const int64_t count = e.request.int64Value("nums");
    if (count < 1 || count > stack->int64Value("nums")) return void(e.result = kUseFailed);
    const int64_t kind = stack->int64Value("itemInfoId");
    change(e, kind, -count);
    auto effects = Array::create();
    if (kind == kStarterPack) {
        change(e, kStarterCard, kStarterCards * count);
        auto effect = Dictionary::create();
        effect->setInt("type", 1);
        effect->setInt("id", kStarterCard);
        effect->setInt("nums", kStarterCards * count);
        effects->add(effect);
    }
    e.reply->setInt("itemId", stack->int64Value("itemId"));
    e.reply->setInt("nums", count);
    e.reply->set("effect", effects);
}

void sellItem(Exchange& e) {
    Ref<Dictionary> stack = stackWhere(e, "itemId", e.request.int64Value("itemId"));
    if (!stack) return void(e.result = kNoSuchItem);
    change(e, stack->int64Value("itemInfoId"), -stack->int64Value("nums"));
    e.reply->setInt("itemId", stack->int64Value("itemId"));
}

// The merge names the cards it consumes, three for each new card.
void mergeCards(Exchange& e) {
    const int64_t kind = e.request.int64Value("itemInfoId");
    const int64_t made = e.request.int64Value("nums") / kCardsPerMerge;
    const auto next = bag::kNextCards.find(kind);
    if (next == bag::kNextCards.end() || made < 1 || made * kCardsPerMerge > held(e, kind))
        return void(e.result = kMergeFailed);
    change(e, kind, -made * kCardsPerMerge);
    change(e, next->second.id, made);
    e.reply->setInt("itemInfoId", kind);
    e.reply->setInt("nums", made * kCardsPerMerge);
}

void checkItem(Exchange& e) {
    const int64_t kind = e.request.int64Value("itemInfoId");
    e.reply->setInt("itemInfoId", kind);
    e.reply->setInt("nums", held(e, kind));
}

void sendLoudspeakerLine(Exchange& e) {
    if (e.request.intValue("channel") == kLoudspeakerChannel && held(e, kLoudspeaker) > 0)
        change(e, kLoudspeaker, -1);
    if (loudspeakerRule) loudspeakerRule(e);
}

}  // namespace

// The training cards used count in the manager's training points.
Wallet bagRecord(Exchange& e) {
    Wallet changed;
    for (const auto& [kind, count] : changedCounts(e))
        if (const auto card = kTrainingPoints.find(kind);
            card != kTrainingPoints.end() && count < 0)
            changed.trainPoint -= count * card->second;
    return changed;
}

void addBagRules(RuleTable& rules) {
    loudspeakerRule = rules[msg::PhpChat];
    rules[msg::PhpChat] = sendLoudspeakerLine;
    rules[msg::ItemList] = listItems;
    rules[msg::ItemUse] = useItem;
    rules[msg::ItemSale] = sellItem;
    rules[msg::ItemMerge] = mergeCards;
    rules[msg::ItemCheck] = checkItem;
}

}  // namespace practice
