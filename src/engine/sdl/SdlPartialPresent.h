// Shows parts of a window's back buffer in the window without a swap, the rest of the window
// keeping what it showed: where the window is drawn by GL on an X display whose GL copies a
// part of the back buffer to the window (GLX_MESA_copy_sub_buffer). Elsewhere there is none
// and a frame is shown whole, by a swap.
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class PartialPresent {
  public:
    // Null where the window and its renderer cannot show a part alone.
    static std::unique_ptr<PartialPresent> forWindow(SDL_Window* window, SDL_Renderer* renderer);
    ~PartialPresent();
    PartialPresent(const PartialPresent&) = delete;
    PartialPresent& operator=(const PartialPresent&) = delete;

    // Shows the rectangle of the back buffer, in pixels from the window's top left, in the
    // window; `height` is the window's height in pixels. What the renderer was asked to draw
    // is drawn first.
    void show(int x, int y, int width, int height, int windowHeight);

  private:
    struct Glx;
    PartialPresent(SDL_Renderer* renderer, std::unique_ptr<Glx> glx);
    SDL_Renderer* renderer_;
    std::unique_ptr<Glx> glx_;
};

}  // namespace engine
