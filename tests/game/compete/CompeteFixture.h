// The competitive modes at the hub: the hub's fixture with the modes' layout classes, and a
// screen host that keeps the match reports handed on for replay.
#pragma once

#include <string>
#include <vector>

#include "engine/controls/Control.h"
#include "game/data/GameTables.h"
#include "game/hub/HubFixture.h"
#include "ui/page/PanelPage.h"

namespace compete_test {

class ReportHost : public hub_test::HubScreenHost {
  public:
    void playMatchReport(const std::string& report, int64_t start) override {
        reports.push_back(report);
        starts.push_back(start);
    }
    std::vector<std::string> reports;
    std::vector<int64_t> starts;  // 0: from the start
};

class CompeteTest : public hub_test::HubTest {
  protected:
    void SetUp() override { begin(960, 640); }
    // At the hub on a screen of that many pixels.
    void begin(int width, int height) {
        start(width, height);
        server->forgetAccounts();  // every test starts where the practice files do
        game::loadJsonData();      // the opponents, tactics, stages and arena rewards
        ui::ScreenHost::install(&reports);
        ASSERT_TRUE(openHub());
    }
    ui::PanelPage* page(std::string_view layout) const {
        ui::Panel* shown = window(layout);
        return shown ? shown->getPage() : nullptr;
    }
    // The last body of that request that arrived, as its message dictionary.
    engine::Ref<engine::Dictionary> lastBody(int id) const {
        const auto all = server->received(static_cast<uint16_t>(id));
        return all.empty() ? nullptr : all.back().fields;
    }
    engine::Control* button(std::string_view title) const {
        return dynamic_cast<engine::Control*>(findText(title));
    }

    ReportHost reports;
};

}  // namespace compete_test
