/*
 * Reads the current GL window back from the X server and paints over it with plain Xlib calls,
 * past the GL context. Both entry points look the window up through currentWindow first, so they
 * need a GL context current on the calling thread; without one, or on a display that is not X11,
 * they answer an empty image or false. The pixels come back as packed RGBA rows, top row first.
 */
#include "WindowPixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <vector>

namespace testing_scene {

namespace {

bool currentWindow(SDL_SysWMinfo& wm) {
    // SDL_GetWindowWMInfo reads the version from the struct and fails if it is not filled in
    // first.
    SDL_VERSION(&wm.version);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    return window && SDL_GetWindowWMInfo(window, &wm) && wm.subsystem == SDL_SYSWM_X11;
}

// Shifts the mask down to its lowest set bit and the pixel by as much: mask 0xFF00 gives shift 8,
// so pixel 0x123456 yields 0x34. A zero mask skips the loop and yields 0.
uint8_t channel(unsigned long pixel, unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++shift;
    return static_cast<uint8_t>((pixel >> shift) & mask);
}

}  // namespace

engine::PixelImage windowPixels() {
    SDL_SysWMinfo wm;
    if (!currentWindow(wm)) return {0, 0, {}};
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(SDL_GL_GetCurrentWindow(), &width, &height);
    XImage* shown =
        XGetImage(wm.info.x11.display, wm.info.x11.window, 0, 0, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!shown) return {0, 0, {}};
    engine::PixelImage image{width, height,
                             std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(shown, x, y);
            auto* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = channel(pixel, shown->red_mask);
            p[1] = channel(pixel, shown->green_mask);
            p[2] = channel(pixel, shown->blue_mask);
            p[3] = 255;
        }
    XDestroyImage(shown);
    return image;
}

bool drawOverTheWindowAndExpose() {
    SDL_SysWMinfo wm;
    if (!currentWindow(wm)) return false;
    Display* display = wm.info.x11.display;
    const Window window = wm.info.x11.window;
    GC pen = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, pen, 0xFF00FF);
    XFillRectangle(display, window, pen, 0, 0, 0xFFFF, 0xFFFF);
    XFreeGC(display, pen);
    // Zero width and height reach to the window's far edges; True asks for the expose events.
    XClearArea(display, window, 0, 0, 0, 0, True);
    // Waits until the server has done all this; False keeps queued events, so the expose is still
    // there to read.
    XSync(display, False);
    return true;
}

}  // namespace testing_scene
