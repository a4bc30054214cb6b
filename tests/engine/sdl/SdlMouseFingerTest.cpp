// The mouse as the desktop's finger, from the window's events to the touch dispatcher.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/sdl/SdlMouseFinger.h"

namespace {

using engine::Touch;
using engine::Vec2;

// Takes every touch and writes down what became of it.
struct Finger : engine::TouchHandler {
    // True claims the touch; without the claim the later moves and the lift would not reach this
    // handler.
    bool touchBegan(Touch& touch) override {
        note("began", touch);
        return true;
    }
    void touchMoved(Touch& touch) override { note("moved", touch); }
    void touchEnded(Touch& touch) override { note("ended", touch); }
    void touchCancelled(Touch&) override { seen.push_back("cancelled"); }
    // The casts drop fractions, but the tests use whole coordinates, so nothing is lost.
    void note(const std::string& what, const Touch& touch) {
        seen.push_back(what + " " + std::to_string(static_cast<int>(touch.location.x)) + "," +
                       std::to_string(static_cast<int>(touch.location.y)));
    }
    std::vector<std::string> seen;
};

// The event is zeroed first, so the fields not set here are 0 rather than garbage.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.button = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL keeps the window event's id in a Uint8 field, hence the cast.
SDL_Event window(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    return event;
}

class MouseFinger : public testing::Test {
  protected:
    void SetUp() override { touches().addHandler(&finger, 0, true); }
    void TearDown() override {
        // The dispatcher belongs to the shared director and outlives the fixture, while finger is
        // a member of it: left registered, its pointer would dangle in the next test.
        touches().removeHandler(&finger);
        touches().removeAll();
    }
    static engine::TouchDispatcher& touches() {
        return engine::Director::instance().touchDispatcher();
    }
    void send(const SDL_Event& event) { mouse.handle(event); }

    Finger finger;
    // Window points upside down and doubled, so that the conversion shows.
    engine::SdlMouseFinger mouse{[](int x, int y) { return Vec2{x * 2.f, 1000.f - y * 2}; }};
};

// With the fixture's conversion, window point (10, 20) becomes (20, 1000 - 40), so "20,960", and
// (15, 25) becomes "30,950". The right button and the motion before the press leave no entry.
TEST_F(MouseFinger, TheLeftButtonPressesDragsAndLiftsAFinger) {
    send(button(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    send(motion(11, 20));
    send(button(SDL_MOUSEBUTTONDOWN, 10, 20));
    EXPECT_TRUE(mouse.isDown());
    send(motion(15, 20));
    // Entering and being exposed are not losses of the mouse, so the press must outlast both.
    send(window(SDL_WINDOWEVENT_ENTER));
    send(window(SDL_WINDOWEVENT_EXPOSED));
    // Letting go of another button must not lift the finger the left one holds down.
    send(button(SDL_MOUSEBUTTONUP, 15, 25, SDL_BUTTON_RIGHT));
    send(button(SDL_MOUSEBUTTONUP, 15, 25));
    EXPECT_EQ(finger.seen,
              (std::vector<std::string>{"began 20,960", "moved 30,960", "ended 30,950"}));
    EXPECT_FALSE(mouse.isDown());
}

// All rounds share one mouse and one dispatcher, so each must end with no press held, or the next
// would start in the wrong state.
TEST_F(MouseFinger, AWindowThatLosesTheMouseOrTheFocusMidPressCancelsTheTouch) {
    for (auto lost : {SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                      SDL_WINDOWEVENT_HIDDEN}) {
        finger.seen.clear();
        send(button(SDL_MOUSEBUTTONDOWN, 10, 20));
        send(motion(15, 20));
        send(window(lost));
        EXPECT_FALSE(mouse.isDown()) << lost;
        // The dispatcher must have dropped the touch too; the mouse's own flag alone would not
        // show that.
        EXPECT_FALSE(touches().hasTouches()) << lost;
        // The finger is already up, so neither this motion nor the late release may add an entry.
        send(motion(20, 20));
        send(button(SDL_MOUSEBUTTONUP, 20, 20));  // released elsewhere, later
        EXPECT_EQ(finger.seen,
                  (std::vector<std::string>{"began 20,960", "moved 30,960", "cancelled"}))
            << lost;
        // The three entries are the press, the move and the cancel; a second cancel would make
        // four.
        send(window(lost));  // with no press held it changes nothing
        EXPECT_EQ(finger.seen.size(), 3u) << lost;
    }
}

}  // namespace
