// The window of the GL context in use as the X server holds it, for tests that check what a
// player sees rather than what was drawn. Kept apart from the tests: the X headers' macros
// clash with the test framework's names.
#pragma once

#include "engine/scene/RenderBackend.h"

namespace testing_scene {

// The window's pixels; empty when there is no such window on an X display.
engine::PixelImage windowPixels();
// Another client paints the whole window over, then the server tells the window to show
// itself again (an expose); false when there is no such window.
bool drawOverTheWindowAndExpose();

}  // namespace testing_scene
