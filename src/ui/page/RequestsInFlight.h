// The requests a screen has sent and not yet seen settled. Each request owns what the screen
// changed ahead of its answer (its undo) and the control it locked, so its answer, a refusal
// or a drop (result -1) settles exactly that request, whatever the screen shows by then.
//
// The connector proxy keeps one pending entry per listener and message id: a second request
// of an id sent while the first waits would leave one answer without a listener. So a
// screen's second request of an id either waits until the first is settled and goes then,
// or is refused at once with its undo run and its control usable again, as the screen asks.
//
// What an answer changes outside the screen (the hub's figures, a parent's list, a cache)
// is the request's `outside`: it runs on the answer whether or not the screen is still
// there. A screen that goes hands its requests out to the framework (release, LateAnswers.h),
// which takes their answers in its place; a request of an id whose answer is still on its
// way to a screen that went waits for it, so that a screen takes only the answers of its
// own requests. The control a request locks stays off until its answer, whatever reloads
// meanwhile (ControlLocks.h).
//
// A page settles its requests itself as their replies come (PanelPage::takeReply); a window
// that keeps requests of its own settles them in its Callback:
//
//     requests_.send({msg::FormExchangePlayer, fields, nullptr, undoOfTheDrop,
//                     ui::WhenBusy::Refuse});
//     ...
//     int Screen::Callback(int tag, Dictionary* reply, int result) {
//         const auto settled = requests_.settle(tag, result);  // undone when refused
//         ...
//     }
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "network/ProtocolCallback.h"

namespace ui {

// What becomes of a request whose id already has one in flight.
enum class WhenBusy {
    Wait,    // it goes once the one before it is settled
    Refuse,  // it is settled at once as refused
};

struct Request {
    Request(int requestId, engine::Ref<engine::Dictionary> requestFields = nullptr,
            engine::Ref<engine::Control> waiting = nullptr, std::function<void()> undoing = {},
            WhenBusy busy = WhenBusy::Wait, std::function<void()> outsideEffect = {})
        : id(requestId),
          fields(std::move(requestFields)),
          control(std::move(waiting)),
          undo(std::move(undoing)),
          whenBusy(busy),
          outside(std::move(outsideEffect)) {}

    int id = 0;
    engine::Ref<engine::Dictionary> fields;
    // Disabled from the send until the request is settled; may be null.
    engine::Ref<engine::Control> control;
    // Puts back what the screen changed for this request; run on a refusal or a drop.
    std::function<void()> undo;
    WhenBusy whenBusy = WhenBusy::Wait;
    // What a successful answer changes outside the screen: run on it whether or not the
    // screen is still there, before the screen's own handling. It must hold nothing of the
    // screen (a weak reference at most); may be empty.
    std::function<void()> outside;
    // What the screen does with a successful answer, given as the request goes so that it
    // knows what was asked (whom, which row); the page runs it in place of its Callback,
    // inside its steps for the reply. A refusal or a drop goes to the Callback as any other.
    // It goes with the screen; may be empty.
    std::function<void(engine::Dictionary* reply)> answer;
};

class RequestsInFlight {
  public:
    enum class Outcome { Sent, Waiting, Refused };

    // The listener that every request names; its reply tag is the request's id. Whenever the
    // connector proxy forgets a listener that keeps its requests (RequestOwner), they are
    // released first, from whichever destructor asks.
    explicit RequestsInFlight(ProtocolCallback& listener);
    RequestsInFlight(const RequestsInFlight&) = delete;
    RequestsInFlight& operator=(const RequestsInFlight&) = delete;
    // Releases what release() did not.
    ~RequestsInFlight();

    // Sends the request, or queues it behind the one of its id in flight, or refuses it. A
    // request that cannot be sent at all (no request of that id exists) is refused too.
    Outcome send(Request request);
    // Settles the request in flight of the id with the result code of its answer: a success
    // runs its outside effect, its control is enabled again, a refusal or a drop runs its
    // undo, and the next one waiting goes. The settled request, or nothing when none of that
    // id was in flight (a push, or the answer of a screen that went while this one waits).
    std::optional<Request> settle(int id, int result);
    // The listener is going: each request whose answer is on its way passes to the
    // framework with its outside effect (its control, undo and answer go with the screen); those
    // not yet sent are dropped. The connector proxy's EraseCommand of the listener runs it.
    void release();
    // The first request of the id waiting goes, unless one of the id is still in flight
    // here or its answer is on its way to a screen that went.
    void sendNext(int id);

    // A request of the id is in flight (and maybe more wait behind it).
    bool busy(int id) const;
    // How many requests of the id are in flight or waiting.
    std::size_t count(int id) const;
    // The control of the request of the id in flight, or null.
    engine::Control* controlInFlight(int id) const;
    // The fields of the last request of the id made, in flight or waiting, or null: what
    // the screen will show once its answers are in, for a step taken from what it shows.
    const engine::Dictionary* lastFields(int id) const;

  private:
    struct Entry {
        Request request;
        bool sent = false;
    };
    bool dispatch(const Request& request);
    static void refuse(Request& request, bool locked);

    ProtocolCallback* listener_;
    // Per id, the request in flight first, then those waiting in the order they were made.
    std::map<int, std::deque<Entry>> queues_;
};

// A listener that keeps its requests in flight: pages, and the windows that take replies
// themselves. A request made on such a listener's behalf goes through them.
class RequestOwner {
  public:
    virtual RequestsInFlight& requestsInFlight() = 0;

  protected:
    ~RequestOwner() = default;
};

// Sends the request for the listener: through its requests in flight when it keeps them,
// else straight to the connector proxy. Nothing without a listener.
void sendFor(ProtocolCallback* listener, Request request);

}  // namespace ui
