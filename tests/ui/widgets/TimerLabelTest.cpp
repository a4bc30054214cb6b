#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <string>

#include "WidgetFixture.h"
#include "engine/scene/Director.h"
#include "support/TextDictionary.h"
#include "ui/widgets/TimerLabel.h"

namespace {

using support::textDictionary;
using ui::TimerLabel;

// A page that counts how often its countdowns tell it they ran out.
class Listener : public engine::Node, public ui::TimerLabelDelegate {
  public:
    static engine::Ref<Listener> create() { return engine::Ref<Listener>::adopt(new Listener()); }
    void timerLabelFinishCountingDown(TimerLabel*) override { ++finished; }
    int finished = 0;
};

// The manager room's window, which takes the finish type of its countdowns.
class Room : public engine::Node, public ui::TimerLabelParent {
  public:
    static engine::Ref<Room> create() { return engine::Ref<Room>::adopt(new Room()); }
    int getIsMatchFinish() const override { return matchFinished; }
    void finishCountingDown(int type) override { types.push_back(type); }
    int matchFinished = 0;
    std::vector<int> types;
};

class TimerLabelTest : public testing_widgets::WidgetFixture {
  protected:
    engine::Ref<TimerLabel> counting(engine::Node* parent, const char* key = "left") {
        auto label = TimerLabel::create();
        label->setKey(key);
        parent->addChild(label);
        return label;
    }
    engine::Ref<Listener> page = Listener::create();
    void SetUp() override {
        WidgetFixture::SetUp();
        scene->addChild(page);
    }
};

TEST_F(TimerLabelTest, FormatsTheTimeLeft) {
    struct Case {
        bool day, hour, noUnit, dayHour;
        unsigned seconds;
        const char* shown;
    };
    const Case cases[] = {
        {false, true, false, false, 3725, "01:02:05"},
        {false, false, false, false, 3725, "02:05"},
        {false, true, false, false, 90061, "25:01:01"},
        {true, true, false, false, 90061, "1天01:01:01"},
        {true, true, false, false, 3600, "01:00:00"},
        {true, false, false, false, 3600, "00:00"},
        {false, true, false, true, 90000, "1天01时"},
        {false, true, true, false, 90060, "1       1          1"},
    };
    for (const Case& c : cases) {
        auto label = TimerLabel::create();
        label->setShowWithDay(c.day);
        label->setShowHour(c.hour);
        label->setShowWithNoUnit(c.noUnit);
        label->setShowWithDayHour(c.dayHour);
        label->setPrefix("冷却 ");
        label->setInterval(c.seconds, false);
        EXPECT_EQ(label->string(), std::string("冷却 ") + c.shown) << c.seconds;
    }
}

TEST_F(TimerLabelTest, CountsDownEverySecondThenTellsItsParent) {
    auto label = counting(page);
    label->setShowHour(false);
    label->setParentAsDelegate(true);
    label->setFinishText("可挑战");
    label->reloadData(textDictionary({{"left", "3"}}).get());
    std::vector<std::string> shown{label->string()};
    for (int second = 1; second <= 4; ++second) {
        seconds(1);
        shown.push_back(label->string());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00", "可挑战"}));
    EXPECT_EQ(page->finished, 1);
    seconds(3);
    EXPECT_EQ(page->finished, 1);
    EXPECT_FALSE(label->isTicking());
}

// Countdowns started at any moment of a second, or put on the scene at any moment, tick
// together as each whole second of the frames' time begins, so that a screen of several
// changes once a second for them all; each still shows every second of its count and ends
// once, a second after showing its zero time.
TEST_F(TimerLabelTest, CountdownsStartedAnyMomentTickTogetherOnTheWholeSeconds) {
    struct Case {
        int frame;  // of the second, when the count starts or the label comes on the scene
        const char* left;
        bool offTheScene;  // the count starts off the scene, the label comes on at `frame`
    };
    const Case cases[] = {
        {0, "3", false}, {1, "3", false}, {30, "2", false}, {59, "1", false}, {20, "2", true}};
    const auto frameOfSecond = [] {
        const double time = engine::Director::instance().time();
        return static_cast<int>(std::lround((time - std::floor(time)) * 60)) % 60;
    };
    std::vector<engine::Ref<TimerLabel>> labels;
    std::vector<engine::Ref<Listener>> listeners;
    std::vector<std::vector<std::string>> shown;
    std::set<int> changedAt;  // frames of the second in which a text changed
    const auto step = [&] {
        frames(1);
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (labels[i]->string() != shown[i].back()) {
                shown[i].push_back(labels[i]->string());
                changedAt.insert(frameOfSecond());
            }
    };
    const auto stepTo = [&](int frame) {
        do step();
        while (frameOfSecond() != frame);
    };
    for (const Case& c : cases) {
        auto listener = Listener::create();
        scene->addChild(listener);
        auto label = TimerLabel::create();
        label->setKey("left");
        label->setShowHour(false);
        label->setFinishText("可领取");
        label->setDelegate(listener);
        stepTo(c.frame);
        if (!c.offTheScene) listener->addChild(label);
        label->reloadData(textDictionary({{"left", c.left}}).get());
        labels.push_back(label);
        listeners.push_back(listener);
        shown.push_back({label->string()});
        if (c.offTheScene) {
            for (int frame = 0; frame < 90; ++frame) step();
            stepTo(c.frame);
            listener->addChild(label);
        }
    }
    for (int frame = 0; frame < 5 * 60; ++frame) step();
    EXPECT_EQ(changedAt, std::set<int>{0}) << "every tick in the frame a second begins";
    const std::vector<std::string> counts[] = {{"00:03", "00:02", "00:01", "00:00", "可领取"},
                                               {"00:03", "00:02", "00:01", "00:00", "可领取"},
                                               {"00:02", "00:01", "00:00", "可领取"},
                                               {"00:01", "00:00", "可领取"},
                                               {"00:02", "00:01", "00:00", "可领取"}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(shown[i], counts[i]) << "started at frame " << cases[i].frame;
        EXPECT_EQ(listeners[i]->finished, 1) << "started at frame " << cases[i].frame;
        EXPECT_FALSE(labels[i]->isTicking());
    }
}

TEST_F(TimerLabelTest, ACountReplacedByOneThatDoesNotRunStopsTicking) {
    auto label = counting(page);
    label->setParentAsDelegate(true);
    label->reloadData(textDictionary({{"left", "2"}}).get());
    seconds(1);
    label->setAutoRun(false);
    label->reloadData(textDictionary({{"left", "0"}}).get());
    seconds(5);
    EXPECT_EQ(page->finished, 0) << "no page reload every second";
    EXPECT_FALSE(label->isTicking());
}

// A label that shows a duration without counting it (a time needed, say) shows a zero
// duration as its zero time, never a blank; a countdown that ends keeps its finish text.
TEST_F(TimerLabelTest, AShownDurationOfNothingReadsAsZeroTime) {
    auto duration = counting(page);
    duration->setAutoRun(false);
    for (const char* value : {"0", "600", "0"}) {
        duration->reloadData(textDictionary({{"left", value}}).get());
        EXPECT_EQ(duration->string(), *value == '0' ? "00:00:00" : "00:10:00") << value;
    }
    auto countdown = counting(page);
    countdown->reloadData(textDictionary({{"left", "0"}}).get());
    EXPECT_EQ(countdown->string(), " ") << "a countdown that has nothing left stays blank";
}

TEST_F(TimerLabelTest, TheSameCountAgainDoesNotRestart) {
    auto label = counting(page);
    label->reloadData(textDictionary({{"left", "10"}}).get());
    seconds(2);
    label->reloadData(textDictionary({{"left", "10"}}).get());
    EXPECT_EQ(label->remaining(), 8);
}

TEST_F(TimerLabelTest, EndTimesCountAgainstTheServerClockInSixtyFourBits) {
    auto label = counting(page);
    label->setStartFromNow(true);
    label->setMsec(true);
    const std::string end = std::to_string((host.now + 90) * 1000);  // beyond 32 bits
    label->reloadData(textDictionary({{"left", end.c_str()}}).get());
    EXPECT_EQ(label->remaining(), 90);

    auto passed = counting(page);
    passed->setStartFromNow(true);
    passed->setParentAsDelegate(true);
    passed->reloadData(textDictionary({{"left", std::to_string(host.now - 5).c_str()}}).get());
    seconds(3);
    EXPECT_EQ(passed->string(), " ");
    EXPECT_EQ(page->finished, 0);
}

TEST_F(TimerLabelTest, MillisecondsCountInWholeSeconds) {
    auto label = counting(page);
    label->setMsec(true);
    label->reloadData(textDictionary({{"left", "5500"}}).get());
    EXPECT_EQ(label->interval(), 5u);
}

// The device's time zone for a while, so that local time differs from UTC also on a
// machine that keeps UTC. The zones are written out, so no zone database is needed.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* was = std::getenv("TZ")) previous_ = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    std::optional<std::string> previous_;
};

TEST_F(TimerLabelTest, ADateIsPrintedInLocalTime) {
    auto label = counting(page, "when");
    label->setForDate(true);
    struct Case {
        const char* zone;  // POSIX: the offset is west of UTC
        const char* epoch;
    };
    for (const Case c : {Case{"XST-8", "01月01日 08:00"},
                         {"XST+5", "12月31日 19:00"},
                         {"XST-5:30", "01月01日 05:30"}}) {
        const TimeZone zone(c.zone);
        label->setDateFormatter("");
        label->reloadData(textDictionary({{"when", "0"}}).get());
        EXPECT_EQ(label->string(), c.epoch) << c.zone;
        label->setDateFormatter("%Y");
        label->reloadData(textDictionary({{"when", "1700000000"}}).get());
        EXPECT_EQ(label->string(), "2023") << c.zone;
    }
}

TEST_F(TimerLabelTest, TheManagerRoomHearsItsCountdownsWhileItsMatchRuns) {
    auto room = Room::create();
    scene->addChild(room);
    auto label = counting(room);
    label->setMyParent("ManagerRoomInfoPanel");
    label->setSendFinishTypeToParent("2");
    label->reloadData(textDictionary({{"left", "1"}}).get());
    seconds(2);
    EXPECT_EQ(room->types, std::vector<int>{2});

    room->matchFinished = 1;
    label->reloadData(textDictionary({{"left", "1"}}).get());
    seconds(2);
    EXPECT_EQ(room->types, std::vector<int>{2});
}

}  // namespace
