// The result pages without a court: a headless screen at a chosen size, the built resource
// tree with every packaged table and the game's loaders, and a report played through to its
// end at once, whose summary and statistics open the result page as a replay's end does.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "game/match/MatchTables.h"
#include "game/match/ReplayListener.h"
#include "game/match/result/MatchResultView.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace result_test {

// The packaged tables as the game's registry holds them.
class RegistryTables final : public game::match::MatchTables {
  public:
    const engine::Dictionary* row(std::string_view table, long long key) const override;
    const engine::Dictionary* playerFile(std::string_view folder, long long npcId) const override;

  private:
    mutable std::map<std::string, engine::Ref<engine::Dictionary>> files_;
};

// What the pages ask of the game: the reports played again, the tutorial's state.
class ResultHost : public ui::ScreenHost {
  public:
    int guideStatus() override { return guide; }
    void finishOperatingControl(engine::Node* node) override { operated.push_back(node); }
    void playMatchReport(const std::string& report, int64_t startTime) override {
        played.emplace_back(report, startTime);
    }

    int guide = 0;
    std::vector<engine::Node*> operated;
    std::vector<std::pair<std::string, int64_t>> played;
};

// A generated match that went to overtime, so that every period's label has its value.
std::string overtimeReport();

class ResultPageTest : public testing::Test {
  protected:
    void SetUp() override { start(960, 640); }
    void TearDown() override;
    void start(int width, int height);

    // Plays the report to its end and opens the result page with what it left, as the end
    // of a replay does; frames until the page has filled itself. Null when nothing opened.
    game::MatchResultView* openFrom(const std::string& report);
    void frames(int count = 1);
    // A finger down and up at the centre of the node.
    void tap(engine::Node* node);
    // Shown labels and button titles with that text.
    engine::Node* findText(std::string_view text) const;
    int countText(std::string_view text) const;
    ui::Panel* window(std::string_view layout) const;
    // Draws a frame and writes it under the build folder; the path.
    std::string shot(std::string_view name);

    ResultHost host;
    RegistryTables tables;
    game::match::ReplayOutcome outcome;
    engine::Ref<engine::Scene> scene;
    std::unique_ptr<engine::SdlBackend> backend;
    std::vector<std::string> log;
};

}  // namespace result_test
