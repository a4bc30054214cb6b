// Runs the game on a desktop: in a resizable window, or on a pixel surface with no
// display. It sets up the director, hands it the backend and runs the application
// delegate; without a delegate it shows an empty night-coloured scene.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Application.h"

namespace engine {
class SdlBackend;
class SdlWindow;
}  // namespace engine

namespace host {

struct HostSettings {
    int width = 960, height = 640;  // surface pixels
    float dpi = 326;
    std::string resources;  // empty: the file layer's default
    std::string dataDir;    // empty: the file layer's default
    bool headless = false;
};

class DesktopHost {
  public:
    DesktopHost();
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // False with the reason when no window (or surface) can be had or the delegate fails.
    bool start(const HostSettings& settings, engine::AppDelegate* delegate, std::string& error);
    // One frame of real time: the window's events, then the director's frame. False once
    // the window is closed.
    bool step();
    // Frames every 1/60 s until the window closes (or, headless, until `stop`).
    void run();
    void stop() { running_ = false; }

    bool hasWindow() const { return window_ != nullptr; }
    engine::SdlBackend& backend();

  private:
    void background(bool entering);

    engine::AppDelegate* delegate_ = nullptr;
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::SdlBackend> headless_;
    bool running_ = true;
};

}  // namespace host
