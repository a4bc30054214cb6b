// Hands each finger to targeted touch handlers in priority order.
//
// Handlers at kAboveWindows or lower go first, by priority (the tutorial's mask and what it
// marks). Then the window drawn on top (a node marked Node::setTouchWindow) hands its
// touches out before the windows under it, and the handlers in no window come last; within
// one window (or none) the lower priority number goes first; at equal priority the
// handler whose node is drawn over the other goes first, and among handlers that are no
// nodes the one added later. So a dialog's buttons come before whatever the window beneath
// it holds, at any priority it gave them. A handler claims a touch by answering true to
// touchBegan and then receives its moves and its end (or its cancellation); a swallowing
// handler that claims a touch hides it from the handlers after it. A handler that does not
// accept touches at the moment (a node hidden through an ancestor, off the scene, or
// disabled) is passed over.
//
// Every change applies at once, also from inside a handler during dispatch; a handler
// added during a touch's dispatch first sees the next touch. A touch the system takes away
// (a call, a system gesture, the window losing the mouse) ends as a cancellation for every
// claimer, and so does a claimer's own touch when it leaves the scene or stops taking
// touches in the middle of it: no handler waits for a lift that will never reach it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

// One finger, in world points (origin bottom left).
struct Touch {
    int id = 0;
    Vec2 location, previous, start;
};

class TouchHandler {
  public:
    virtual ~TouchHandler() = default;
    virtual bool touchBegan(Touch& touch) = 0;
    virtual void touchMoved(Touch&) {}
    virtual void touchEnded(Touch&) {}
    virtual void touchCancelled(Touch&) {}
    virtual bool acceptsTouches() const { return true; }
};

class TouchDispatcher {
  public:
    static constexpr int kAboveWindows = -10;

    // Registers, or when already registered leaves the handler as it is.
    void addHandler(TouchHandler* handler, int priority, bool swallows);
    // Puts the handler at the priority with the swallowing flag at once: a registered
    // handler changes place, any other is registered.
    void forceHandler(TouchHandler* handler, int priority, bool swallows);
    void setPriority(TouchHandler* handler, int priority);
    // Also ends the handler's claims without telling it (it may be going away).
    void removeHandler(TouchHandler* handler);
    // Tells the handler that each touch it holds is cancelled, and ends its claims; a touch
    // being ended at this moment counts while its end has not reached the handler yet.
    void cancelHandler(TouchHandler* handler);
    void removeAll();
    bool contains(const TouchHandler* handler) const;
    std::optional<int> priorityOf(const TouchHandler* handler) const;

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    // Tells every claimer that its touch is cancelled, and forgets the touches.
    void cancelAll();
    bool hasTouches() const { return !touches_.empty(); }

  private:
    struct Entry {
        TouchHandler* handler;
        int priority;
        bool swallows;
        uint64_t arrival;
    };
    struct Active {
        Touch touch;
        std::vector<TouchHandler*> claimers;
    };
    // A touch whose claimers are being told of its end; those not told yet wait.
    struct Ending {
        Touch touch;
        std::vector<TouchHandler*> waiting;
    };
    Entry* find(const TouchHandler* handler);
    std::vector<Entry> orderForTouch() const;
    const Entry* find(const TouchHandler* handler) const;
    void sort();
    void finish(int id, Vec2 location, bool cancelled);

    std::vector<Entry> entries_;
    std::map<int, Active> touches_;
    std::vector<Ending*> endings_;
    uint64_t arrivals_ = 0;
};

}  // namespace engine
