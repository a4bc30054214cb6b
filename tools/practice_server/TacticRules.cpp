// The line-up's tactic points and quarter mascots, kept in the account as the player spends
// and equips.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "Account.h"
#include "FormationRules.h"
#include "engine/core/Array.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/mascot.h"

namespace practice {

namespace {

// The most points a single tactic can hold.
constexpr int64_t kMaxTacticPoint = 100;

// The account's points; the first point list reply starts them.
LineupPart& points(Exchange& exchange) {
    LineupPart& kept = settingsOf(exchange).lineup;
    // A reply without "tacticPoint" does not start the points, so a request that arrives before
    // the first list finds pointsShown false. Once started, the kept values stand and the reply's
    // are no longer read.
    if (!kept.pointsShown && exchange.reply->has("tacticPoint")) {
        kept.pointsShown = true;
        kept.freePoints = exchange.reply->int64Value("tacticPoint");
        if (const Array* given = exchange.reply->array("tacticPointList"))
            for (std::size_t i = 0; i < given->count(); ++i)
                kept.tacticPoints.push_back(numberAt(*given, i));
    }
    return kept;
}

Ref<Array> pointList(const LineupPart& kept) {
    auto list = Array::create();
    for (const int64_t point : kept.tacticPoints) list->addText(std::to_string(point));
    return list;
}

void showPoints(Exchange& exchange) {
    const LineupPart& kept = points(exchange);
    if (!kept.pointsShown) return;
    exchange.reply->setInt("tacticPoint", kept.freePoints);
    exchange.reply->set("tacticPointList", pointList(kept));
}

void addPoints(Exchange& exchange) {
    LineupPart& kept = points(exchange);
    const Array* infos = exchange.request.array("addInfos");
    // There is nothing to add to before the points have been started, and a request without
    // "addInfos" gets the same refusal.
    if (!kept.pointsShown || !infos) return void(exchange.result = 1);
    for (const Dictionary& info : engine::dictionariesOf(infos)) {
        const int64_t type = info.int64Value("type");
        // Types count from 1, so type 1 is element 0. An entry out of range is passed over and the
        // others still apply.
        if (type < 1 || static_cast<std::size_t>(type) > kept.tacticPoints.size()) continue;
        int64_t& now = kept.tacticPoints[static_cast<std::size_t>(type - 1)];
        // Grants what fits instead of refusing: with 5 free points and a tactic at 98, a request
        // for 10 adds 2, leaving 100 and 3 free. A negative request adds 0. Later entries draw on
        // the points that remain.
        const int64_t added = std::clamp<int64_t>(info.int64Value("point"), 0,
                                                  std::min(kept.freePoints, kMaxTacticPoint - now));
        now += added;
        kept.freePoints -= added;
    }
}

void resetPoints(Exchange& exchange) {
    LineupPart& kept = points(exchange);
    if (!kept.pointsShown) return;
    // Each tactic is set to 0 and its old value goes back to the free points: 3 free with tactics
    // at 10 and 20 becomes 33, so the total is unchanged.
    for (int64_t& point : kept.tacticPoints) kept.freePoints += std::exchange(point, 0);
    exchange.reply->setInt("tacticPoint", kept.freePoints);
}

void mascotAction(Exchange& exchange) {
    const int64_t id = exchange.request.int64Value("mascotId"),
                  section = exchange.request.int64Value("section");
    std::map<int64_t, int64_t>& kept = settingsOf(exchange).lineup.mascotSections;
    // Type 2 takes the mascot out of its quarter, kept as section 0; other types put it into the
    // requested one.
    if (exchange.request.intValue("type") == 2) {
        kept[id] = 0;
    } else {
        // A quarter holds one mascot, so another one there refuses the request before anything
        // changes. Asking again for the mascot's own quarter passes. Each mascot has one entry, so
        // a move frees its former quarter.
        for (const auto& [other, at] : kept)
            if (at == section && other != id) return void(exchange.result = kQuarterHasMascot);
        kept[id] = section;
    }
    exchange.reply->setText("mascotId", exchange.request.text("mascotId"));
    exchange.reply->setText("section", exchange.request.text("section"));
    exchange.reply->setText("type", exchange.request.text("type"));
}

}  // namespace

// The first list starts the account's quarters of the mascots; later lists show them.
void showMascotSections(Exchange& exchange, Array* mascots) {
    LineupPart& kept = settingsOf(exchange).lineup;
    // Read before the flag is set, since it decides for the whole list whether sections are taken
    // from the reply or written over it.
    const bool first = !kept.mascotsShown;
    kept.mascotsShown = true;
    for (Dictionary& mascot : engine::dictionariesOf(mascots)) {
        const int64_t id = mascot.int64Value("mascotId");
        if (first) kept.mascotSections[id] = mascot.int64Value("section");
        // A mascot that first appears in a later list has no entry yet; the lookup creates one
        // with section 0.
        mascot.setText("section", std::to_string(kept.mascotSections[id]));
    }
}

int tacticPoints(Exchange& exchange, int tacticId) {
    const LineupPart& kept = settingsOf(exchange).lineup;
    // Answers -1 while the points are unknown or the id is outside the list, which keeps that case
    // apart from a tactic with 0 points. Unlike points(), this never starts the account's points.
    if (!kept.pointsShown || tacticId < 1 ||
        static_cast<std::size_t>(tacticId) > kept.tacticPoints.size())
        return -1;
    return static_cast<int>(kept.tacticPoints[static_cast<std::size_t>(tacticId - 1)]);
}

void addTacticPointRules(RuleTable& rules) {
    rules[msg::FormTaticePointList] = showPoints;
    rules[msg::FormAddTaticePoint] = addPoints;
    rules[msg::FormTaticePointReset] = resetPoints;
    rules[msg::MascotSectionAction] = mascotAction;
}

}  // namespace practice
