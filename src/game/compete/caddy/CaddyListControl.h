// The six caddy slots of the manager's own caddies page, two rows of three. How many open
// follows the manager's level, the sixth his VIP level; closed slots show what opens them.
// The caddies of "slaveList" fill the open slots in order, and one too many goes to the
// sixth. A tap on a caddy makes the grid carry that caddy's data and fire its own tap, so
// the layout's command or detail window for the grid runs with him.
#pragma once

#include "engine/controls/Control.h"
#include "engine/layout/NodeLoader.h"
#include "ui/loaders/CcbControlLoader.h"
#include "ui/widgets/CcbControl.h"

namespace game {

class CaddyCell;

class CaddyListControl : public ui::CcbControl {
  public:
    static constexpr int kSlots = 6, kFirstSlotTag = 1000, kOverflowSlotTag = 1005;
    static constexpr float kCellScale = 0.85f, kTopRow = 345;

    static engine::Ref<CaddyListControl> create();
    bool init() override;

    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;
    void cellTapped(engine::Control* sender);

    CaddyCell* slot(int index) const;

  protected:
    CaddyListControl() = default;

  private:
    void buildCells();
    void applyLocks(int level, int vipLevel);
};

// The ordinary slots that hold caddies at a manager level.
int caddyCapacity(int level);

using CaddyListControlLoader = engine::LoaderFor<CaddyListControl, ui::CcbControlLoader<>>;

}  // namespace game
