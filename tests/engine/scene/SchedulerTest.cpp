/*
 * Checks on which frames scheduled calls arrive, by stepping the director by hand and comparing
 * lists of frame numbers. A ticker notes its own frame counter at each call, and run() raises that
 * counter before each step, so the first step is frame 1. Intervals and delays are in seconds and
 * a step is a sixtieth of one, so 0.1 comes to six frames. The later tests cover pausing, leaving
 * the scene, targets that are not nodes, and the per-frame update.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SceneFixture.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace {

using engine::Node;
using Schedules = testing_scene::SceneFixture;

// Records on which frame each call came.
struct Ticker : Node {
    void tick(float) { calls.push_back(frame); }
    void other(float) {}
    std::vector<int> calls;
    int frame = 0;
};

// A null parent leaves the ticker off the scene, for tests of a schedule that has to wait.
engine::Ref<Ticker> tickerOn(Node* parent) {
    auto ticker = engine::make<Ticker>();
    if (parent) parent->addChild(ticker);
    return ticker;
}

// The counter carries on from one run to the next and also rises while the ticker is off the
// scene, so gaps in the recorded calls show the waiting.
void run(Ticker& ticker, int count) {
    for (int i = 0; i < count; ++i) {
        ++ticker.frame;
        engine::Director::instance().stepFrame();
    }
}

TEST_F(Schedules, IntervalRepeatAndDelayCallAtTheirFrames) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> frames;
    } cases[] = {
        {0, 2, 0, {1, 2, 3}},     // every frame, three calls
        {0, 2, 0.1f, {6, 7, 8}},  // the replay's step: waits, then three frames
        {0.05f, 1, 0, {1, 4}},    // first at once, then every 3 frames
        {0, 0, 0.5f, {30}},       // once after a delay
        {0.1f, engine::kRepeatForever, 0.1f, {6, 12, 18, 24, 30}},
    };
    for (const auto& c : cases) {
        auto ticker = tickerOn(scene);
        // The repeat count excludes the first call, so 2 means three calls. Without a delay the
        // first call comes on the next frame; with one, the delay takes the place of that
        // immediate call, as in 0.1 giving 6, 7, 8.
        ticker->schedule(&Ticker::tick, c.interval, c.repeat, c.delay);
        run(*ticker, 30);
        EXPECT_EQ(ticker->calls, c.frames) << "interval " << c.interval << " delay " << c.delay;
        ticker->removeFromParent();
    }
}

TEST_F(Schedules, SchedulingAScheduledSelectorFromItsOwnCallReplacesIt) {
    struct Stepper : Ticker {
        void step(float) {
            calls.push_back(frame);
            // The new schedule's two repeats are never reached, because its first call replaces it
            // again. Each call is thus six frames after the last: 1, 7, 13, 19. Had a replaced
            // schedule lived on, 8 and 9 would show up too.
            schedule(&Stepper::step, 0, 2, 0.1f);  // as the replay does between attacks
        }
    };
    auto stepper = engine::make<Stepper>();
    scene->addChild(stepper);
    stepper->schedule(&Stepper::step, 0, 0, 0);
    run(*stepper, 20);
    EXPECT_EQ(stepper->calls, (std::vector<int>{1, 7, 13, 19}));
    EXPECT_TRUE(stepper->isScheduled(&Stepper::step));
    EXPECT_FALSE(stepper->isScheduled(&Ticker::other));
}

TEST_F(Schedules, WaitUntilTheNodeIsOnTheSceneAndEndWhenItLeaves) {
    auto ticker = tickerOn(nullptr);
    ticker->schedule(&Ticker::tick);
    run(*ticker, 3);
    EXPECT_TRUE(ticker->calls.empty());
    scene->addChild(ticker);
    run(*ticker, 2);
    EXPECT_EQ(ticker->calls, (std::vector<int>{4, 5}));

    ticker->removeFromParent(false);  // kept for later: waits again
    run(*ticker, 2);
    scene->addChild(ticker);
    run(*ticker, 1);
    // Frames 6 and 7 passed off the scene and left no calls, nor were they made up for on return.
    EXPECT_EQ(ticker->calls, (std::vector<int>{4, 5, 8}));

    // Without the false argument, removal also cleans up, so adding the node again does not bring
    // the schedule back.
    ticker->removeFromParent();
    scene->addChild(ticker);
    run(*ticker, 2);
    EXPECT_EQ(ticker->calls, (std::vector<int>{4, 5, 8})) << "clean-up ended the schedule";
}

TEST_F(Schedules, APausedTargetWaitsAndResumesAnyObjectCanBeATarget) {
    auto owner = engine::Dictionary::create();  // not a node: runs at once
    int calls = 0;
    auto& scheduler = director().scheduler();
    scheduler.schedule(
        owner, engine::ScheduleKey::named("dispatch"), [&](float) { ++calls; }, 0,
        engine::kRepeatForever, 0, false);
    frames(2);
    scheduler.pauseTarget(owner);
    frames(3);
    scheduler.resumeTarget(owner);
    frames(1);
    // Two calls before the pause, none during its three frames and one after it.
    EXPECT_EQ(calls, 3);
    owner = nullptr;  // a target that is gone is dropped, not called
    frames(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(Schedules, UpdateRunsEveryFrameWithTheFrameTime) {
    struct Updating : Node {
        void update(float dt) override { total += dt; }
        float total = 0;
    };
    auto node = engine::make<Updating>();
    scene->addChild(node);
    node->scheduleUpdate();
    frames(60);
    // Sixty steps of a sixtieth add up to 1; the tolerance takes in float rounding.
    EXPECT_NEAR(node->total, 1.0f, 1e-4);
    node->unscheduleUpdate();
    frames(5);
    EXPECT_NEAR(node->total, 1.0f, 1e-4);
}

}  // namespace
