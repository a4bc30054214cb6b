#include "engine/sdl/SdlMouseFinger.h"

#include <SDL.h>

#include "engine/scene/Director.h"

namespace engine {

namespace {
TouchDispatcher& touches() {
    return Director::instance().touchDispatcher();
}
}  // namespace

void SdlMouseFinger::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            down_ = true;
            touches().touchBegan(kFinger, toWorld_(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (down_) touches().touchMoved(kFinger, toWorld_(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !down_) break;
            down_ = false;
            touches().touchEnded(kFinger, toWorld_(event.button.x, event.button.y));
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window.event);
            break;
        default:
            break;
    }
}

// While the button is held the system usually keeps the mouse with the window; when it
// does not, the release would go elsewhere and the press would never end.
void SdlMouseFinger::windowEvent(int what) {
    const bool lost = what == SDL_WINDOWEVENT_LEAVE || what == SDL_WINDOWEVENT_FOCUS_LOST ||
                      what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN;
    if (!lost || !down_) return;
    down_ = false;
    touches().cancelAll();
}

}  // namespace engine
