/*
 * Turns a surface size and density into one drawing scale. The overload without arguments reads
 * the director and calls the other, which settles a missing size or density before
 * comfortableScale divides by them. fitOnScreen stands apart: it takes a scale already chosen and
 * can only lower it.
 */
#include "ui/page/PanelScale.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace ui {

namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr float kNarrowest = 10, kWidest = 17, kVeryWide = 21;
constexpr float kSideMargin = 2, kVeryWideCounts = 19;

// Points to centimetres, rounded as the scale has always been rounded: the quotient in
// single precision, the product in double, the result narrowed again.
float centimetres(float points, int dotsPerInch) {
    const float inches = points / static_cast<float>(dotsPerInch);
    return static_cast<float>(static_cast<double>(inches) * kCentimetresPerInch);
}

float comfortableScale(float width, float height, int dotsPerInch) {
    const float designWidth = centimetres(kDesignWidth, dotsPerInch);
    const float designHeight = centimetres(kDesignHeight, dotsPerInch);
    const float windowWidth = centimetres(width, dotsPerInch);
    const float windowHeight = centimetres(height, dotsPerInch);
    const float fits = std::min(windowWidth / designWidth, windowHeight / designHeight);
    // At 160 dots per inch a 960 by 640 window is 15.24 cm wide, as is the design, so the scale is
    // 13.24 / 15.24, about 0.87. Widths above 17 and up to 21 cm match neither band and fall
    // through to the plain fit.
    if (windowWidth > kNarrowest && windowWidth <= kWidest)
        return std::min((windowWidth - kSideMargin) / designWidth, fits);
    if (windowWidth > kVeryWide) return std::min(kVeryWideCounts / designWidth, fits);
    if (windowWidth / windowHeight > designWidth / designHeight) return windowHeight / designHeight;
    return windowWidth / designWidth;
}

}  // namespace

float getPanelScale(float windowWidth, float windowHeight, int dotsPerInch) {
    // Written as a negation so that NaN sizes also give 1.
    if (!(windowWidth > 0 && windowHeight > 0)) return 1;
    if (dotsPerInch <= 0) return std::min(windowWidth / kDesignWidth, windowHeight / kDesignHeight);
    return comfortableScale(windowWidth, windowHeight, dotsPerInch);
}

float getPanelScale() {
    const auto& director = engine::Director::instance();
    const engine::Size surface = director.surfaceSize();
    const float pixelsPerPoint = director.contentScale() > 0 ? director.contentScale() : 1;
    // A density below 0.5 rounds to 0 and takes the path without centimetres.
    const int dpi = static_cast<int>(std::lround(director.dpi()));
    return getPanelScale(surface.width, surface.height, dpi) / pixelsPerPoint;
}

float fitOnScreen(float scale, engine::Size window, engine::Rect box, engine::Size screen) {
    // The box may stand out further on one side, so the longer reach from the window's centre
    // decides. With a 640 point window and screen and a box top at 660, the reach is 340 and the
    // scale at most 320 / 340.
    const float across = std::max(window.width / 2 - box.minX(), box.maxX() - window.width / 2);
    const float up = std::max(window.height / 2 - box.minY(), box.maxY() - window.height / 2);
    if (across > 0) scale = std::min(scale, screen.width / 2 / across);
    if (up > 0) scale = std::min(scale, screen.height / 2 / up);
    return scale;
}

}  // namespace ui
