/*
 * Queues a screen's requests by message id, so that at most one entry of each queue is marked
 * sent. A request goes out at once when its queue is empty and LateAnswers awaits nothing for the
 * id; otherwise it is kept as unsent. Settling takes the front entry off, runs its callbacks and
 * lets the next one go. A sent entry stands at the front, which is why settling and the lookup of
 * the control in flight test that one alone.
 */
#include "ui/page/RequestsInFlight.h"

#include "network/ConnectorProxy.h"
#include "ui/page/ControlLocks.h"
#include "ui/page/LateAnswers.h"

namespace ui {

namespace {

void releaseRequestsOf(ProtocolCallback* listener) {
    if (auto* owner = dynamic_cast<RequestOwner*>(listener)) owner->requestsInFlight().release();
}

}  // namespace

RequestsInFlight::RequestsInFlight(ProtocolCallback& listener) : listener_(&listener) {
    // The initialiser of a static runs once, so the first object made sets the hook and later ones
    // skip it.
    static const bool hooked = [] {
        ConnectorProxy::Instance()->SetEraseHook(&releaseRequestsOf);
        return true;
    }();
    (void)hooked;
}

RequestsInFlight::~RequestsInFlight() {
    release();
}

RequestsInFlight::Outcome RequestsInFlight::send(Request request) {
    std::deque<Entry>& queue = queues_[request.id];
    if (!queue.empty() && request.whenBusy == WhenBusy::Refuse) {
        refuse(request, false);
        return Outcome::Refused;
    }
    lockControl(request.control.get());
    if (!queue.empty() || LateAnswers::awaited(request.id) > 0) {
        // It goes later: what the screen changes in its fields meanwhile must not go with it.
        if (request.fields) request.fields = request.fields->shallowCopy();
        const int id = request.id;
        queue.push_back({std::move(request), false});
        // Only a request alone in its queue registers with LateAnswers; one further back gets its
        // turn through sendNext once those before it are gone.
        if (queue.size() == 1) LateAnswers::wait(id, *this);
        return Outcome::Waiting;
    }
    if (!dispatch(request)) {
        refuse(request, true);
        return Outcome::Refused;
    }
    queue.push_back({std::move(request), true});
    return Outcome::Sent;
}

std::optional<Request> RequestsInFlight::settle(int id, int result) {
    const auto found = queues_.find(id);
    if (found == queues_.end() || found->second.empty() || !found->second.front().sent)
        return std::nullopt;
    // Taken off the queue before its callbacks run, since they may call send for the same id. With
    // A in flight and B waiting, an undo that sends C (WhenBusy::Wait) finds B still queued and
    // puts C behind it, and sendNext then tries B.
    Request settled = std::move(found->second.front().request);
    found->second.pop_front();
    if (result == 0 && settled.outside) settled.outside();
    unlockControl(settled.control.get());
    // The undo may send again; what it sends takes its turn like any other request.
    if (result != 0 && settled.undo) settled.undo();
    sendNext(id);
    return settled;
}

// The first request waiting goes; one that cannot go is refused, and the next one tried.
void RequestsInFlight::sendNext(int id) {
    const auto found = queues_.find(id);
    if (found == queues_.end()) return;
    std::deque<Entry>& queue = found->second;
    while (!queue.empty() && !queue.front().sent) {
        if (LateAnswers::awaited(id) > 0) return LateAnswers::wait(id, *this);
        if (dispatch(queue.front().request)) {
            queue.front().sent = true;
            return;
        }
        Request refused = std::move(queue.front().request);
        // Popped before the refusal, whose undo may add to this very queue; the loop then tests
        // the new front.
        queue.pop_front();
        refuse(refused, true);
    }
}

void RequestsInFlight::release() {
    LateAnswers::forget(*this);
    // Moved to a local first, so a second call, such as the destructor's after the erase hook,
    // finds nothing left to hand over.
    std::map<int, std::deque<Entry>> queues = std::move(queues_);
    queues_.clear();
    for (auto& [id, queue] : queues)
        for (Entry& entry : queue) {
            // Must precede the move below, which empties the request's control reference.
            unlockControl(entry.request.control.get());
            if (entry.sent) LateAnswers::adopt(listener_, std::move(entry.request));
        }
}

bool RequestsInFlight::dispatch(const Request& request) {
    return ConnectorProxy::Instance()->SendCommand(listener_, request.id, request.fields,
                                                   request.id) >= 0;
}

// A request refused before it locked its control leaves alone a control that another
// request of the screen holds.
void RequestsInFlight::refuse(Request& request, bool locked) {
    if (locked)
        unlockControl(request.control.get());
    else if (request.control && !isControlLocked(request.control.get()))
        request.control->setEnabled(true);
    if (request.undo) request.undo();
}

bool RequestsInFlight::busy(int id) const {
    return count(id) > 0;
}

// Settling leaves an emptied queue in the map, so an id that is found may still count 0.
std::size_t RequestsInFlight::count(int id) const {
    const auto found = queues_.find(id);
    return found == queues_.end() ? 0 : found->second.size();
}

engine::Control* RequestsInFlight::controlInFlight(int id) const {
    const auto found = queues_.find(id);
    if (found == queues_.end() || found->second.empty() || !found->second.front().sent)
        return nullptr;
    return found->second.front().request.control.get();
}

const engine::Dictionary* RequestsInFlight::lastFields(int id) const {
    const auto found = queues_.find(id);
    if (found == queues_.end() || found->second.empty()) return nullptr;
    return found->second.back().request.fields.get();
}

void sendFor(ProtocolCallback* listener, Request request) {
    if (auto* owner = dynamic_cast<RequestOwner*>(listener))
        owner->requestsInFlight().send(std::move(request));
    else if (listener)
        ConnectorProxy::Instance()->SendCommand(listener, request.id, request.fields, request.id);
}

}  // namespace ui
