/*
 * Turns talent and shop data into the fields and arrays the pages show. Standing, needed items and
 * copied texts are written straight into the caller's root, while gains and the two goods lists
 * come back as new arrays. Both goods lists take their rows from the commodity table and end in
 * arrange, which orders them by id. Nothing is remembered between calls, so a field that a call
 * does not write keeps its old value in root.
 */
#include "game/team/players/TalentRules.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/String.h"
#include "engine/core/TextNumber.h"
#include "game/data/PlayerDetail.h"
#include "game/team/players/RosterRules.h"
#include "ui/config/DictionaryHelpers.h"

namespace game::talent {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

constexpr std::size_t kItemParts = 3;  // id, needed, owned
constexpr const char* kNone = "-1";
constexpr const char* kExchange = "0";
constexpr const char* kBuyBack = "1";

struct Slot {
    const char* name;
    const char* need;
    const char* have;
};
constexpr Slot kNormal{"normalItem", "nor_need", "nor_have"};
constexpr Slot kSpecial{"SpecialItem", "spe_need", "spe_have"};

void showNothing(Dictionary& root, const Slot& slot) {
    // The slot is told by its address, so callers must hand over kSpecial itself; a copy of it
    // would be taken for the normal slot.
    const char* empty = &slot == &kSpecial ? kNone : "";
    for (const char* key : {slot.name, slot.need, slot.have}) root.setText(key, empty);
}

// An item cut short of its three parts, or one without an id, stands for none.
void showItem(Dictionary& root, const Slot& slot, std::string_view item, const Dictionary* items) {
    const std::vector<std::string_view> parts = ui::splitText(item, ":");
    // Given 12:5:3, item 12 is needed 5 times and 3 are owned, while 12:5 shows nothing. An id
    // missing from items loses only its name; the figures still appear.
    if (parts.size() < kItemParts || parts[0].empty()) return showNothing(root, slot);
    const Dictionary* row = items ? items->dict(std::string(parts[0])) : nullptr;
    root.setText(slot.name, row ? row->text("itemInfoName") : std::string());
    root.setText(slot.need, std::string(parts[1]));
    root.setText(slot.have, std::string(parts[2]));
}

// Rows are matched by their itemInfoId field, not by their key, and the first match in the table's
// own order wins.
const Dictionary* firstRowOf(const Dictionary& table, const std::string& itemInfoId) {
    for (const auto& [key, value] : table)
        if (auto* row = dynamic_cast<const Dictionary*>(value.get());
            row && row->text("itemInfoId") == itemInfoId)
            return row;
    return nullptr;
}

}  // namespace

void showStanding(Dictionary& root, int64_t geniusLevel, const Dictionary* row) {
    const TalentStanding standing = talentStanding(geniusLevel);
    root.setInt("talentAppraise", standing.grade);
    root.setInt("talentLevel", standing.level);
    // Grade 0 puts a 1 after the icon's name and grade 2 puts a 3; without a row, grade and level
    // are still written.
    root.setText("talentIcon",
                 row ? row->text("icon") + std::to_string(standing.grade + 1) : std::string());
}

void showNeededItems(Dictionary& root, std::string_view needItems, const Dictionary* items) {
    const std::vector<std::string_view> listed = ui::splitText(needItems, ",");
    // More than two entries leave both slots as they were.
    if (listed.size() > 2) return;
    showItem(root, kNormal, listed[0], items);
    if (listed.size() == 2)
        showItem(root, kSpecial, listed[1], items);
    else
        showNothing(root, kSpecial);
}

Ref<Array> gains(const Dictionary& row, const Dictionary& player, int64_t geniusLevel) {
    const int64_t bonus = engine::parseInt(row.text("abilityAdd"));
    auto entries = Array::create();
    for (const std::string_view name : ui::splitText(row.text("skillEffect"), ",")) {
        if (name.empty()) continue;
        auto entry = Dictionary::create();
        entry->setText("abilityName", std::string(name));
        entry->setText("abilityCount", player.text(std::string(name)));
        // A bonus of 3 at level 4 gives 12 now and 15 after the next level.
        entry->setInt("addOld", bonus * geniusLevel);
        entry->setInt("addNew", bonus * (geniusLevel + 1));
        entries->add(entry);
    }
    return entries;
}

void copyTexts(Dictionary& root, const Dictionary& player) {
    // Arrays, dictionaries and integer keys are passed over, and a text missing from player keeps
    // its earlier value in root.
    for (const auto& [key, value] : player)
        if (auto* text = dynamic_cast<engine::String*>(value.get()); text && !key.integer)
            root.setText(key.text, text->text());
}

Ref<Array> exchangeGoods(const Dictionary* commodities) {
    auto goods = Array::create();
    if (!commodities) return goods;
    for (const auto& [key, value] : *commodities)
        if (auto* row = dynamic_cast<Dictionary*>(value.get());
            row && row->text("goodsType") == kExchange)
            goods->add(row->shallowCopy());  // the detail writes into its good
    return arrange(goods, "id", "<");
}

namespace {

// Both figures are unsigned 32-bit fields: their product always fits in 64 unsigned bits.
std::string buyBackPrice(const Dictionary& sale) {
    const uint64_t price = engine::parseUnsigned(sale.text("salePrice"));
    return std::to_string(price * engine::parseUnsigned(sale.text("nums")));
}

}  // namespace

Ref<Array> buyBackGoods(const Dictionary* commodities, const Array* sales) {
    auto goods = Array::create();
    if (!commodities) return goods;
    for (const Dictionary& sale : engine::dictionariesOf(sales)) {
        const Dictionary* row = firstRowOf(*commodities, sale.text("itemInfoId"));
        if (!row) continue;
        // Several sales may match the same row, so each gets its own copy to write into. The
        // sale's id then replaces the row's, and arrange sorts by that one.
        Ref<Dictionary> good = deepCopy(*row);
        good->setText("goodsType", kBuyBack);
        good->setText("nums", sale.text("nums"));
        good->setText("buyPrice", buyBackPrice(sale));
        good->setText("id", sale.text("id"));
        goods->add(good);
    }
    return arrange(goods, "id", "<");
}

Ref<Array> arrange(const Array* list, std::string_view key, std::string_view order) {
    auto sorted = Array::create();
    // The new array shares its items with list, whose own order stays untouched.
    for (const auto& item : engine::itemsOf(list)) sorted->add(item);
    if (order != "<" && order != ">") return sorted;
    const std::string field(key);
    const bool ascending = order == "<";
    sorted->sort([&](engine::Object* a, engine::Object* b) {
        const auto* left = dynamic_cast<const Dictionary*>(a);
        const auto* right = dynamic_cast<const Dictionary*>(b);
        // Fields compare as numbers, so 2 comes before 10 in ascending order, where text order
        // would put 10 first. An item that is not a dictionary counts as 0.
        const int64_t x = left ? left->int64Value(field) : 0;
        const int64_t y = right ? right->int64Value(field) : 0;
        return ascending ? x < y : x > y;
    });
    return sorted;
}

}  // namespace game::talent
