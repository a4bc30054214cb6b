// What the talent page and the talent shop work out from a reply and the static tables
// before their controls show it: the talent's grade, level and picture, the items an
// upgrade needs, the attribute gains of the next level, and the shop's goods.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game::talent {

// "talentAppraise", "talentLevel" and "talentIcon" of the talent at that level: the talent's
// row of "skill_v3" (null when it has none) gives the picture of its grade.
void showStanding(engine::Dictionary& root, int64_t geniusLevel, const engine::Dictionary* row);

// "normalItem", "nor_need", "nor_have" and "SpecialItem", "spe_need", "spe_have" from the
// reply's "needItems": one or two items "id:need:have" separated by commas. A slot without
// an item (an empty id, or an item cut short) shows empty normal fields and "-1" special
// ones; a text of more than two items changes nothing.
void showNeededItems(engine::Dictionary& root, std::string_view needItems,
                     const engine::Dictionary* items);

// The gains of the next level: one entry per attribute of the row's "skillEffect", with the
// player's value and the talent's bonus now ("addOld") and after the upgrade ("addNew").
engine::Ref<engine::Array> gains(const engine::Dictionary& row, const engine::Dictionary& player,
                                 int64_t geniusLevel);

// Copies every text field of the player into the root.
void copyTexts(engine::Dictionary& root, const engine::Dictionary& player);

// The goods to exchange: the table's rows of "goodsType" 0, by "id".
engine::Ref<engine::Array> exchangeGoods(const engine::Dictionary* commodities);
// The goods to buy back: a copy of the first row of each sold item's "itemInfoId", with the
// sale's "id", "nums" and price; sales without a row are left out.
engine::Ref<engine::Array> buyBackGoods(const engine::Dictionary* commodities,
                                        const engine::Array* sales);

// The dictionaries sorted by the integer value of key: ascending for "<", descending for
// ">", as they stand for any other order.
engine::Ref<engine::Array> arrange(const engine::Array* list, std::string_view key,
                                   std::string_view order);

}  // namespace game::talent
