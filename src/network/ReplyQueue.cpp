/*
 * Holds the lock for a few moves per call; the wake-up mark stays set until takeSignals collects
 * it, so several pushes may wake the dispatcher once.
 */
#include "network/ReplyQueue.h"

#include <mutex>

SpinLock s_cmd_lock;

void ReplyQueue::push(DCOMMANDER reply, bool loginReply) {
    std::lock_guard guard(s_cmd_lock);
    // Shares the list with pushReconnect, so this 0 keeps its place among the requests made before
    // and after it.
    if (loginReply) reconnects_.push_back(0);
    replies_.push_back(std::move(reply));
    woken_ = true;
}

void ReplyQueue::pushReconnect(int value) {
    std::lock_guard guard(s_cmd_lock);
    reconnects_.push_back(value);
}

ReplyQueue::Signals ReplyQueue::takeSignals() {
    Signals signals;
    std::lock_guard guard(s_cmd_lock);
    signals.reconnects.swap(reconnects_);
    signals.woken = std::exchange(woken_, false);
    return signals;
}

std::optional<DCOMMANDER> ReplyQueue::pop() {
    std::lock_guard guard(s_cmd_lock);
    if (replies_.empty()) return std::nullopt;
    DCOMMANDER reply = std::move(replies_.front());
    replies_.pop_front();
    return reply;
}

bool ReplyQueue::empty() {
    std::lock_guard guard(s_cmd_lock);
    return replies_.empty();
}

void ReplyQueue::clear() {
    // Declared outside the locked block, so the dictionaries are released after the unlock and the
    // network thread does not spin meanwhile.
    std::deque<DCOMMANDER> dropped;
    {
        std::lock_guard guard(s_cmd_lock);
        dropped.swap(replies_);
    }
}
