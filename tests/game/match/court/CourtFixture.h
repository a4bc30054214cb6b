// The match court on the whole client's views: a headless director at a chosen screen
// size, the built resource tree (layouts, pictures, tables) and every layout class of the
// game, with the scene as the root layer. Reports come from the practice server's match
// generator or are written by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "game/match/views/MatchReportPlayer.h"
#include "ui/page/ScreenHost.h"

namespace court_test {

class CourtHost : public ui::ScreenHost {
  public:
    engine::Node* rootLayer() override { return root; }
    int guideStatus() override { return guide; }
    void finishOperatingControl(engine::Node* node) override { operated.push_back(node); }

    engine::Node* root = nullptr;
    int guide = 0;
    std::vector<engine::Node*> operated;
};

class CourtTest : public testing::Test {
  protected:
    void SetUp() override { start(960, 640); }
    void TearDown() override;

    void start(int width, int height);
    bool show(const std::string& report, int64_t serverTime = 0);
    // Game time in frames of 1/60 s.
    void play(double seconds);
    game::match::MatchScene* court() const { return game::match::MatchScene::curMatchScene(); }
    game::match::MatchReportPlayer* player() const {
        return game::match::MatchReportPlayer::curMatchReportPlayer();
    }
    game::match::PlayerCardView* card(std::size_t index) const;
    // The result page that the end of a replay opened; false when none is open.
    bool closeResultPage();
    std::string shot(std::string_view name);
    bool logged(std::string_view text) const;
    // Effects played from now on are written down here.
    void installRecordingAudio(std::vector<std::string>& played);
    // A shown label with that text, anywhere on the scene.
    bool showsText(std::string_view text) const;

    CourtHost host;
    engine::Ref<engine::Scene> scene;
    std::unique_ptr<engine::SdlBackend> backend;
    std::vector<std::string> log;
};

}  // namespace court_test
