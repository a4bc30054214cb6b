/*
 * Merges two server lists into one new array, turning each end time into seconds left on a copy of
 * the good. The reordering comes after both lists are in, so the fixed good is found in either.
 */
#include "game/economy/market/MarketGoods.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

void addShown(Array& shown, const Array* goods, int64_t now) {
    for (const Dictionary& good : engine::dictionariesOf(goods)) {
        Ref<Dictionary> copy = good.shallowCopy();
        copy->setText("limitTime", std::to_string(marketSecondsLeft(good, now)));
        shown.add(copy);
    }
}

void moveFixedGoodFirst(Array& shown) {
    for (std::size_t i = 0; i < shown.count(); ++i) {
        Dictionary* good = shown.dictAt(i);
        if (!good || good->intValue("commodityId") != kMarketFixedGood) continue;
        // Holds the good while it is out of the array, between removeAt and insert.
        const Ref<engine::Object> fixed(good);
        shown.removeAt(i);
        shown.insert(0, fixed);
        return;
    }
}

}  // namespace

// With countdown 1 and limitTime 1000, a clock of 940 gives 60 and a clock of 1005 gives 0.
int64_t marketSecondsLeft(const Dictionary& good, int64_t now) {
    const int64_t limit = good.int64Value("limitTime");
    if (good.intValue("countdown") != 1 || limit <= 0) return 0;
    return std::max<int64_t>(0, limit - now);
}

Ref<Array> marketGoods(const Array* limited, const Array* regular, int64_t now) {
    auto shown = Array::create();
    addShown(*shown, limited, now);
    addShown(*shown, regular, now);
    moveFixedGoodFirst(*shown);
    return shown;
}

}  // namespace game
