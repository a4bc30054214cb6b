#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SceneFixture.h"
#include "engine/scene/Layer.h"

namespace {

using namespace engine;
using Touches = testing_scene::SceneFixture;

// A layer that claims touches on its box and writes what it got into a shared log.
struct Pad : Layer {
    Pad(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {
        init();
        setContentSize({100, 100});
    }
    bool touchBegan(Touch& touch) override {
        log->push_back(name + " began");
        if (onBegan) onBegan();
        return containsWorldPoint(touch.location);
    }
    void touchEnded(Touch&) override {
        log->push_back(name + " ended");
        if (onEnded) onEnded();
    }
    void touchCancelled(Touch&) override { log->push_back(name + " cancelled"); }
    bool acceptsTouches() const override { return enabled && Layer::acceptsTouches(); }
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> onBegan, onEnded;
    bool enabled = true;
};

class TouchOrder : public Touches {
  protected:
    Ref<Pad> pad(const std::string& name, int priority, bool swallows = true) {
        auto p = make<Pad>(name, &log);
        p->setTouchPriority(priority);
        p->setSwallowsTouches(swallows);
        p->setTouchEnabled(true);
        scene->addChild(p);
        return p;
    }
    void tap(Vec2 at = {50, 50}) {
        director().touchDispatcher().touchBegan(0, at);
        director().touchDispatcher().touchEnded(0, at);
    }
    std::vector<std::string> log;
};

TEST_F(TouchOrder, LowerPriorityFirstAndAtEqualPriorityTheOneDrawnOver) {
    auto late = pad("late", 0, false), early = pad("early", 0, false);  // early added last
    auto first = pad("first", -5, false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "early began", "late began",
                                             "first ended", "early ended", "late ended"}));
}

// A list beneath a window that reloads its rows after the window came: the window's
// button still takes the touch, as it is drawn over them.
TEST_F(TouchOrder, ARowAddedBeneathAWindowAfterItComesStillGoesAfterTheWindow) {
    auto list = Node::create(), window = Node::create();
    scene->addChild(list, 0);
    scene->addChild(window, 1);
    auto button = pad("button", 0);
    button->removeFromParent();
    window->addChild(button);
    auto row = pad("row", 0);
    row->removeFromParent();
    list->addChild(row);  // the reloaded row, added last
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "button ended"}));

    log.clear();
    scene->reorderChild(window.get(), -1);  // the window now drawn under the list
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"row began", "row ended"}));
}

// A window's dialog over it: the dialog's button comes before a lock the window below put
// at a lower priority over its list, but the tutorial's mask, at kAboveWindows or lower,
// comes before every window.
TEST_F(TouchOrder, AWindowOnTopComesFirstWhateverTheWindowBelowGaveItsControls) {
    auto below = Node::create(), dialog = Node::create();
    below->setTouchWindow(true);
    dialog->setTouchWindow(true);
    scene->addChild(below);
    scene->addChild(dialog);
    const auto into = [&](Node* window, const std::string& name, int priority) {
        auto p = pad(name, priority);
        p->removeFromParent();
        window->addChild(p);
        return p;
    };
    auto lock = into(below.get(), "lock", -1);
    auto button = into(dialog.get(), "button", 0);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "button ended"}));

    log.clear();
    auto mask = into(below.get(), "mask", TouchDispatcher::kAboveWindows);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"mask began", "mask ended"}));
}

TEST_F(TouchOrder, ASwallowingClaimerHidesTheTouchFromTheRest) {
    auto below = pad("below", 0);
    auto top = pad("top", -1);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "top ended"}));
    log.clear();
    tap({500, 500});  // outside: nobody claims, everyone is asked
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "below began"}));
}

TEST_F(TouchOrder, HiddenAncestorsAndDisabledHandlersTakeNone) {
    auto group = Node::create();
    scene->addChild(group);
    auto inner = make<Pad>("inner", &log);
    inner->setTouchEnabled(true);
    group->addChild(inner);
    auto off = pad("off", 0);
    off->enabled = false;
    group->setVisible(false);
    tap();
    EXPECT_TRUE(log.empty());
    group->setVisible(true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"inner began", "inner ended"}));
}

TEST_F(TouchOrder, APriorityForcedDuringDispatchHoldsForTheNextTouchAtOnce) {
    auto blocker = pad("blocker", -10);
    auto control = pad("control", 0);
    blocker->onBegan = [&] {
        director().touchDispatcher().forceHandler(control, -11, true);
        blocker->onBegan = nullptr;
    };
    tap();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"blocker began", "blocker ended", "control began",
                                             "control ended"}));
    EXPECT_EQ(director().touchDispatcher().priorityOf(control), -11);
}

TEST_F(TouchOrder, ATouchCanBeCancelledAndAHandlerMayRemoveItself) {
    auto p = pad("pad", 0);
    director().touchDispatcher().touchBegan(0, {50, 50});
    director().touchDispatcher().cancelAll();
    director().touchDispatcher().touchEnded(0, {50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"pad began", "pad cancelled"}));

    log.clear();
    p->onBegan = [&] { p->removeFromParent(); };
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"pad began"})) << "removed, so it hears no end";
}

// A press whose handler goes away or stops taking touches is over for it: a lift that
// never reaches it would leave it pressed.
TEST_F(TouchOrder, AClaimerThatLeavesOrStopsTakingTouchesMidPressHearsItCancelled) {
    auto& touches = director().touchDispatcher();
    const std::vector<std::string> pressedThenCancelled{"pad began", "pad cancelled"};
    const std::vector<std::pair<const char*, std::function<void(Pad&)>>> ways{
        {"leaves the scene", [](Pad& p) { p.removeFromParent(); }},
        {"stops taking touches", [](Pad& p) { p.setTouchEnabled(false); }},
    };
    for (const auto& [way, stop] : ways) {
        log.clear();
        auto p = pad("pad", 0);
        touches.touchBegan(0, {50, 50});
        stop(*p);
        EXPECT_EQ(log, pressedThenCancelled) << way;
        touches.touchMoved(0, {60, 50});
        touches.touchEnded(0, {60, 50});
        EXPECT_EQ(log, pressedThenCancelled) << way << ": nothing more reaches it";
        p->removeFromParent();
    }
}

TEST_F(TouchOrder, AClaimerTakenOffWhileATouchEndsHearsACancelNotAnEnd) {
    auto below = pad("below", 0, false);
    auto first = pad("first", -1, false);
    first->onEnded = [&] { below->removeFromParent(); };  // a tap that closes a window
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "below began", "first ended",
                                             "below cancelled"}));
}

}  // namespace
