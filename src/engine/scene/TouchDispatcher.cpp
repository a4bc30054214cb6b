/*
 * Follows each finger from its first contact to its end. touchBegan ranks the handlers, offers
 * them the touch and records those that claim it; touchMoved and finish then speak to the claimers
 * alone. Handlers may register, leave or cancel from inside a call, so these loops work on a copy
 * or a queue and check a handler again before calling it. Handlers are held as plain pointers, not
 * owned, and have to be removed before they are destroyed.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace engine {

void TouchDispatcher::addHandler(TouchHandler* handler, int priority, bool swallows) {
    if (!handler || find(handler)) return;
    // The arrival number grows with each registration and breaks ties later on; changing a
    // handler's priority keeps its number.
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
    // Claims are cleared along with the registration, both in live touches and in those being
    // ended, so that no later move or end goes to a pointer that may be dangling.
    for (auto& [id, active] : touches_) std::erase(active.claimers, handler);
    for (Ending* ending : endings_) std::erase(ending->waiting, handler);
}

// The claims end before the handler hears of them, so that what it does meanwhile (close
// its window, start another touch) finds them gone.
void TouchDispatcher::cancelHandler(TouchHandler* handler) {
    std::vector<Touch> held;
    for (auto& [id, active] : touches_)
        if (std::erase(active.claimers, handler)) held.push_back(active.touch);
    // A touch being ended has already left touches_, so claimers not yet told of it are found only
    // here.
    for (Ending* ending : endings_)
        if (std::erase(ending->waiting, handler)) held.push_back(ending->touch);
    for (Touch& touch : held) handler->touchCancelled(touch);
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

namespace {

// A node's place in the order its tree draws in, and the window it lies in (null for none).
struct Place {
    // Counts from 1 for placed nodes; 0 stays for handlers without a place, which therefore sort
    // last.
    uint64_t drawn = 0;
    const Node* window = nullptr;
};
using Places = std::unordered_map<const Node*, Place>;

// The children under the node (negative z order) first, then the node, then those over it.
void placeInDrawingOrder(const Node& node, const Node* window, uint64_t& drawn, Places& places) {
    // A window inside another takes over for its own subtree.
    if (node.isTouchWindow()) window = &node;
    const auto& children = node.children();
    for (const auto& child : children)
        if (child->zOrder() < 0) placeInDrawingOrder(*child, window, drawn, places);
    // Numbered between the two groups of children: with one child at z -1 and one at z 2, neither
    // having children, the first gets 1, the node 2 and the second 3.
    places.emplace(&node, Place{++drawn, window});
    for (const auto& child : children)
        if (child->zOrder() >= 0) placeInDrawingOrder(*child, window, drawn, places);
}

}  // namespace

std::vector<TouchDispatcher::Entry> TouchDispatcher::orderForTouch() const {
    Places places;
    uint64_t drawn = 0;
    // One walk from the root places a whole tree, so a node already placed starts no second walk.
    // The count runs on from tree to tree, which keeps the numbers distinct.
    for (const Entry& entry : entries_)
        if (const auto* node = dynamic_cast<const Node*>(entry.handler);
            node && !places.contains(node)) {
            const Node* root = node;
            while (root->parent()) root = root->parent();
            placeInDrawingOrder(*root, nullptr, drawn, places);
        }
    // A handler in no window comes after the windows; one that is no node of a tree has no
    // place and comes after those that have.
    struct Ranked {
        Entry entry;
        uint64_t drawn = 0, window = 0;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        Ranked each{entry};
        if (const auto found = places.find(dynamic_cast<const Node*>(entry.handler));
            found != places.end()) {
            each.drawn = found->second.drawn;
            // A window ranks by its own place in the drawing order; 0 stands for no window.
            if (const Node* window = found->second.window) each.window = places.at(window).drawn;
        }
        ranked.push_back(each);
    }
    // Handlers above the windows skip the window test. Among the others the window decides before
    // priority: priority 5 in a window drawn 40th comes before priority -5 in one drawn 12th.
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        const bool aAbove = a.entry.priority <= kAboveWindows;
        const bool bAbove = b.entry.priority <= kAboveWindows;
        if (aAbove != bAbove) return aAbove;
        if (!aAbove && a.window != b.window) return a.window > b.window;
        if (a.entry.priority != b.entry.priority) return a.entry.priority < b.entry.priority;
        if (a.drawn != b.drawn) return a.drawn > b.drawn;
        return a.entry.arrival > b.entry.arrival;
    });
    std::vector<Entry> order;
    order.reserve(ranked.size());
    for (const Ranked& each : ranked) order.push_back(each.entry);
    return order;
}

// Walks a copy, so handlers may come and go; one removed meanwhile is not called.
void TouchDispatcher::touchBegan(int id, Vec2 location) {
    // An id that begins again without having ended closes its old touch as a cancellation first,
    // so the earlier claimers are not left holding it.
    if (touches_.count(id)) finish(id, location, true);
    Touch touch{id, location, location, location};
    // Filed before any handler is asked, so that a cancellation from inside a handler shows as a
    // missing entry in the lookup after the call.
    touches_[id].touch = touch;
    const std::vector<Entry> order = orderForTouch();
    for (const Entry& entry : order) {
        // The registration is checked first, because a handler removed by an earlier one may no
        // longer exist and must not be asked anything.
        if (!contains(entry.handler) || !entry.handler->acceptsTouches()) continue;
        if (!entry.handler->touchBegan(touch)) continue;
        auto found = touches_.find(id);
        if (found == touches_.end()) return;  // cancelled from inside the handler
        found->second.claimers.push_back(entry.handler);
        if (entry.swallows) break;
    }
    auto found = touches_.find(id);
    // A touch that nobody claimed is forgotten, so its later moves and end are ignored and
    // hasTouches does not count it.
    if (found != touches_.end() && found->second.claimers.empty()) touches_.erase(found);
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    auto found = touches_.find(id);
    if (found == touches_.end()) return;
    Touch& touch = found->second.touch;
    touch.previous = touch.location;
    touch.location = location;
    // Claimers and touch are copied because a handler may end the touch during the loop, which
    // destroys the stored entry.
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
    // The ids are gathered first because finish erases from the map and its handlers may change it
    // further; each id is then checked again.
    std::vector<int> ids;
    for (const auto& [id, active] : touches_) ids.push_back(id);
    for (int id : ids)
        if (touches_.count(id)) finish(id, touches_[id].touch.location, true);
}

// A claimer that an earlier one takes off the scene meanwhile hears a cancellation (see
// cancelHandler), or nothing when it is gone for good.
void TouchDispatcher::finish(int id, Vec2 location, bool cancelled) {
    auto found = touches_.find(id);
    if (found == touches_.end()) return;
    // The claimers are moved out and the entry erased before anyone is called, so a handler may
    // begin a new touch with the same id, and a nested finish for the old one finds nothing.
    Ending ending{found->second.touch, std::move(found->second.claimers)};
    touches_.erase(found);
    ending.touch.previous = ending.touch.location;
    ending.touch.location = location;
    // Makes the waiting claimers reachable for removeHandler and cancelHandler. The pointer is to
    // a local, so it has to leave the list before this method returns.
    endings_.push_back(&ending);
    while (!ending.waiting.empty()) {
        TouchHandler* handler = ending.waiting.front();
        // Taken off the queue before its call, so a handler that cancels itself from inside is not
        // told of this touch twice.
        ending.waiting.erase(ending.waiting.begin());
        // removeAll empties the registrations but not this queue, so the check is needed here.
        if (!contains(handler)) continue;
        if (cancelled)
            handler->touchCancelled(ending.touch);
        else
            handler->touchEnded(ending.touch);
    }
    std::erase(endings_, &ending);
}

// The pointer leads into entries_ and holds only until that vector is changed or sorted.
TouchDispatcher::Entry* TouchDispatcher::find(const TouchHandler* handler) {
    auto it = std::ranges::find(entries_, handler, &Entry::handler);
    return it == entries_.end() ? nullptr : &*it;
}

const TouchDispatcher::Entry* TouchDispatcher::find(const TouchHandler* handler) const {
    auto it = std::ranges::find(entries_, handler, &Entry::handler);
    return it == entries_.end() ? nullptr : &*it;
}

// Arrival numbers differ, so the order is definite even though the sort is not stable. Windows and
// drawing order are left to orderForTouch, which works them out for each new touch from the tree
// as it then stands.
void TouchDispatcher::sort() {
    std::ranges::sort(entries_, [](const Entry& a, const Entry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.arrival > b.arrival;
    });
}

}  // namespace engine
