// The scale at which windows, alerts and toasts are drawn. Layouts are made for 960 × 640
// points; on a phone a window keeps its size in centimetres within a comfortable band rather
// than simply filling the screen, and it never grows beyond the screen.
#pragma once

#include "engine/scene/Geometry.h"

namespace ui {

inline constexpr float kDesignWidth = 960;
inline constexpr float kDesignHeight = 640;

// For a window of this size in points on a screen of this density. Measured in centimetres,
// a window 10 to 17 cm wide leaves 2 cm of width free, one over 21 cm wide counts as 19 cm,
// and any other fits the design by its limiting side. The result is capped at the scale that
// fits the whole design on the window. Without a density the design simply fits; without a
// size there is nothing to fit and the scale is 1.
float getPanelScale(float windowWidth, float windowHeight, int dotsPerInch);

// The scale for the director's surface and density, in the design points the scene is drawn
// in (the director already fits the design to the surface).
float getPanelScale();

// The scale, at most `scale`, at which a window of this size centred on the screen keeps
// the whole box on it: the box is the window's frame and whatever stands out of it (the
// close button), in the window's own points. A window as tall as the design would
// otherwise lose the top of its close button.
float fitOnScreen(float scale, engine::Size window, engine::Rect box, engine::Size screen);

}  // namespace ui
