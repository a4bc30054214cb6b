/*
 * Works out an account's bag by adding the changes kept per item kind to the data files' item
 * list. The account holds no finished stacks: change and receive write only counts and
 * descriptions, and stacksOf combines them with the list anew on each call. stackWhere and held
 * read through stacksOf, so they see a change made earlier in the same request.
 */
#include "BagAccount.h"

#include <string>

#include "engine/io/PropertyList.h"
#include "protocol/ids/items.h"
#include "protocol/ids/mall.h"

namespace practice::bag {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

constexpr int kStarCardType = 3, kBoughtType = 1;
constexpr int64_t kLoudspeaker = 60000010;
constexpr int kLoudspeakerChannel = 10;

// The game's table of item kinds, by id as text.
const Dictionary* itemKinds() {
    // Read once, on the first call, and kept for the rest of the run; newStack allows for a null
    // table.
    static const Ref<Dictionary> table =
        engine::PropertyList::readDictionary(TIPOFF_PRACTICE_DATA "/../tables/item_info.plist");
    return table;
}

// A good of the mall that holds the item kind, or null.
Ref<Dictionary> goodOf(const Exchange& e, int64_t kind) {
    // The lists are searched in this order, so a kind sold in both takes its texts from MallcList.
    for (const uint16_t list : {msg::MallcList, msg::MallTLCList}) {
        const Ref<Dictionary> goods = dataReply(e, list);
        for (Dictionary& good : engine::dictionariesOf(goods ? goods->array("data") : nullptr))
            if (good.int64Value("itemInfoId") == kind) return Ref<Dictionary>(&good);
    }
    return nullptr;
}

// Builds a stack for a kind that has no row in the data files' list. The sources are applied from
// weakest to strongest, each overwriting the one before: star card texts, the item table, the
// description kept by receive, then the mall's good. Reordering the blocks changes which name and
// type win.
Ref<Dictionary> newStack(const Exchange& e, int64_t kind, int64_t count) {
    auto stack = Dictionary::create();
    stack->setInt("itemId", kind);
    // With no row to give a stack id, the kind serves as itemId too, and useItem and sellItem find
    // the stack by it.
    stack->setInt("itemInfoId", kind);
    // A card's texts sit under the card it is made from, so the search goes by next.id: 60000002
    // is described by the entry of 60000001.
    for (const auto& [card, next] : kNextCards)
        if (next.id == kind) {
            stack->setText("itemInfoName", std::string(next.name));
            stack->setText("desc", std::string(next.desc));
        }
    stack->setText("itemIcon", std::to_string(kind));
    stack->setInt("type", kStarCardType);
    if (const Dictionary* known = itemKinds() ? itemKinds()->dict(std::to_string(kind)) : nullptr) {
        stack->setText("itemInfoName", known->text("itemInfoName"));
        stack->setText("desc", known->text("desc"));
        stack->setText("itemIcon", known->text("itemIcon"));
        stack->setInt("type", known->int64Value("type"));
    }
    const auto& described = clubOf(e).bag.described;
    if (const auto found = described.find(kind); found != described.end()) {  // a gift pack
        for (const char* key : {"itemInfoName", "desc", "itemIcon"})
            stack->setText(key, found->second->text(key));
        stack->setInt("type", kBoughtType);
    }
    if (const Ref<Dictionary> good = goodOf(e, kind)) {  // bought in the mall
        stack->setText("itemInfoName", good->text("name"));
        stack->setText("desc", good->text("desc"));
        stack->setText("itemIcon", good->text("image"));
        stack->setInt("type", kBoughtType);
    }
    stack->setInt("nums", count);
    return stack;
}

}  // namespace

// The ids do not rise in step with the grades: 60000003 leads to 60000008, which leads to
// 60000004. The next card has to be looked up here, not computed.
const std::map<int64_t, NextCard> kNextCards = {
    {60000001, {60000002, "C级球星卡", "在球队中使用可签下一名C级球星；三张可合成一张B级球星卡。"}},
    {60000002, {60000003, "B级球星卡", "在球队中使用可签下一名B级球星；三张可合成一张A级球星卡。"}},
    {60000003, {60000008, "A级球星卡", "在球队中使用可签下一名A级球星；三张可合成一张S级球星卡。"}},
    {60000008,
     {60000004, "S级球星卡", "在球队中使用可签下一名S级球星；三张可合成一张SS级球星卡。"}},
    {60000004,
     {60000005, "SS级球星卡", "在球队中使用可签下一名SS级球星；三张可合成一张X级球星卡。"}},
    {60000005,
     {60000006, "X级球星卡", "在球队中使用可签下一名X级球星；三张可合成一张XX级球星卡。"}},
    {60000006, {60001001, "XX级球星卡", "在球队中使用可签下一名XX级球星，最高等级的球星卡。"}}};

namespace {

// Every pack the game hands out: the bag's starter pack, the gift codes' packs, the growth
// packs and the seven-day gifts: {items, money, tickets}.
const std::map<int64_t, PackContents> kPacks = {
    {30000000, {{{30000006, 2}}, 0, 0}},
    {31000001, {{{30000006, 5}}, 0, 20}},
    {31000002, {{}, 0, 88}},
    {31000003, {{}, 20000, 0}},
    {33000010, {{{30000006, 5}}, 10000, 0}},
    {33000020, {{{30000007, 5}}, 20000, 20}},
    {33000030, {{{30000007, 10}, {60000002, 1}}, 0, 30}},
    {33000040, {{{30000008, 5}}, 50000, 40}},
    {33000050, {{{30000008, 10}, {60000003, 1}}, 0, 50}},
    {33000060, {{{30000008, 20}, {60000008, 1}}, 0, 100}},
    {34000001, {{{30000006, 3}}, 0, 0}},
    {34000002, {{}, 0, 30}},
    {34000003, {{{30000007, 3}}, 0, 0}},
    {34000004, {{}, 40000, 0}},
    {34000005, {{{60000002, 1}}, 0, 0}},
    {34000006, {{{30000008, 3}}, 0, 0}},
    {34000007, {{{60000003, 1}}, 0, 0}},
};

}  // namespace

// The pointer leads into a constant table, so it stays valid for the whole run and the caller does
// not free it.
const PackContents* contentsOf(int64_t kind) {
    const auto found = kPacks.find(kind);
    return found == kPacks.end() ? nullptr : &found->second;
}

// Returns a copy, which stacksOf relies on when it erases kinds while listing them.
std::map<int64_t, int64_t> changedCounts(const Exchange& e) {
    return clubOf(e).bag.changed;
}

// A kind without an entry starts at 0, and changes add up: 5 received and 2 used leave 3. The
// holding is not checked here, so a caller that takes items compares with held or the stack's
// count first.
void change(const Exchange& e, int64_t kind, int64_t delta) {
    clubOf(e).bag.changed[kind] += delta;
}

// Only the three texts are kept, and a later record of the same kind replaces them. The item's
// type is not kept; newStack sets it.
void receive(const Exchange& e, const Dictionary& item, int64_t count) {
    const int64_t kind = item.int64Value("itemInfoId");
    auto description = Dictionary::create();
    for (const char* key : {"itemInfoName", "desc", "itemIcon"})
        description->setText(key, item.text(key));
    clubOf(e).bag.described[kind] = description;
    change(e, kind, count);
}

Ref<Array> stacksOf(const Exchange& e) {
    Ref<Dictionary> list = dataReply(e, msg::ItemList);
    std::map<int64_t, int64_t> changed = changedCounts(e);
    auto bag = Array::create();
    for (const Dictionary& item : engine::dictionariesOf(list ? list->array("items") : nullptr)) {
        // The count is written to a copy, so the data files' row keeps its own number.
        Ref<Dictionary> stack = item.shallowCopy();
        const int64_t kind = stack->int64Value("itemInfoId");
        // With 10 in the list and a change of -4 the stack shows 6; with -10 it shows 0 and is
        // left out below.
        stack->setInt("nums", stack->int64Value("nums") + changed[kind]);
        // Once applied, the change must go, or a second row of the kind would count it again and
        // the loop below would add another stack for it.
        changed.erase(kind);
        if (stack->int64Value("nums") > 0) bag->add(stack);
    }
    // What remains are kinds without a row in the data files' list; a count of 0 or less makes no
    // stack.
    for (const auto& [kind, count] : changed)
        if (count > 0) bag->add(newStack(e, kind, count));
    return bag;
}

// The first match wins. The stack is a snapshot: a later change does not alter its count, so
// useItem and sellItem can go on reading it.
Ref<Dictionary> stackWhere(const Exchange& e, const char* key, int64_t value) {
    Ref<Array> bag = stacksOf(e);
    for (Dictionary& stack : engine::dictionariesOf(bag))
        if (stack.int64Value(key) == value) return Ref<Dictionary>(&stack);
    return nullptr;
}

int64_t held(const Exchange& e, int64_t kind) {
    Ref<Dictionary> stack = stackWhere(e, "itemInfoId", kind);
    return stack ? stack->int64Value("nums") : 0;
}

// The caller chooses the counter and the reply's key; checkItem passes held and "nums".
void answerCount(Exchange& e, const char* key, int64_t (*count)(const Exchange&, int64_t)) {
    const int64_t kind = e.request.int64Value("itemInfoId");
    e.reply->setInt("itemInfoId", kind);
    e.reply->setInt(key, count(e, kind));
}

// With none left, or on another channel, nothing is taken and no refusal is set.
void useLoudspeaker(const Exchange& e) {
    if (e.request.intValue("channel") == kLoudspeakerChannel && held(e, kLoudspeaker) > 0)
        change(e, kLoudspeaker, -1);
}

}  // namespace practice::bag
