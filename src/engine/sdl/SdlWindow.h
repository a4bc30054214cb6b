// The desktop window: it shows the game's surface, sharp on a high-density display, and
// turns the mouse into a finger (taken away when the window loses the mouse or the focus
// mid-press), Escape into the back key and the keyboard and input method into text for
// the open text entry.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Geometry.h"
#include "engine/sdl/SdlMouseFinger.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlBackend;

class SdlWindow {
  public:
    // Null with the reason when there is no display or no window can be made.
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlBackend& backend() { return *backend_; }
    // Handles what happened since the last call; false once the window is closed.
    bool pumpEvents();
    bool isMinimised() const { return minimised_; }
    // Called when the window goes to the background (minimised) or comes back.
    void onBackground(std::function<void(bool background)> handler) {
        background_ = std::move(handler);
    }

  private:
    SdlWindow(SDL_Window* window, std::unique_ptr<SdlBackend> backend);
    void handle(const SDL_Event& event);
    void handleKey(int key);
    void resized();
    void syncTextInput();
    Vec2 toSurface(int x, int y) const;

    SDL_Window* window_;
    std::unique_ptr<SdlBackend> backend_;
    std::function<void(bool)> background_;
    SdlMouseFinger finger_;
    bool open_ = true, minimised_ = false, typing_ = false;
};

}  // namespace engine
