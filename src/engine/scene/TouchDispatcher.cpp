#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::addHandler(TouchHandler* handler, int priority, bool swallows) {
    if (!handler || find(handler)) return;
    entries_.push_back({handler, priority, swallows, ++arrivals_});
    sort();
}

void TouchDispatcher::forceHandler(TouchHandler* handler, int priority, bool swallows) {
    if (!handler) return;
    if (Entry* entry = find(handler)) {
        entry->priority = priority;
        entry->swallows = swallows;
        sort();
        return;
    }
    addHandler(handler, priority, swallows);
}

void TouchDispatcher::setPriority(TouchHandler* handler, int priority) {
    if (Entry* entry = find(handler)) {
        entry->priority = priority;
        sort();
    }
}

void TouchDispatcher::removeHandler(TouchHandler* handler) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.handler == handler; });
    for (auto& [id, active] : touches_) std::erase(active.claimers, handler);
}

void TouchDispatcher::removeAll() {
    entries_.clear();
    touches_.clear();
}

bool TouchDispatcher::contains(const TouchHandler* handler) const {
    return find(handler) != nullptr;
}

std::optional<int> TouchDispatcher::priorityOf(const TouchHandler* handler) const {
    const Entry* entry = find(handler);
    return entry ? std::optional<int>(entry->priority) : std::nullopt;
}

// Walks a copy, so handlers may come and go; one removed meanwhile is not called.
void TouchDispatcher::touchBegan(int id, Vec2 location) {
    if (touches_.count(id)) finish(id, location, true);
    Touch touch{id, location, location, location};
    touches_[id].touch = touch;
    const std::vector<Entry> order = entries_;
    for (const Entry& entry : order) {
        if (!contains(entry.handler) || !entry.handler->acceptsTouches()) continue;
        if (!entry.handler->touchBegan(touch)) continue;
        auto found = touches_.find(id);
        if (found == touches_.end()) return;  // cancelled from inside the handler
        found->second.claimers.push_back(entry.handler);
        if (entry.swallows) break;
    }
    auto found = touches_.find(id);
    if (found != touches_.end() && found->second.claimers.empty()) touches_.erase(found);
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    auto found = touches_.find(id);
    if (found == touches_.end()) return;
    Touch& touch = found->second.touch;
    touch.previous = touch.location;
    touch.location = location;
    const auto claimers = found->second.claimers;
    Touch copy = touch;
    for (TouchHandler* handler : claimers)
        if (touches_.count(id) && std::ranges::count(touches_[id].claimers, handler))
            handler->touchMoved(copy);
}

void TouchDispatcher::touchEnded(int id, Vec2 location) {
    finish(id, location, false);
}

void TouchDispatcher::cancelAll() {
    std::vector<int> ids;
    for (const auto& [id, active] : touches_) ids.push_back(id);
    for (int id : ids)
        if (touches_.count(id)) finish(id, touches_[id].touch.location, true);
}

void TouchDispatcher::finish(int id, Vec2 location, bool cancelled) {
    auto found = touches_.find(id);
    if (found == touches_.end()) return;
    Active active = std::move(found->second);
    touches_.erase(found);
    active.touch.previous = active.touch.location;
    active.touch.location = location;
    for (TouchHandler* handler : active.claimers) {
        if (!contains(handler)) continue;
        if (cancelled)
            handler->touchCancelled(active.touch);
        else
            handler->touchEnded(active.touch);
    }
}

TouchDispatcher::Entry* TouchDispatcher::find(const TouchHandler* handler) {
    auto it = std::ranges::find(entries_, handler, &Entry::handler);
    return it == entries_.end() ? nullptr : &*it;
}

const TouchDispatcher::Entry* TouchDispatcher::find(const TouchHandler* handler) const {
    auto it = std::ranges::find(entries_, handler, &Entry::handler);
    return it == entries_.end() ? nullptr : &*it;
}

void TouchDispatcher::sort() {
    std::ranges::sort(entries_, [](const Entry& a, const Entry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.arrival > b.arrival;
    });
}

}  // namespace engine
