// The label of cool-downs, countdowns and dates. It reads a number at its key and either
// counts it down once a second, as days, hours, minutes and seconds between a prefix and a
// suffix, or prints it as a local date. The number is a duration in seconds (or
// milliseconds), or an end time on the server's clock. When a count runs out the label shows
// its finish text and tells its delegate (by default the page or sub-page holding it),
// which loads its data again.
#pragma once

#include <cstdint>
#include <string>

#include "ui/page/TimerLabelDelegate.h"
#include "ui/widgets/CcbLabelTTF.h"

namespace ui {

// The parent that a countdown tells its finish type when it runs out ("set parent" names
// its class): the manager room's information window.
class TimerLabelParent {
  public:
    virtual ~TimerLabelParent() = default;
    virtual int getIsMatchFinish() const = 0;
    virtual void finishCountingDown(int type) = 0;
};
inline constexpr std::string_view kManagerRoomParent = "ManagerRoomInfoPanel";

class TimerLabel : public CcbLabelTTF {
  public:
    static engine::Ref<TimerLabel> create();

    // --- settings, most from the layout
    bool getAutoRun() const { return autoRun_; }
    void setAutoRun(bool run) { autoRun_ = run; }
    bool getStartFromNow() const { return startFromNow_; }
    void setStartFromNow(bool on) { startFromNow_ = on; }
    bool getMsec() const { return msec_; }
    void setMsec(bool on) { msec_ = on; }
    bool getShowHour() const { return showHour_; }
    void setShowHour(bool on) { showHour_ = on; }
    void setPrefix(std::string text) { prefix_ = std::move(text); }
    void setSuffix(std::string text) { suffix_ = std::move(text); }
    // Shown when a count has run out; " " when empty.
    void setFinishText(std::string text) { finishText_ = std::move(text); }
    void setSendFinishTypeToParent(std::string type) { finishType_ = std::move(type); }
    void setMyParent(std::string className) { myParent_ = std::move(className); }
    bool getForDate() const { return forDate_; }
    void setForDate(bool on) { forDate_ = on; }
    void setShowWithDay(bool on) { showWithDay_ = on; }
    void setShowWithNoUnit(bool on) { showWithNoUnit_ = on; }
    void setShowWithDayHour(bool on) { showWithDayHour_ = on; }
    bool getParentAsDelegate() const { return parentAsDelegate_; }
    void setParentAsDelegate(bool on) { parentAsDelegate_ = on; }
    // Held weakly; a delegate that is no engine object is not kept.
    TimerLabelDelegate* getDelegate() const;
    void setDelegate(TimerLabelDelegate* delegate);
    // strftime's format for dates; empty: "%m月%d日 %H:%M".
    void setDateFormatter(std::string format) { dateFormatter_ = std::move(format); }

    // --- the count
    unsigned interval() const { return interval_; }
    int64_t remaining() const { return remaining_; }
    bool isTicking() const;
    // A new count (the same one again changes nothing); it ticks when it is not 0 and `run`
    // is set. Any tick of an earlier count stops.
    void setInterval(unsigned seconds, bool run);
    // Every frame while counting: the tick when a whole second of the frames' time begins.
    void update(float dt) override;
    void onEnter() override;
    void updateText();
    // Ends the count in progress and shows the finish text.
    void finishCountingDown();

    using CcbLabelTTF::reloadData;
    void reloadData(engine::Dictionary* data) override;

  protected:
    TimerLabel() = default;

  private:
    std::string formattedTime() const;
    void showDate(int64_t seconds);
    unsigned secondsLeft(int64_t value) const;
    TimerLabelDelegate* resolvedDelegate();
    void tellParent();

    bool autoRun_ = true, startFromNow_ = false, msec_ = false, showHour_ = true;
    std::string prefix_, suffix_, finishText_, finishType_, myParent_, dateFormatter_;
    bool forDate_ = false, showWithDay_ = false, showWithNoUnit_ = false;
    bool showWithDayHour_ = false, parentAsDelegate_ = false;
    engine::WeakRef<engine::Object> delegate_;
    bool counted_ = false;
    unsigned interval_ = 0;
    int64_t remaining_ = 0;
    int64_t second_ = 0;  // the whole second of the last tick or the start
};

}  // namespace ui
