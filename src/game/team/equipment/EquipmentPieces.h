// What the equipment screens work out from the replies and the static tables before their
// controls show it: a piece found by a field, the remakes and chips a piece names, the offer
// the exchange shop makes for a part, and the goods of the exchange window's two tabs.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game::equipment {

// The exchange commodities that are equipment, in the order the shop offers them.
constexpr int kFirstCommodity = 100087, kLastCommodity = 100101;

constexpr const char* kKindsTable = "equip_info";
constexpr const char* kShopTable = "equip_shop";
constexpr const char* kCommodityTable = "point_shop_commodity";
constexpr const char* kRemakeTable = "equip_remake_info";
constexpr const char* kChipTable = "equip_chip_info";

// The first element of the array at listKey whose field, read as an integer, equals value;
// null when the dictionary, the array or a match is missing.
engine::Dictionary* GetEquipmentData(const engine::Dictionary* dict, std::string_view listKey,
                                     std::string_view fieldKey, int64_t value);

// Gives every piece of the reply's "equipListInfos" its "remakeInfo" and "slotInfo": the
// table entries its non-zero "remake1".."remake3" and "slot1".."slot3" name; values without
// an entry are skipped. The pieces are replaced by changed copies, the reply's own array
// by a new one, so that another listener's view of the reply stays as it came.
engine::Ref<engine::Dictionary> withDetails(const engine::Dictionary& reply,
                                            const engine::Dictionary* remakes,
                                            const engine::Dictionary* chips);

// The piece of the shop that the club may buy at once for that part and position: a copy of
// the kind of the first commodity whose kind suits both, with the commodity's "commodityId";
// null when none does.
engine::Ref<engine::Dictionary> shopPieceFor(int part, int64_t position,
                                             const engine::Dictionary* commodities,
                                             const engine::Dictionary* kinds);

// The exchange tab's goods: copies of the kinds of the equipment commodities, in id order,
// each with "saleType" "1" and its "commodityId"; commodities without a kind are left out.
engine::Ref<engine::Array> exchangeGoods(const engine::Dictionary* commodities,
                                         const engine::Dictionary* kinds);

// The buy-back tab's goods: a copy of the kind of each sale's "itemInfoId", with "saleType"
// "2" and the sale's "id" and "salePrice"; sales without a kind are left out.
engine::Ref<engine::Array> buyBackGoods(const engine::Array* sales,
                                        const engine::Dictionary* kinds);

}  // namespace game::equipment
