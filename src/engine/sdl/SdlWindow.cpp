/*
 * Opens the game's SDL window and carries its events to the Director. open() makes the window and
 * the backend that draws into it, and the constructor then sizes both backend and Director. From
 * then on pumpEvents() empties SDL's queue through handle() and brings text input into line with
 * the open entry. SDL reports the mouse in window units while the Director works in drawable
 * pixels, so toSurface() scales one way and syncTextInput() the other.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/scene/Director.h"
#include "engine/scene/TextInput.h"
#include "engine/sdl/SdlBackend.h"

namespace engine {

namespace {
// SDL would otherwise fall back to drivers that show nothing on a desktop.
bool hasDisplay() {
    // A variable that is set but empty counts as unset. SDL_VIDEODRIVER is enough on its own, so a
    // driver chosen by hand works without a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height,
                                           std::string& error) {
    if (!hasDisplay()) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // High DPI lets the drawable have more pixels than the window has units, which is why the two
    // sizes are asked for separately below.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    auto backend = SdlBackend::createForWindow(window);
    if (!backend) {
        // The message is read before the window is destroyed, as a later SDL call may replace it.
        // No SdlWindow owns the window yet, so it is destroyed here.
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, std::move(backend)));
}

// The finger's callback holds `this`, which stays valid because the class can be neither copied
// nor moved.
SdlWindow::SdlWindow(SDL_Window* window, std::unique_ptr<SdlBackend> backend)
    : window_(window), backend_(std::move(backend)), finger_([this](int x, int y) {
          return Director::instance().surfaceToWorld(toSurface(x, y));
      }) {
    // SDL may begin with text input on; stopping it matches typing_, which starts false.
    SDL_StopTextInput();
    resized();
}

SdlWindow::~SdlWindow() {
    // The backend draws into the window, so it must go first; left to member destruction it would
    // outlive the window.
    backend_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // Done once after the queue is empty, so an entry opened or closed by these events is seen in
    // the same call.
    syncTextInput();
    return open_;
}

void SdlWindow::handle(const SDL_Event& event) {
    Director& director = Director::instance();
    switch (event.type) {
        case SDL_QUIT:
            open_ = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
            finger_.handle(event);
            break;
        case SDL_KEYDOWN:
            handleKey(event.key.keysym.sym);
            break;
        case SDL_TEXTINPUT:
            // The entry is asked for at each event, since an earlier one in the same batch may
            // have closed it.
            if (TextInputTarget* input = director.textInput()) input->insertText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (TextInputTarget* input = director.textInput())
                input->setComposition(event.edit.text);
            break;
        case SDL_WINDOWEVENT:
            finger_.handle(event);
            // SIZE_CHANGED comes for a resize by the program as well as by the user.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized();
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                backend_->windowExposed();
                director.markChanged();
            }
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && background_)
                background_(minimised_ = true);
            // RESTORED also follows a maximised window, so only one that was minimised reports its
            // return.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimised_ && background_)
                background_(minimised_ = false);
            break;
        default:
            break;
    }
}

void SdlWindow::handleKey(int key) {
    Director& director = Director::instance();
    TextInputTarget* input = director.textInput();
    // Escape goes back even while an entry is open; typed characters arrive as SDL_TEXTINPUT, not
    // here.
    if (key == SDLK_ESCAPE) {
        director.backKeyPressed();
    } else if (input && key == SDLK_BACKSPACE) {
        input->deleteBackward();
    } else if (input && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
        input->finishInput();
    }
}

// The surface is the drawable area in pixels, larger than the window on a dense display.
// (The renderer's output size would be the frame it draws into, not the window.)
void SdlWindow::resized() {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    backend_->resizeFrame(width, height);
    Director::instance().setSurfaceSize(width, height);
}

// The system's input method is on while a text entry is open, its candidates beside it.
void SdlWindow::syncTextInput() {
    TextInputTarget* input = Director::instance().textInput();
    if (!input) {
        if (typing_) SDL_StopTextInput();
        typing_ = false;
        return;
    }
    if (!typing_) SDL_StartTextInput();
    typing_ = true;
    const Rect world = input->inputRect();
    const Vec2 top = Director::instance().worldToSurface({world.x, world.maxY()});
    int windowWidth = 0, drawableWidth = 0, height = 0;
    SDL_GetWindowSize(window_, &windowWidth, &height);
    SDL_GetWindowSizeInPixels(window_, &drawableWidth, &height);
    // From pixels to window units: 800 units over 1600 pixels give 0.5, so pixel 600 becomes 300.
    const float k = drawableWidth > 0 ? static_cast<float>(windowWidth) / drawableWidth : 1;
    SDL_Rect rect{static_cast<int>(top.x * k), static_cast<int>(top.y * k),
                  static_cast<int>(world.width * Director::instance().contentScale() * k),
                  static_cast<int>(world.height * Director::instance().contentScale() * k)};
    SDL_SetTextInputRect(&rect);
}

// The reverse of that scale, for each axis: with the same sizes, x 300 becomes 600. A window side
// of zero leaves the value unscaled.
Vec2 SdlWindow::toSurface(int x, int y) const {
    int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetWindowSizeInPixels(window_, &drawableWidth, &drawableHeight);
    const float kx = windowWidth > 0 ? static_cast<float>(drawableWidth) / windowWidth : 1;
    const float ky = windowHeight > 0 ? static_cast<float>(drawableHeight) / windowHeight : 1;
    return {static_cast<float>(x) * kx, static_cast<float>(y) * ky};
}

}  // namespace engine
