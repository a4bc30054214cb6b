// The screen framework against the whole client: a headless director running a scene, the
// real layout reader with the framework's loaders and two test widgets, layouts written by
// the test, the built pictures, and the network module talking to a loopback game server
// that decodes what it receives and encodes what it answers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "network/ClientFixture.h"
#include "support/TempDir.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace ui_test {

// Records what the framework asks of the game.
class RecordingScreenHost : public ui::ScreenHost {
  public:
    const engine::Dictionary* managerInfo() override { return manager; }
    int guideStatus() override { return guide; }
    void registerPanel(ui::Panel* panel) override { registered.push_back(panel); }
    void removePanel(ui::Panel* panel) override { removed.push_back(panel); }
    void finishOperatingControl(engine::Node* node) override { operated.push_back(node); }
    void refreshHubTopBar() override { ++topBarRefreshes; }
    void refreshHubCoolDowns() override { ++coolDownRefreshes; }
    void playMatchReport(const std::string& report, int64_t start) override {
        reports.push_back(report);
        reportStarts.push_back(start);
    }
    int64_t serverTime() override { return 5000; }

    engine::Ref<engine::Dictionary> manager;
    int guide = 0;
    std::vector<ui::Panel*> registered, removed;
    std::vector<engine::Node*> operated;
    int topBarRefreshes = 0, coolDownRefreshes = 0;
    std::vector<std::string> reports;
    std::vector<int64_t> reportStarts;
};

// A request as the server decoded it.
struct ReceivedRequest {
    int id = 0;
    engine::Ref<engine::Dictionary> fields;
    std::string text(std::string_view field) const { return fields ? fields->text(field) : ""; }
};

class UiTest : public network_test::ClientTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the layout under the name that windows open it by.
    void writeLayout(std::string_view name, std::string_view xml);
    // Logs in on the loopback server so that requests go out at once.
    void connect();
    // The next request that reaches the server, decoded; nothing within the time, by
    // default the server's patience (a test that passes never sits it out).
    std::optional<ReceivedRequest> receive(int timeoutMs = network_test::FakeServer::kPatienceMs);
    // Answers with the reply of the id built from the fields (texts; lists as arrays).
    void reply(int id, const engine::Dictionary* fields, int result = 0);
    void reply(int id, int result) { reply(id, nullptr, result); }
    // Frames until the condition holds (false when it never does).
    bool until(const std::function<bool()>& done) { return framesUntil(done); }

    // A finger down and up at the centre of the node.
    void tap(engine::Node* node);
    // The first node under the root layer (depth first) of that kind with that text, if any.
    engine::Node* findText(std::string_view text) const;
    template <class T>
    T* findOnScene() const {
        return dynamic_cast<T*>(findFirst([](engine::Node* n) { return dynamic_cast<T*>(n); }));
    }
    engine::Node* findFirst(const std::function<bool(engine::Node*)>& match) const;
    // Draws a frame and writes it as a PNG under the test's output folder; the path.
    std::string shot(std::string_view name);

    RecordingScreenHost screenHost;
    engine::Ref<engine::Scene> scene;
    support::TempDir layouts;
    std::unique_ptr<engine::SdlBackend> backend;
};

}  // namespace ui_test
