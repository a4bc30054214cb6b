/*
 * The grid creates its cells under consecutive tags and finds them again by tag, keeping no list
 * of its own. Locks are applied once, after the cells exist, while the capacity is read from the
 * manager's level at each reload. A reload empties the slots before filling them. A tap copies the
 * caddy's data from the cell to the grid and then fires the grid's own event.
 */
#include "game/compete/caddy/CaddyListControl.h"

#include <array>

#include "engine/core/Array.h"
#include "game/compete/caddy/CaddyCell.h"
#include "game/data/StaticGameData.h"

namespace game {

namespace {

using engine::Dictionary;

// This is slot index 5, counted from 0 like the slots in kLevelLocks.
constexpr int kOverflowSlot = CaddyListControl::kOverflowSlotTag - CaddyListControl::kFirstSlotTag;
constexpr int kColumns = 3;
constexpr int kVipToOpen = 5;

// The slots a level keeps shut, each with the level that opens it.
struct LevelLock {
    int slot;
    int opensAt;
};
// These levels must agree with caddyCapacity: slot 1 opens at 30, where the capacity becomes 2,
// and slots 3 and 4 open together at 50, where it goes from 3 to 5.
constexpr std::array kLevelLocks{LevelLock{1, 30}, LevelLock{2, 40}, LevelLock{3, 50},
                                 LevelLock{4, 50}};

// Without manager information the value is 0, which leaves one ordinary slot open and locks the
// other five.
int managerValue(const char* key) {
    const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    return manager ? manager->intValue(key) : 0;
}

}  // namespace

int caddyCapacity(int level) {
    if (level >= 50) return 5;
    if (level >= 40) return 3;
    if (level >= 30) return 2;
    return 1;
}

engine::Ref<CaddyListControl> CaddyListControl::create() {
    auto grid = engine::Ref<CaddyListControl>::adopt(new CaddyListControl());
    return grid->init() ? grid : nullptr;
}

bool CaddyListControl::init() {
    if (!CcbControl::init()) return false;
    setAnchorPoint({0, 0});  // placed by its bottom left corner, as the lists are
    buildCells();
    applyLocks(managerValue("level"), managerValue("vipLevel"));
    return true;
}

// Top-left anchored, so the first row hangs from the top line and the second below it.
void CaddyListControl::buildCells() {
    for (int i = 0; i < kSlots; ++i) {
        engine::Ref<CaddyCell> cell = CaddyCell::create();
        // A cell that could not be made leaves a gap under its tag, which is why callers of slot
        // test for null.
        if (!cell) continue;
        cell->setScale(kCellScale);
        cell->setIgnoreAnchorPointForPosition(false);
        cell->setAnchorPoint({0, 1});
        const float w = cell->contentSize().width * kCellScale;
        const float h = cell->contentSize().height * kCellScale;
        // Index 4 falls in column 1 of the second row, so it stands at x = w with its top at 345 -
        // h.
        cell->setPosition(
            {static_cast<float>(i % kColumns) * w, kTopRow - (i >= kColumns ? h : 0)});
        cell->addTarget({this, &CaddyListControl::cellTapped}, engine::ControlEvent::touchUpInside);
        addChild(cell, 0, kFirstSlotTag + i);
    }
}

void CaddyListControl::applyLocks(int level, int vipLevel) {
    for (const LevelLock& lock : kLevelLocks)
        if (level < lock.opensAt)
            if (CaddyCell* cell = slot(lock.slot)) cell->lockCellAtUnlockLevel(lock.opensAt);
    if (vipLevel < kVipToOpen)
        if (CaddyCell* cell = slot(kOverflowSlot)) cell->vipLockCell();
}

CaddyCell* CaddyListControl::slot(int index) const {
    return dynamic_cast<CaddyCell*>(getChildByTag(kFirstSlotTag + index));
}

// One caddy more than the open slots hold goes to the sixth slot: the last of the list.
void CaddyListControl::reloadData(Dictionary* data) {
    ControlConfigure::reloadData(data);
    const int capacity = caddyCapacity(managerValue("level"));
    // All slots are emptied first, so a shorter or missing list leaves no caddy from the previous
    // data.
    for (int i = 0; i < kSlots; ++i)
        if (CaddyCell* cell = slot(i)) cell->setCaddy(nullptr);
    const engine::Ref<engine::Array> caddies(data ? data->array("slaveList") : nullptr);
    if (!caddies) return;
    const int count = static_cast<int>(caddies->count());
    // At level 40 the capacity is 3: of four caddies the first three take slots 0 to 2 and the
    // fourth goes to slot 5.
    if (count > capacity)
        if (CaddyCell* cell = slot(kOverflowSlot))
            cell->setCaddy(caddies->dictAt(static_cast<std::size_t>(count - 1)));
    for (int k = 0; k < count && k < capacity; ++k)
        if (CaddyCell* cell = slot(k)) cell->setCaddy(caddies->dictAt(static_cast<std::size_t>(k)));
}

void CaddyListControl::cellTapped(engine::Control* sender) {
    auto* cell = dynamic_cast<CaddyCell*>(sender);
    ui::SubPage* card = cell ? cell->getContent() : nullptr;
    // An empty slot, whose card is missing or has no data, fires nothing.
    if (!card || !card->getDictValue()) return;
    // The data must be set before the event is sent, so that whatever handles the tap finds this
    // caddy on the grid.
    setDictValue(engine::Ref<Dictionary>(card->getDictValue()));
    sendActionsForControlEvents(engine::ControlEvent::touchUpInside);
}

}  // namespace game
