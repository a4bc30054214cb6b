// The cool-down list: the drawer on the hub's left edge with one row per recurring activity
// (sponsorship, world challenge, manager match, excitation, caddy capture, elite arena,
// devil training, missions). One request fills all rows; two follow-ups refresh the
// countdowns of the world challenge and the manager match. Tapping a row opens its activity
// and folds the drawer away.
//
// Layout "gui_left_cdlist": children 4001 and 4002 whose horizontal distance is the slide,
// 4003 the expand button, 4004 the collapse button, and the row blocks "cd1" to "cd8", each a
// sub-page filled from its row with a button that calls "onCellSelected".
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class LeftCdListPanel : public ui::PageOf<LeftCdListPanel> {
  public:
    inline static constexpr int kSlideFrom = 4001, kSlideTo = 4002;
    inline static constexpr int kExpandButton = 4003, kCollapseButton = 4004;
    inline static constexpr int kRowCount = 8;

    bool init() override;
    // With data: the base reload, and each row block from its row. Without: asks for the
    // rows (5637).
    void reloadControls(engine::Dictionary* data) override;
    void updateAllInfo();
    void onShow(engine::Control* sender);
    void onUnshow(engine::Control* sender);
    void onCellSelected(engine::Control* sender);
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<LeftCdListPanel> selectors;

    int getSelectCount() const { return selectCount_; }
    void setSelectCount(int count) { selectCount_ = count; }

    bool isExpanded() const;

  protected:
    ~LeftCdListPanel() override;

  private:
    void takeFullReply(engine::Dictionary* reply);
    void takeChallengeReply(engine::Dictionary* reply);
    void takeMatchReply(engine::Dictionary* reply);
    void fillRowBlocks(engine::Dictionary* root);
    void slide(float direction);
    void openRow(int id);
    engine::Control* controlByTag(int tag) const;

    int selectCount_ = 0;
};

using LeftCdListPanelLoader = ui::PageLoaderFor<LeftCdListPanel>;

}  // namespace game
