// Where the tutorial's mask draws its marks: the middle of the highlighted control on the
// screen with the scale it is drawn at, and where the tip picture goes beside the hole.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"

namespace game {

struct MarkedPlace {
    engine::Vec2 world;  // the control's middle, in world points
    float scale = 1;     // the hole's and the hand's scale
};

// The scale multiplies the scales of the control's ancestors up to its window, or up to the
// sub-page that holds it, whose scale counts twice. A window's close button and tab buttons
// count the window too.
MarkedPlace markedPlaceOf(const engine::Node& control);

struct TipPlace {
    engine::Vec2 anchor;
    engine::Vec2 position;
};

// Placements: 0 up right of the hole (the drag hints at the hole's middle), 1 down left,
// 2 and 4 below on the right, 3 up left; any other centred on the hole. `third` is a third
// of the hole's unscaled size.
TipPlace tipPlace(std::string_view picture, int placement, engine::Vec2 hole, engine::Size third);

// How far the tip must move so that it covers none of the boxes (the highlighted control
// first, then what the player goes on to) and stays on the screen: the shortest move past
// an edge of a box. When no move clears them all, the shortest that clears the first; none
// when the tip covers nothing.
engine::Vec2 moveClear(const engine::Rect& tip, const std::vector<engine::Rect>& boxes,
                       const engine::Rect& screen);

}  // namespace game
