#include "engine/sdl/SdlPartialPresent.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
#include <utility>

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11)

// The window's X display and drawable, and GL's copy of a part of its back buffer.
struct PartialPresent::Glx {
    using CopySubBuffer = void (*)(Display*, XID, int, int, int, int);
    Display* display;
    XID drawable;
    CopySubBuffer copy;
};

namespace {

using QueryExtensions = const char* (*)(Display*, int);

// Whether the space-separated list names the extension as a whole word.
bool lists(const char* extensions, const char* name) {
    const std::size_t length = std::strlen(name);
    for (const char* at = extensions; (at = std::strstr(at, name)) != nullptr; at += length) {
        const bool starts = at == extensions || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

}  // namespace

// Only SDL's GL renderer draws straight into the window's own GLX drawable; the extension is
// asked of the display, since a function looked up by name may be a stand-in that does
// nothing.
std::unique_ptr<PartialPresent> PartialPresent::forWindow(SDL_Window* window,
                                                          SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0 ||
        !SDL_GL_GetCurrentContext())
        return nullptr;
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return nullptr;
    const auto query =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy =
        reinterpret_cast<Glx::CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!query || !copy) return nullptr;
    const char* extensions = query(wm.info.x11.display, DefaultScreen(wm.info.x11.display));
    if (!extensions || !lists(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    return std::unique_ptr<PartialPresent>(new PartialPresent(
        renderer, std::make_unique<Glx>(Glx{wm.info.x11.display, wm.info.x11.window, copy})));
}

// GL counts rows from the bottom.
void PartialPresent::show(int x, int y, int width, int height, int windowHeight) {
    SDL_RenderFlush(renderer_);
    glx_->copy(glx_->display, glx_->drawable, x, windowHeight - (y + height), width, height);
}

#else

struct PartialPresent::Glx {};

std::unique_ptr<PartialPresent> PartialPresent::forWindow(SDL_Window*, SDL_Renderer*) {
    return nullptr;
}

void PartialPresent::show(int, int, int, int, int) {}

#endif

PartialPresent::PartialPresent(SDL_Renderer* renderer, std::unique_ptr<Glx> glx)
    : renderer_(renderer), glx_(std::move(glx)) {}

PartialPresent::~PartialPresent() = default;

}  // namespace engine
