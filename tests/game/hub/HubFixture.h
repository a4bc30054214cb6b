// The hub against the whole client: a headless director at a chosen screen size, the built
// resource tree (layouts, pictures, tables), the framework's and the hub's loaders, and the
// network module logged in on the practice server, whose club the hub then shows.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "PracticeServer.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "game/hub/MainPanel.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace hub_test {

// What the framework asks of the game: the scene as root layer, the push cache's clock, a
// tutorial status the test sets, and the controls reported to the tutorial.
class HubScreenHost : public ui::ScreenHost {
  public:
    int64_t serverTime() override;
    int guideStatus() override { return guide; }
    // A reply without a waiting control reports null, which changes nothing.
    void finishOperatingControl(engine::Node* node) override {
        if (node) operated.push_back(node);
    }

    int guide = 0;
    std::vector<engine::Node*> operated;
};

// The host with the shell's answer to a spending reply: the hub asks for its top bar's
// figures again, so that a test counts the requests a purchase sends.
class SpendingHost : public HubScreenHost {
  public:
    void refreshHubTopBar() override {
        if (game::MainPanel* hub = game::MainPanel::curMainPanel()) hub->updataMainInfo();
    }
};

class HubTest : public testing::Test {
  protected:
    void SetUp() override { start(960, 640); }
    void TearDown() override;

    // The screen (surface pixels), the resources and the logged-in connection.
    void start(int width, int height);
    // What the main scene does to show the hub; frames until its figures arrived.
    game::MainPanel* openHub();
    void frames(int count = 1);
    bool until(const std::function<bool()>& done, int limit = 3000);
    // A finger down and up at the centre of the node.
    void tap(engine::Node* node);
    engine::Node* findFirst(const std::function<bool(engine::Node*)>& match) const;
    // A shown label (or button title) with that text.
    engine::Node* findText(std::string_view text) const;
    // The open window of that layout on the scene, or null.
    ui::Panel* window(std::string_view layout) const;
    // Draws a frame and writes it under the build folder; the path.
    std::string shot(std::string_view name);
    // Makes an empty window of that name and shows it, as a feature screen would be.
    ui::Panel* showFeatureWindow(std::string_view layout);
    bool logged(std::string_view text) const;
    // A slow server: requests of the id are answered only once the flag is set (or after
    // five seconds), each in its turn. The test sets it, and forgets the responder after.
    std::shared_ptr<std::atomic<bool>> holdAnswers(uint16_t id) {
        auto answer = std::make_shared<std::atomic<bool>>(false);
        server->setResponder([answer, id](uint16_t asked) -> std::optional<practice::Answer> {
            for (int waited = 0; asked == id && !*answer && waited < 5000; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return std::nullopt;
        });
        return answer;
    }
    // Frames until the server has received that many requests of the id.
    bool arrived(int id, std::size_t count = 1) {
        return until([&] { return server->count(static_cast<uint16_t>(id)) >= count; });
    }

  public:
    // Stops the server the tests share, at the end of the program, before the statics that
    // its thread reads are gone.
    static void stopSharedServer() { sharedServer().reset(); }

  private:
    static std::unique_ptr<practice::PracticeServer>& sharedServer();
    void logIn();

  protected:
    practice::PracticeServer* server = nullptr;
    HubScreenHost host;
    engine::Ref<engine::Scene> scene;
    std::unique_ptr<engine::SdlBackend> backend;
    game::MainPanel* hub = nullptr;
    std::vector<std::string> log;
};

}  // namespace hub_test
