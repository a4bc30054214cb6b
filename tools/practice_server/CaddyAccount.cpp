#include "CaddyAccount.h"

#include <algorithm>

namespace practice::caddy {

namespace {

// An event is its turn, its kind and the manager it concerns.
constexpr const char* kEvents = "caddy events";
constexpr int64_t kTurnSpan = 100000000000, kKindSpan = 1000000000;

void remove(std::vector<int64_t>& ids, int64_t id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

}  // namespace

void record(Exchange& e, Event event, int64_t managerId) {
    const auto turn = static_cast<int64_t>(e.state.marks(e.session.token, kEvents).size()) + 1;
    e.state.addMark(e.session.token, kEvents,
                    turn * kTurnSpan + static_cast<int64_t>(event) * kKindSpan + managerId);
}

Standing standingOf(const Exchange& e) {
    Standing s;
    for (const int64_t mark : e.state.marks(e.session.token, kEvents)) {
        const int64_t id = mark % kKindSpan;
        switch (static_cast<Event>(mark % kTurnSpan / kKindSpan)) {
            case Event::captured:
                if (!holds(s, id)) s.caddies.push_back(id);
                break;
            case Event::released:
                remove(s.caddies, id);
                break;
            case Event::enslaved:
                s.master = id;
                s.pleasedMaster = false;
                break;
            case Event::freed:
                s.master = 0;
                break;
            case Event::scolded:
                s.scolded.push_back(id);
                break;
            case Event::pleased:
                s.pleasedMaster = true;
                break;
            case Event::huntsBought:
                ++s.huntsBought;
                break;
        }
    }
    return s;
}

int caddyState(const Standing& standing) {
    if (standing.master != 0) return 3;
    return standing.caddies.empty() ? 1 : 2;
}

bool holds(const Standing& standing, int64_t managerId) {
    return std::find(standing.caddies.begin(), standing.caddies.end(), managerId) !=
           standing.caddies.end();
}

}  // namespace practice::caddy
