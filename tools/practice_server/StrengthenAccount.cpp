/*
 * Plays a level rise or a change of kind on one piece of the account and answers the money as a
 * negative figure. An unknown piece, a missing row or a missing kind answers 0 and changes
 * nothing. Money, materials and the manager's level are not tested here.
 */
#include "StrengthenAccount.h"

#include <string>

#include "engine/io/PropertyList.h"

namespace practice::equipment {

using engine::Dictionary;
using engine::Ref;

namespace {

// What a piece keeps when it steps up into another kind.
constexpr const char* kKept[] = {"playerId", "strengthenLevel", "useSlot", "slot1",   "slot2",
                                 "slot3",    "useRemake",       "remake1", "remake2", "remake3"};

}  // namespace

const engine::Array* strengthenLevels() {
    // Read once, on the first call; later calls share the same table.
    static const Ref<engine::Array> table =
        engine::PropertyList::readArray(TIPOFF_PRACTICE_DATA "/../tables/equip_strengthen.plist");
    return table;
}

const Dictionary* strengthenRow(int64_t level) {
    const engine::Array* levels = strengthenLevels();
    if (!levels || level < 0 || static_cast<std::size_t>(level) >= levels->count()) return nullptr;
    return levels->dictAt(static_cast<std::size_t>(level));
}

int64_t strengthen(Account& a, int64_t eid) {
    auto found = a.pieces.find(eid);
    if (found == a.pieces.end()) return 0;
    // The row is that of the level being reached: a piece at 3 pays row 4's money.
    const int64_t level = found->second->int64Value("strengthenLevel") + 1;
    const Dictionary* row = strengthenRow(level);
    if (!row) return 0;
    found->second->setInt("strengthenLevel", level);
    return -row->int64Value("money");
}

int64_t upStep(Account& a, int64_t eid) {
    auto found = a.pieces.find(eid);
    if (found == a.pieces.end()) return 0;
    const Dictionary& old = *found->second;
    Ref<Dictionary> stepped = pieceOf(old.int64Value("upgradeId"), eid);
    if (!stepped) return 0;
    for (const char* key : kKept) stepped->setInt(key, old.int64Value(key));
    // Must be read before the assignment below, which may release the piece `old` refers to.
    const int64_t money = old.int64Value("needMoney");
    found->second = stepped;
    return -money;
}

}  // namespace practice::equipment
