// The random player from the hub: seeded taps, drags, typing and back keys on whatever
// shows, while the practice server now and then answers with a failure, defaults, extreme
// values, nothing, or drops the connection, and says what a server says at its own hours. Nothing
// may crash, leak or hang. A failure names its seed and its number of actions; the long run replays
// it exactly (TIPOFF_RANDOM_TRACE=1 prints each action). Each run ends with its coverage line: the
// windows it reached.
//
//     TIPOFF_RANDOM_SEED=N TIPOFF_RANDOM_ACTIONS=M cmake --build --preset asan --target
//     random_player_long
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "Faults.h"
#include "RandomPlayer.h"
#include "SteadyJourney.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "network/Traffic.h"
#include "protocol/ids/classic_boss.h"
#include "support/SceneSearch.h"
#include "support/WindowName.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define TIPOFF_SANITIZED 1
#endif
#endif

namespace journeys {
namespace {

constexpr double kFaultShare = 0.1;
constexpr double kBetweenActions = 0.2;  // game seconds after each action
constexpr auto kHang = std::chrono::seconds(20);
constexpr std::size_t kStoryLength = 12;
constexpr long kProgressEvery = 5000;
constexpr int kServerEventEvery = 1500;  // actions, on average

// What the server says unasked at its own hours: the elite match opens, and it ends.
struct ServerEvent {
    uint16_t id;
    const char* fields;
};
constexpr ServerEvent kServerEvents[] = {{msg::ClassicActivityNotify, R"({"state": 0})"},
                                         {msg::ClassicActivityNotify, R"({"state": 1})"}};

// Read by the sanitizers' last words, which can only call a plain function.
std::atomic<uint64_t> runningSeed{0};
std::atomic<long> actionsDone{0};

void printReplay() {
    std::fprintf(stderr,
                 "random player: seed %llu, failed during action %ld; replay with "
                 "TIPOFF_RANDOM_SEED=%llu TIPOFF_RANDOM_ACTIONS=%ld cmake --build --preset asan "
                 "--target random_player_long\n",
                 static_cast<unsigned long long>(runningSeed.load()), actionsDone.load() + 1,
                 static_cast<unsigned long long>(runningSeed.load()), actionsDone.load() + 1);
}

long fromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

class RandomPlayerJourney : public SteadyJourney {
  protected:
    void TearDown() override {
        stopWatchdog();
        SteadyJourney::TearDown();
    }

    void play(uint64_t seed, long actions) {
        runningSeed = seed;
        actionsDone = 0;
        std::printf("random player: seed %llu, %ld actions\n",
                    static_cast<unsigned long long>(seed), actions);
        std::fflush(stdout);
#ifdef TIPOFF_SANITIZED
        __sanitizer_set_death_callback(printReplay);
#endif
        SCOPED_TRACE(
            engine::format("random player seed %llu", static_cast<unsigned long long>(seed)));
        engine::seedRandom(seed);
        startWatchdog();  // the way to the hub can hang as well
        startAtTheHub();
        if (HasFatalFailure()) {
            ADD_FAILURE() << story("the way to the hub failed");
            return;
        }
        server->setResponder(practice::faultyResponder({.seed = seed, .share = kFaultShare}));
        RandomPlayer player(seed);
        std::mt19937_64 events(seed);
        const bool trace = std::getenv("TIPOFF_RANDOM_TRACE") != nullptr;
        for (long i = 0; i < actions; ++i) {
            if (std::uniform_int_distribution<int>(1, kServerEventEvery)(events) == 1) {
                const ServerEvent& event = kServerEvents[std::uniform_int_distribution<std::size_t>(
                    0, std::size(kServerEvents) - 1)(events)];
                remember(engine::format("the server pushes %u %s", event.id, event.fields));
                server->push(event.id, event.fields);
            }
            auto* scene = engine::Director::instance().runningScene();
            ASSERT_TRUE(scene) << story("the game has no scene");
            const RandomAction action = player.next(*scene);
            remember(action.describe());
            if (trace)
                std::printf("%ld [%s] %s\n", i + 1, topWindow().c_str(), action.describe().c_str());
            if (trace) std::fflush(stdout);
            if ((i + 1) % kProgressEvery == 0 && i + 1 < actions) progress(i + 1);
            perform(action);
            actionsDone = i + 1;
            noteWindows();
        }
        shot("random_player_seed_" + std::to_string(seed));
        EXPECT_TRUE(send("tree").starts_with("{\"ok\":true")) << story("the driver has no answer");
        progress(actions);
    }

    // The windows shown so far, by their layout's name (a tab window by its tab's page),
    // over the hub and on the court.
    void noteWindows() {
        support::findFirst(
            engine::Director::instance().runningScene(),
            [&](engine::Node* node) {
                if (auto* window = dynamic_cast<ui::Panel*>(node);
                    window && !support::windowName(*window).empty())
                    reached_.insert(support::windowName(*window));
                return false;
            },
            support::Hidden::skipped);
    }
    // The window on top, by its layout's name; "hub" when none is open.
    static std::string topWindow() {
        engine::Node* root = ui::ScreenHost::current().rootLayer();
        if (!root) return "none";
        for (auto node = root->children().rbegin(); node != root->children().rend(); ++node)
            if (auto* window = dynamic_cast<ui::Panel*>(node->get());
                window && window->isVisible() && !support::windowName(*window).empty())
                return support::windowName(*window);
        return "hub";
    }
    std::string coverage() const {
        std::string line =
            "random player: reached " + std::to_string(reached_.size()) + " windows:";
        for (const auto& name : reached_) line += " " + name;
        return line;
    }
    std::set<std::string> reached_;

  private:
    // A run stopped before its end still tells how far it came and where.
    void progress(long done) {
        std::printf("random player: %ld actions, %d waits that did not settle\n%s\n", done,
                    unsettled(), coverage().c_str());
        std::fflush(stdout);
    }

    void perform(const RandomAction& action) {
        using Kind = RandomAction::Kind;
        switch (action.kind) {
            case Kind::Tap:
                send(engine::format("tap %.1f %.1f", action.at.x, action.at.y));
                break;
            case Kind::Drag:
                send(engine::format("drag %.1f %.1f %.1f %.1f", action.at.x, action.at.y,
                                    action.to.x, action.to.y));
                break;
            case Kind::Type:
                send(engine::format("tap %.1f %.1f", action.at.x, action.at.y));
                quiet();
                send("type " + action.text);  // refused when no entry opened: nothing to type
                break;
            case Kind::Back:
                back();
                break;
            case Kind::Wait:
                frames(action.seconds);
                return;
        }
        frames(kBetweenActions);
    }

    void remember(std::string line) {
        std::lock_guard guard(storyLock_);
        story_.push_back(std::move(line));
        if (story_.size() > kStoryLength) story_.pop_front();
    }

    std::string story(const std::string& what) {
        std::string out = what + "\nseed " + std::to_string(runningSeed.load()) + ", action " +
                          std::to_string(actionsDone.load() + 1) + "; the last actions:\n";
        {
            std::lock_guard guard(storyLock_);
            for (const auto& line : story_) out += "  " + line + "\n";
        }
        out += "the last log lines:\n";
        for (const auto& line : recentLog()) out += "  " + line + "\n";
        return out;
    }

    // A frame that never ends, a wait for quiet that never settles, or a game that stops
    // taking commands, shows as frames that stop counting.
    void startWatchdog() {
        watchdog_ = std::thread([this] {
            auto seen = frameCount();
            auto since = std::chrono::steady_clock::now();
            while (!stopping_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                if (frameCount() != seen) {
                    seen = frameCount();
                    since = std::chrono::steady_clock::now();
                } else if (std::chrono::steady_clock::now() - since > hang_) {
                    const auto what = engine::format("a hang: no frame for %lld seconds",
                                                     static_cast<long long>(hang_.count()));
                    std::fprintf(stderr, "%s", story(what).c_str());
                    printReplay();
                    std::abort();
                }
            }
        });
    }
    void stopWatchdog() {
        stopping_ = true;
        if (watchdog_.joinable()) watchdog_.join();
    }

  protected:
    std::chrono::seconds hang_ = kHang;

  private:
    std::mutex storyLock_;
    std::deque<std::string> story_;
    std::thread watchdog_;
    std::atomic<bool> stopping_{false};
};

class RandomPlayerSeeds : public RandomPlayerJourney,
                          public ::testing::WithParamInterface<uint64_t> {};

// A short run per seed, as CI affords it.
TEST_P(RandomPlayerSeeds, PlaysFromTheHubWithoutACrashALeakOrAHang) {
    play(GetParam(), fromEnvironment("TIPOFF_RANDOM_ACTIONS", 300));
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomPlayerSeeds, ::testing::Values(1, 2, 3, 4));

// What an earlier client in the same process left counted, made before the journey's own
// start, which must count from nothing.
struct EarlierTraffic {
    EarlierTraffic() {
        Traffic::framesSent += 40;
        Traffic::framesReceived += 38;
        Traffic::socketsClosed += 2;
    }
};
class RandomPlayerAfterAnEarlierRun : EarlierTraffic, public RandomPlayerJourney {};

TEST_F(RandomPlayerAfterAnEarlierRun, StartsFromCountsOfItsOwn) {
    play(5, 20);
}

// The watchdog runs from the start: a wait for quiet that cannot settle before the hub
// (one frame more sent than the server will ever see) ends the run, naming its seed.
TEST_F(RandomPlayerJourney, AWaitThatNeverSettlesOnTheWayInFailsTheRunWithItsSeed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    hang_ = std::chrono::seconds(3);
    EXPECT_DEATH(
        {
            ++Traffic::framesSent;
            play(7, 1);
        },
        "a hang: no frame for 3 seconds(.|\n)*seed 7");
}

// The long run, outside the usual tests: the target random_player_long runs it.
TEST_F(RandomPlayerJourney, DISABLED_LongRun) {
    play(static_cast<uint64_t>(fromEnvironment("TIPOFF_RANDOM_SEED", 1)),
         fromEnvironment("TIPOFF_RANDOM_ACTIONS", 100000));
}

}  // namespace
}  // namespace journeys
