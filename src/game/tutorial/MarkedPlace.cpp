#include "game/tutorial/MarkedPlace.h"

#include "ui/page/Panel.h"
#include "ui/page/SubPage.h"
#include "ui/page/TabPanel.h"

namespace game {

namespace {

constexpr float kLeftShare = 0.15f;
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

}  // namespace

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
