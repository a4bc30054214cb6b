#include "game/tutorial/MarkedPlace.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/page/Panel.h"
#include "ui/page/SubPage.h"
#include "ui/page/TabPanel.h"

namespace game {

namespace {

constexpr float kLeftShare = 0.15f;
// The room left between a tip and what it must not cover.
constexpr float kClearance = 6;
// The mask's tag for a control highlighted a little left of its middle.
constexpr int kLeftOfMiddleTag = 19191;

bool isTabButtonOf(const ui::Panel& window, const engine::Node& control) {
    const auto* tabs = dynamic_cast<const ui::TabPanel*>(&window);
    return tabs && tabs->getTabBtnArr() && tabs->getTabBtnArr()->contains(&control);
}

// Whether the walk up from the control ends at this ancestor.
bool endsAt(const engine::Node& ancestor, const engine::Node& control) {
    // A window ends it, but for its own tab buttons, which the window's scale also moves.
    if (const auto* window = dynamic_cast<const ui::Panel*>(&ancestor))
        return !isTabButtonOf(*window, control);
    return dynamic_cast<const ui::SubPage*>(&ancestor) != nullptr;
}

bool covers(const engine::Rect& a, const engine::Rect& b) {
    return !a.intersection(b).empty();
}

bool inside(const engine::Rect& box, const engine::Rect& screen) {
    return box.minX() >= screen.minX() && box.maxX() <= screen.maxX() &&
           box.minY() >= screen.minY() && box.maxY() <= screen.maxY();
}

engine::Rect moved(const engine::Rect& box, engine::Vec2 by) {
    return {box.x + by.x, box.y + by.y, box.width, box.height};
}

// The moves that put the tip just past an edge of a box, across and up or down, and every
// pairing of the two: the tip may have to step past one box sideways and another upwards.
std::vector<engine::Vec2> movesPast(const engine::Rect& tip,
                                    const std::vector<engine::Rect>& boxes) {
    std::vector<float> across{0}, upOrDown{0};
    for (const engine::Rect& box : boxes) {
        across.push_back(box.maxX() + kClearance - tip.minX());
        across.push_back(box.minX() - kClearance - tip.maxX());
        upOrDown.push_back(box.maxY() + kClearance - tip.minY());
        upOrDown.push_back(box.minY() - kClearance - tip.maxY());
    }
    std::vector<engine::Vec2> moves;
    for (float x : across)
        for (float y : upOrDown) moves.push_back({x, y});
    return moves;
}

// The shortest of those moves that leaves the tip on the screen and off the first `kept`
// boxes.
std::optional<engine::Vec2> shortestMove(const engine::Rect& tip,
                                         const std::vector<engine::Rect>& boxes, std::size_t kept,
                                         const engine::Rect& screen) {
    std::optional<engine::Vec2> best;
    const auto clears = [&](const engine::Rect& shown) {
        for (std::size_t i = 0; i < kept; ++i)
            if (covers(shown, boxes[i])) return false;
        return inside(shown, screen);
    };
    for (engine::Vec2 move : movesPast(tip, boxes))
        if (clears(moved(tip, move)) &&
            (!best || std::hypot(move.x, move.y) < std::hypot(best->x, best->y)))
            best = move;
    return best;
}

}  // namespace

engine::Vec2 moveClear(const engine::Rect& tip, const std::vector<engine::Rect>& boxes,
                       const engine::Rect& screen) {
    const bool coversAny =
        std::any_of(boxes.begin(), boxes.end(), [&](const auto& box) { return covers(tip, box); });
    if (!coversAny) return {0, 0};
    if (auto all = shortestMove(tip, boxes, boxes.size(), screen)) return *all;
    if (!covers(tip, boxes.front())) return {0, 0};
    return shortestMove(tip, boxes, 1, screen).value_or(engine::Vec2{0, 0});
}

MarkedPlace markedPlaceOf(const engine::Node& control) {
    const engine::Size size = control.contentSize();
    float x = size.width / 2;
    if (control.tag() == kLeftOfMiddleTag) x -= kLeftShare * size.width;
    MarkedPlace place{control.convertToWorldSpace({x, size.height / 2}), 1};
    for (const engine::Node* up = control.parent(); up; up = up->parent()) {
        place.scale *= up->scale();
        if (dynamic_cast<const ui::SubPage*>(up)) place.scale *= up->scale();
        if (endsAt(*up, control)) break;
    }
    return place;
}

TipPlace tipPlace(std::string_view picture, int placement, engine::Vec2 hole, engine::Size third) {
    const float w = third.width, h = third.height;
    switch (placement) {
        case 0:
            if (picture == "guide/guide_blue_4.png" || picture == "guide/guide_blue_3.png")
                return {{0, 0}, hole};
            return {{0, 0}, {hole.x + w, hole.y + h}};
        case 1:
            return {{1, 1}, {hole.x - w, hole.y - h}};
        case 2:
            return {{0, 1}, {hole.x - w, hole.y - h}};
        case 3:
            return {{1, 0}, {hole.x - w, hole.y + h}};
        case 4:
            return {{0, 1}, {hole.x + w, hole.y - h}};
        default:
            return {{0.5f, 0.5f}, hole};
    }
}

}  // namespace game
