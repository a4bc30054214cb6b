#include "ui/page/RequestsInFlight.h"

#include "network/ConnectorProxy.h"

namespace ui {

RequestsInFlight::Outcome RequestsInFlight::send(Request request) {
    std::deque<Entry>& queue = queues_[request.id];
    if (!queue.empty() && request.whenBusy == WhenBusy::Refuse) {
        refuse(request);
        return Outcome::Refused;
    }
    if (request.control) request.control->setEnabled(false);
    if (!queue.empty()) {
        // It goes later: what the screen changes in its fields meanwhile must not go with it.
        if (request.fields) request.fields = request.fields->shallowCopy();
        queue.push_back({std::move(request), false});
        return Outcome::Waiting;
    }
    if (!dispatch(request)) {
        refuse(request);
        return Outcome::Refused;
    }
    queue.push_back({std::move(request), true});
    return Outcome::Sent;
}

std::optional<Request> RequestsInFlight::settle(int id, int result) {
    const auto found = queues_.find(id);
    if (found == queues_.end() || found->second.empty() || !found->second.front().sent)
        return std::nullopt;
    Request settled = std::move(found->second.front().request);
    found->second.pop_front();
    if (settled.control) settled.control->setEnabled(true);
    // The undo may send again; what it sends takes its turn like any other request.
    if (result != 0 && settled.undo) settled.undo();
    sendNext(id);
    return settled;
}

// The first request waiting goes; one that cannot go is refused, and the next one tried.
void RequestsInFlight::sendNext(int id) {
    std::deque<Entry>& queue = queues_[id];
    while (!queue.empty() && !queue.front().sent) {
        if (dispatch(queue.front().request)) {
            queue.front().sent = true;
            return;
        }
        Request refused = std::move(queue.front().request);
        queue.pop_front();
        refuse(refused);
    }
}

bool RequestsInFlight::dispatch(const Request& request) {
    return ConnectorProxy::Instance()->SendCommand(listener_, request.id, request.fields,
                                                   request.id) >= 0;
}

void RequestsInFlight::refuse(Request& request) {
    if (request.control) request.control->setEnabled(true);
    if (request.undo) request.undo();
}

bool RequestsInFlight::busy(int id) const {
    return count(id) > 0;
}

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

void sendFor(ProtocolCallback* listener, Request request) {
    if (auto* owner = dynamic_cast<RequestOwner*>(listener))
        owner->requestsInFlight().send(std::move(request));
    else if (listener)
        ConnectorProxy::Instance()->SendCommand(listener, request.id, request.fields, request.id);
}

}  // namespace ui
