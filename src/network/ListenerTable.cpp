#include "network/ListenerTable.h"

#include "network/NetLog.h"
#include "protocol/ids/login.h"

void ListenerTable::add(const CallbackSender& entry, int id) {
    Listeners& listeners = table_[id];
    auto [found, added] = listeners.try_emplace(entry.listener);
    Queue& queue = found->second;
    if (added) queue.serial = nextSerial_++;
    const bool answered = answering_.id == id && answering_.listener == entry.listener &&
                          queue.entries.size() == 1 && !queue.entries.front().persistent;
    if (queue.entries.empty() || (answered && !entry.persistent)) {
        queue.entries.push_back(entry);
    } else if (entry.persistent && !queue.entries.front().persistent) {
        // A push registration over a pending request must not be lost: the entry stays.
        queue.entries.front().persistent = true;
        queue.entries.front().tag = entry.tag;
    }
}

void ListenerTable::erase(ProtocolCallback* listener) {
    for (auto& [id, listeners] : table_) listeners.erase(listener);
}

bool ListenerTable::handOver(int id, ProtocolCallback* from, ProtocolCallback* to) {
    const auto byId = table_.find(id);
    if (byId == table_.end() || !to) return false;
    const auto queue = byId->second.find(from);
    if (queue == byId->second.end()) return false;
    auto& entries = queue->second.entries;
    const bool answering = answering_.id == id && answering_.listener == from;
    const std::size_t first = answering ? 1 : 0;
    if (entries.size() <= first) return false;
    const CallbackSender awaited = entries[first];
    if (!awaited.persistent) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(first));
    add({to, awaited.tag, false}, id);
    return true;
}

std::vector<CallbackSender> ListenerTable::takeOneShots(int except) {
    std::vector<CallbackSender> taken;
    for (auto& [id, listeners] : table_) {
        if (id == except) continue;
        for (auto& [listener, queue] : listeners)
            while (!queue.entries.empty() && !queue.entries.front().persistent) {
                taken.push_back(queue.entries.front());
                queue.entries.pop_front();
            }
    }
    return taken;
}

const CallbackSender* ListenerTable::find(int id, ProtocolCallback* listener) const {
    const auto byId = table_.find(id);
    if (byId == table_.end()) return nullptr;
    const auto queue = byId->second.find(listener);
    if (queue == byId->second.end() || queue->second.entries.empty()) return nullptr;
    return &queue->second.entries.front();
}

// The walk goes by address: after each listener it looks for the next greater one in the
// map as the callbacks left it, so an erased listener is never called again and one added
// behind the current one is reached.
void ListenerTable::dispatch(int id, engine::Dictionary* dictionary, int result) {
    const auto byId = table_.find(id);
    if (byId == table_.end()) {
        // The login reply is expected to find no listener before the login screen exists.
        if (id != msg::PlayerLogin)
            NET_ERROR("DispatchCommand", "can't found msg_id:0x%X response", id);
        return;
    }
    Listeners& listeners = byId->second;  // maps are never removed, so this stays valid
    if (listeners.empty()) {
        NET_ERROR("DispatchCommand", "cant find sender for msg_id:0x%x.", id);
        return;
    }
    for (auto at = listeners.begin(); at != listeners.end();) {
        ProtocolCallback* listener = at->first;
        if (at->second.entries.empty()) {
            NET_ERROR("DispatchCommand", "msg_id:0x%X has not object.", id);
            listeners.erase(at);
        } else {
            callListener(id, listeners, listener, dictionary, result);
        }
        at = listeners.upper_bound(listener);
    }
}

void ListenerTable::callListener(int id, Listeners& listeners, ProtocolCallback* listener,
                                 engine::Dictionary* dictionary, int result) {
    const auto start = listeners.find(listener);
    const uint64_t serial = start->second.serial;
    const std::size_t count = start->second.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto queue = listeners.find(listener);
        if (queue == listeners.end() || queue->second.serial != serial) return;
        if (queue->second.entries.empty()) return;
        const Answering outer = answering_;
        answering_ = {queue->second.entries.front().persistent ? -1 : id, listener};
        deliverReply(*listener, queue->second.entries.front().tag, dictionary, result);
        answering_ = outer;
        // The listener may have been erased, and even destroyed, during its call.
        queue = listeners.find(listener);
        if (queue == listeners.end() || queue->second.serial != serial) return;
        auto& entries = queue->second.entries;
        const CallbackSender done = entries.front();
        entries.pop_front();
        if (done.persistent) entries.push_back(done);
    }
}
