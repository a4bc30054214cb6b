// The one root layer of the game: every window, alert, toast and overlay goes on it. Its
// start-up prepares all that must exist before the first connection (search paths, layout
// loaders, tables, the pre-login screen, the tutorial's script and mask) and it offers the
// screens the platform login, the hub and its heartbeat, the entry to a match replay, the way
// back to the pre-login screen, the back key and the tutorial's waits.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "network/ProtocolCallback.h"

namespace game {

class MainScene : public engine::Layer, public ProtocolCallback {
  public:
    // The heartbeat's interval, in seconds.
    static constexpr float kHeartbeatSeconds = 10.0f;

    // A scene holding a new main scene; the host's splash screen is closed once it is
    // complete.
    static engine::Ref<engine::Scene> scene();
    static engine::Ref<MainScene> create();
    // The root layer; null before the first one is made.
    static MainScene* currentScene();

    bool init() override;
    // The tables, before anything is drawn.
    static void loadJsonData();

    void showLoginPanel(bool autoStart);
    void showMainPanel();
    void SendGameHeart(float);
    void RemoveHeart();
    // Plays the report's JSON text from the start (0) or from that server time on.
    void showWolrdClgReport(engine::String* report, int64_t serverTime);
    // Removes the platform login window, uncovering the pre-login screen.
    void backToPreLoginPanel();
    // The back key's usual meaning, for a host that leaves it to the game: the window drawn
    // on top closes, an open question as answered no. What stays: the hub and its corner
    // panels, the login screens, the match court, and everything while the tutorial leads.
    // False when nothing closed.
    bool closeTopWindow();
    virtual void keyBackClicked();
    // The tutorial's wait: its next action after the delay.
    void playNextActionAfterSeconds(float delay);
    // Forgets a wait still running, when the account's tutorial is dropped.
    void cancelNextGuideStep();

    int Callback(int, engine::Dictionary*, int) override { return 0; }

  protected:
    MainScene() = default;
    ~MainScene() override;

  private:
    void showPreLoginPanel();
    void deliverWebAnswers(float);
    void playNextGuideStep(float);
};

}  // namespace game
