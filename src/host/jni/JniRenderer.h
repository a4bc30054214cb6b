// The game inside the phone's application: the renderer's start makes the one game and runs
// its launch; then the host drives frames, fingers, keys and the trips to the background.
// Frames are drawn on a pixel surface of the renderer's size.
#pragma once

#include <memory>

namespace engine {
class SdlBackend;
}
namespace game {
class GameApplication;
}

namespace host::jni {

class JniRenderer {
  public:
    static JniRenderer& instance();

    // The first call starts the game on a surface of that size; later calls (a surface made
    // again) change nothing.
    void start(int width, int height);
    bool started() const { return game_ != nullptr; }
    void frame();
    // Surface pixels from the top left.
    void touchBegan(int id, float x, float y);
    void touchMoved(int id, float x, float y);
    void touchEnded(int id, float x, float y);
    void touchesCancelled();
    // True when the game handled the key.
    bool keyDown(int keyCode);
    void pause();
    void resume();

  private:
    JniRenderer();
    ~JniRenderer();

    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<game::GameApplication> game_;
};

}  // namespace host::jni
