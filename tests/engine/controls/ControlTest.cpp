/*
 * Puts buttons, and in one test a table, on a running scene, sends touches through the real
 * dispatcher and checks which handlers ran and how the button looks. A press goes from the
 * fixture's down, move and up calls to the dispatcher, then to the control, and from there to the
 * handlers registered for the events it fires. The tests share a counting Listener, and local
 * types record event order or catch touches that controls let through. Handlers may change the
 * target list while it is being fired, so the exact counts matter as much as the fact of a call.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "engine/controls/ControlButton.h"
#include "engine/controls/TableView.h"

namespace {

using namespace engine;

// Counts the calls of its handlers; `rebind` moves a control over to `second`, as a cell
// of a list hands its buttons on to the page on first use.
class Listener : public Object {
  public:
    static Ref<Listener> create() { return Ref<Listener>::adopt(new Listener()); }
    void first(Control* sender) {
        // The count goes up before the early return, so without `rebind` this is a plain counter.
        ++firsts;
        if (!rebind) return;
        // This handler has to be gone before the nested send below. If it were still registered,
        // that send would call it again, and each call would send once more without end.
        sender->removeTarget(ControlHandler(this, &Listener::first), ControlEvent::touchUpInside);
        sender->removeTarget(ControlHandler(this, &Listener::third), ControlEvent::touchUpInside);
        sender->addTarget(ControlHandler(this, &Listener::second), ControlEvent::touchUpInside);
        // A second firing, nested in the first, which is still walking the targets. It reaches
        // `second`, the one handler left for this event.
        sender->sendActionsForControlEvents(ControlEvent::touchUpInside);
    }
    // Takes the event as well as the sender, while `first` and `third` take the sender alone, so
    // both handler forms are exercised.
    void second(Control*, ControlEvent event) {
        ++seconds;
        lastEvent = event;
    }
    void third(Control*) { ++thirds; }

    int firsts = 0, seconds = 0, thirds = 0;
    bool rebind = false;
    ControlEvent lastEvent = ControlEvent::none;

  private:
    // Private, so a Listener is made through create() and held by a Ref from the start.
    Listener() = default;
};

// Takes every touch that reaches it, without swallowing.
struct Catcher : TouchHandler {
    // The comma operator counts first and then yields true, which claims the touch.
    bool touchBegan(Touch&) override { return ++began, true; }
    int began = 0;
};

class ControlTest : public testing_controls::ControlsFixture {
  protected:
    // The position is the point the tests tap. A button is 160 by 52, so a finger 180 points above
    // that point is well outside it.
    Ref<ControlButton> addButton(Vec2 at, int priority = 0) {
        auto button = ControlButton::create("挑战", "", 22);
        button->setPreferredSize({160, 52});
        button->setPosition(at);
        button->setTouchPriority(priority);
        scene->addChild(button);
        return button;
    }
    // Held by the fixture, so the raw pointer given to the handlers stays good for the whole test
    // body.
    Ref<Listener> listener = Listener::create();
};

TEST_F(ControlTest, HandlersCanBeRemovedAddedAndFiredAgainFromInsideAHandler) {
    auto button = addButton({480, 320});
    button->addTarget(ControlHandler(listener.get(), &Listener::first),
                      ControlEvent::touchUpInside);
    button->addTarget(ControlHandler(listener.get(), &Listener::third),
                      ControlEvent::touchUpInside);
    // The tap calls `first`, which drops itself and `third`, adds `second` and fires again. The
    // nested firing calls `second` once. The outer one then skips the removed `third` and does not
    // pick up the newly added `second`.
    listener->rebind = true;
    tap({480, 320});
    EXPECT_EQ(listener->firsts, 1);
    EXPECT_EQ(listener->seconds, 1);  // once, from the second firing only
    EXPECT_EQ(listener->thirds, 0);   // removed before its turn came
    EXPECT_EQ(listener->lastEvent, ControlEvent::touchUpInside);
    tap({480, 320});
    EXPECT_EQ(listener->firsts, 1);
    EXPECT_EQ(listener->seconds, 2);
    EXPECT_EQ(button->targetCount(ControlEvent::touchUpInside), 1u);
}

TEST_F(ControlTest, EventsFromCodeFireOnADisabledControlTouchesPassItBy) {
    auto button = addButton({480, 320});
    // One handler under two events, so a full tap adds 2 to `seconds`.
    button->addTarget(ControlHandler(listener.get(), &Listener::second),
                      ControlEvent::touchDown | ControlEvent::touchUpInside);
    button->setEnabled(false);
    tap({480, 320});
    EXPECT_EQ(listener->seconds, 0);
    button->sendActionsForControlEvents(ControlEvent::touchUpInside);
    EXPECT_EQ(listener->seconds, 1);

    button->setEnabled(true);
    auto holder = Node::create();
    scene->addChild(holder);
    // The local Ref keeps the button alive while it has no parent.
    button->removeFromParent();
    holder->addChild(button);
    // The button itself stays visible and enabled; hiding its parent is enough to make the tap
    // pass it by.
    holder->setVisible(false);
    tap({480, 320});
    EXPECT_EQ(listener->seconds, 1);
    holder->setVisible(true);
    tap({480, 320});
    EXPECT_EQ(listener->seconds, 3);  // down, then up inside
}

TEST_F(ControlTest, ATouchEndsInsideOrOutside) {
    auto button = addButton({480, 320});
    std::vector<ControlEvent> events;
    struct Recorder : Object {
        std::vector<ControlEvent>* events;
        void heard(Control*, ControlEvent event) { events->push_back(event); }
    };
    auto recorder = make<Recorder>();
    recorder->events = &events;
    // touchUpInside is in the mask although it should not fire: the exact comparison at the end
    // would show it if it did.
    button->addTarget(ControlHandler(recorder.get(), &Recorder::heard),
                      ControlEvent::touchDown | ControlEvent::touchUpInside |
                          ControlEvent::touchUpOutside | ControlEvent::touchDragExit);
    down({480, 320});
    EXPECT_TRUE(button->isHighlighted());
    move({480, 500});
    EXPECT_FALSE(button->isHighlighted());
    up({480, 500});
    EXPECT_EQ(events, (std::vector{ControlEvent::touchDown, ControlEvent::touchDragExit,
                                   ControlEvent::touchUpOutside}));
}

TEST_F(ControlTest, ButtonsSwallowTheirTouchesTablesDoNot) {
    Catcher catcher;
    // Priority 5 comes after the button's 0, since lower numbers go first. The catcher therefore
    // sees a touch only if nothing before it swallowed it.
    touches().addHandler(&catcher, 5, false);
    auto button = addButton({200, 320});
    struct NoRows : TableViewDataSource {
        Ref<TableViewCell> tableCellAtIndex(TableView*, std::size_t) override { return nullptr; }
        std::size_t numberOfCellsInTableView(TableView*) override { return 0; }
    } source;
    auto table = TableView::create(&source, {300, 300});
    // The table covers x 600 to 900 and y 100 to 400, clear of the button, so each tap below meets
    // just one of the two.
    table->setPosition({600, 100});
    scene->addChild(table);
    tap({200, 320});
    EXPECT_EQ(catcher.began, 0);
    tap({700, 200});
    EXPECT_EQ(catcher.began, 1);
    // The dispatcher was given the address of a local, which has to be taken out before the test
    // returns.
    touches().removeHandler(&catcher);
}

TEST_F(ControlTest, AButtonShowsTheLookOfItsState) {
    auto button = addButton({480, 320});
    button->setTitleForState("比赛中", ControlState::disabled);
    button->setTitleColorForState({0x93, 0xA4, 0xBF}, ControlState::disabled);
    EXPECT_EQ(button->titleLabel()->string(), "挑战");
    EXPECT_EQ(button->titleLabel()->color(), (Color3B{}));
    button->setEnabled(false);
    EXPECT_EQ(button->titleLabel()->string(), "比赛中");
    EXPECT_EQ(button->titleLabel()->color(), (Color3B{0x93, 0xA4, 0xBF}));
    EXPECT_EQ(button->titleForState(ControlState::highlighted), "挑战");  // falls back to normal
    // The preferred size holds although the disabled title is a character longer.
    EXPECT_EQ(button->contentSize(), (Size{160, 52}));

    button->setEnabled(true);
    down({480, 320});
    EXPECT_FLOAT_EQ(button->scale(), 1.1f);
    up({480, 320});
    EXPECT_FLOAT_EQ(button->scale(), 1.f);
    button->setZoomOnTouchDown(false);
    down({480, 320});
    EXPECT_FLOAT_EQ(button->scale(), 1.f);
    up({480, 320});
}

// Both buttons lie on the same spot. The one at -3 gets the touch and swallows it, so the one at 0
// hears nothing, even though it was added to the scene later.
TEST_F(ControlTest, ATouchPriorityDecidesWhoGoesFirst) {
    auto high = addButton({480, 320}, -3);
    auto low = addButton({480, 320}, 0);  // later, but a higher number
    low->addTarget(ControlHandler(listener.get(), &Listener::third), ControlEvent::touchUpInside);
    high->addTarget(ControlHandler(listener.get(), &Listener::first), ControlEvent::touchUpInside);
    tap({480, 320});
    EXPECT_EQ(listener->firsts, 1);
    EXPECT_EQ(listener->thirds, 0);
}

}  // namespace
