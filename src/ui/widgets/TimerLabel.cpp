#include "ui/widgets/TimerLabel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/TextNumber.h"
#include "engine/scene/Director.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/ScreenHost.h"

namespace ui {

namespace {

constexpr int64_t kDay = 86400, kHour = 3600, kMinute = 60;
// The frames' time is a sum of float steps: a moment this close under a whole second is on it.
constexpr double kOnTheSecond = 1e-3;
constexpr const char* kDefaultDateFormat = "%m月%d日 %H:%M";

// The whole second of the frames' time that is running now.
int64_t currentSecond() {
    return static_cast<int64_t>(std::floor(engine::Director::instance().time() + kOnTheSecond));
}

int asInt(int64_t value) {
    return static_cast<int>(std::min<int64_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

engine::Ref<TimerLabel> TimerLabel::create() {
    auto label = engine::Ref<TimerLabel>::adopt(new TimerLabel());
    return label->init() ? label : nullptr;
}

TimerLabelDelegate* TimerLabel::getDelegate() const {
    return dynamic_cast<TimerLabelDelegate*>(delegate_.get());
}

void TimerLabel::setDelegate(TimerLabelDelegate* delegate) {
    delegate_ = dynamic_cast<engine::Object*>(delegate);
}

TimerLabelDelegate* TimerLabel::resolvedDelegate() {
    if (!getDelegate() && parentAsDelegate_)
        setDelegate(dynamic_cast<TimerLabelDelegate*>(parent()));
    return getDelegate();
}

bool TimerLabel::isTicking() const {
    return isScheduled(&TimerLabel::update);
}

// Every countdown ticks as a whole second of the frames' time begins, so that a screen of
// several changes once a second for them all: the first tick comes at the next whole
// second after the count starts; the last, the second after the text reached its zero time,
// ends the count.
void TimerLabel::setInterval(unsigned seconds, bool run) {
    if (seconds == interval_) return;
    resolvedDelegate();
    finishCountingDown();
    interval_ = seconds;
    remaining_ = seconds;
    if (seconds != 0 && run) {
        second_ = currentSecond();
        schedule(&TimerLabel::update);
    }
    updateText();
}

// Off the scene a count waits; back on it, it goes on from the second it comes back in.
void TimerLabel::onEnter() {
    CcbLabelTTF::onEnter();
    second_ = currentSecond();
}

void TimerLabel::update(float) {
    const int64_t second = currentSecond();
    if (second == second_) return;
    second_ = second;
    if (remaining_ > 0) {
        counted_ = true;
        --remaining_;
        return updateText();
    }
    finishCountingDown();
    if (TimerLabelDelegate* delegate = resolvedDelegate())
        delegate->timerLabelFinishCountingDown(this);
}

void TimerLabel::finishCountingDown() {
    unschedule(&TimerLabel::update);
    remaining_ = 0;
    interval_ = 0;
    setString(finishText_.empty() ? std::string(" ") : finishText_);
    tellParent();
}

// Only the manager room's window listens, and only while its match runs.
void TimerLabel::tellParent() {
    if (finishType_.empty() || myParent_.empty() || !counted_) return;
    counted_ = false;
    auto* room = dynamic_cast<TimerLabelParent*>(parent());
    if (myParent_ != kManagerRoomParent || !room || room->getIsMatchFinish() == 1) return;
    room->finishCountingDown(engine::parseInt(finishType_));
}

std::string TimerLabel::formattedTime() const {
    using engine::format;
    const int64_t t = std::max<int64_t>(remaining_, 0);
    const int days = asInt(t / kDay), hoursInDay = asInt((t % kDay) / kHour);
    const int hours = asInt(t / kHour), minutes = asInt((t % kHour) / kMinute);
    const int seconds = asInt(t % kMinute);
    if (showWithDay_ && days > 0)
        return format("%d天%0.2d:%0.2d:%0.2d", days, hoursInDay, minutes, seconds);
    if (showWithDay_ && showHour_) return format("%0.2d:%0.2d:%0.2d", hoursInDay, minutes, seconds);
    if (showWithDay_) return format("%0.2d:%0.2d", minutes, seconds);
    if (showWithNoUnit_) return format("%d       %d          %d", days, hoursInDay, minutes);
    if (showWithDayHour_) return format("%d天%0.2d时", days, hoursInDay);
    if (showHour_) return format("%0.2d:%0.2d:%0.2d", hours, minutes, seconds);
    return format("%0.2d:%0.2d", minutes, seconds);
}

void TimerLabel::updateText() {
    setString(prefix_ + formattedTime() + suffix_);
}

void TimerLabel::showDate(int64_t seconds) {
    const auto when = static_cast<std::time_t>(seconds);
    std::tm local{};
    std::array<char, 256> text{};
    const char* format = dateFormatter_.empty() ? kDefaultDateFormat : dateFormatter_.c_str();
    if (!localtime_r(&when, &local) || std::strftime(text.data(), text.size(), format, &local) == 0)
        text[0] = '\0';
    setString(text.data());
}

// End times are worked in 64 bits: an end time in milliseconds does not fit in 32.
unsigned TimerLabel::secondsLeft(int64_t value) const {
    if (msec_) value /= 1000;
    if (startFromNow_) value -= ScreenHost::current().serverTime();
    return static_cast<unsigned>(
        std::clamp<int64_t>(value, 0, std::numeric_limits<unsigned>::max()));
}

// A hidden label still counts.
void TimerLabel::reloadData(engine::Dictionary* data) {
    ControlConfigure::reloadData(data);
    if (getKey().empty()) return;
    const int64_t value = engine::parseInteger(textForKeyPath(data, getKey()));
    if (forDate_) return showDate(value);
    setInterval(secondsLeft(value), autoRun_);
    // A duration that is only shown reads as a time even when it is nothing, which the
    // same-count rule would otherwise leave blank.
    if (!autoRun_ && interval_ == 0) updateText();
}

}  // namespace ui
