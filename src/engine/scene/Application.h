// What a host runs: the game implements this and the host calls it as the application
// starts, goes to the background and comes back.
#pragma once

namespace engine {

class AppDelegate {
  public:
    virtual ~AppDelegate() = default;
    // The director is set up (backend, surface size); the delegate shows its first scene.
    // False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

}  // namespace engine
