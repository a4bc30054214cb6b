// The names under which the base loaders take the engine's own properties. A derived
// loader that wants one of them compares with these.
#pragma once

#include <string_view>

namespace engine::prop {

// every node
inline constexpr std::string_view position = "at";
inline constexpr std::string_view size = "size";
inline constexpr std::string_view anchorPoint = "anchorPoint";
inline constexpr std::string_view ignoreAnchor = "ignore-anchor";
inline constexpr std::string_view scale = "scale";
inline constexpr std::string_view scaleX = "scale-x";
inline constexpr std::string_view scaleY = "scale-y";
inline constexpr std::string_view tag = "tag";
inline constexpr std::string_view visible = "visible";
// pictures, labels and layers
inline constexpr std::string_view colour = "color";
inline constexpr std::string_view opacity = "opacity";
inline constexpr std::string_view image = "image";
// nine-slice pictures: the widths of the fixed borders
inline constexpr std::string_view insetLeft = "inset-left";
inline constexpr std::string_view insetRight = "inset-right";
inline constexpr std::string_view insetTop = "inset-top";
inline constexpr std::string_view insetBottom = "inset-bottom";
// text labels
inline constexpr std::string_view text = "text";
inline constexpr std::string_view font = "font";
inline constexpr std::string_view fontSize = "font-size";
inline constexpr std::string_view dimensions = "dimensions";
inline constexpr std::string_view align = "align";
// controls
inline constexpr std::string_view enabled = "enabled";
inline constexpr std::string_view selected = "selected";
// buttons: "|1" normal, "|2" highlighted, "|3" disabled
inline constexpr std::string_view titleNormal = "title|1";
inline constexpr std::string_view titleHighlighted = "title|2";
inline constexpr std::string_view titleDisabled = "title|3";
inline constexpr std::string_view titleColourNormal = "titleColor|1";
inline constexpr std::string_view titleColourHighlighted = "titleColor|2";
inline constexpr std::string_view titleColourDisabled = "titleColor|3";
inline constexpr std::string_view backgroundNormal = "background|1";
inline constexpr std::string_view backgroundHighlighted = "background|2";
inline constexpr std::string_view backgroundDisabled = "background|3";
inline constexpr std::string_view preferredSize = "preferedSize";
inline constexpr std::string_view zoomOnTouch = "zoom-on-touch";
// scroll views
inline constexpr std::string_view direction = "direction";
inline constexpr std::string_view bounces = "bounces";
inline constexpr std::string_view clips = "clips";
inline constexpr std::string_view scrollSize = "content-size";

}  // namespace engine::prop
