// The task list on the hub's right edge: at most three current tasks (the first main
// mission and the side missions), a tap on one jumps to the mission screen when its reward
// waits, else to where it is done, and the list slides away. It listens for good to the
// mission lists (5889) and rewards (5891) whoever asked, so it follows every change.
//
// Layout "gui_right_task": children 4001 and 4002 whose horizontal distance is the slide,
// 4003 the show button, 4004 the hide button, and a list bound to "tasks" whose rows call
// "onButtonDown".
#pragma once

#include "engine/controls/Control.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

// The tasks the list shows: the first of "m1", then every one of "m3", at most three.
engine::Ref<engine::Array> currentTasks(const engine::Dictionary& missions);

class RightTaskPanel : public ui::PageOf<RightTaskPanel> {
  public:
    inline static constexpr int kSlideFrom = 4001, kSlideTo = 4002;
    inline static constexpr int kShowButton = 4003, kHideButton = 4004;
    inline static constexpr std::size_t kMostTasks = 3;

    bool init() override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<RightTaskPanel> selectors;

    void onShow(engine::Control* sender);
    void onUnshow(engine::Control* sender);
    void onButtonDown(engine::Control* sender);

    int getSelectCount() const { return selectCount_; }
    void setSelectCount(int count) { selectCount_ = count; }
    bool isShown() const;

  protected:
    ~RightTaskPanel() override;

  private:
    void takeMissions(engine::Dictionary* reply);
    void swapButtons(engine::Control* pressed, int other);
    void slide(float direction);

    int selectCount_ = 0;
};

using RightTaskPanelLoader = ui::PageLoaderFor<RightTaskPanel>;

}  // namespace game
