// Told when a countdown label reaches zero.
#pragma once

namespace ui {

class TimerLabel;

class TimerLabelDelegate {
  public:
    virtual ~TimerLabelDelegate() = default;
    virtual void timerLabelFinishCountingDown(TimerLabel* label) { (void)label; }
};

}  // namespace ui
