// The economy screens on the hub's fixture: the whole client logged in on the practice
// server, with the mission table loaded and what the account changed before forgotten.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "game/economy/missions/MissionPanel.h"
#include "game/economy/signin/AttendancePage.h"
#include "game/hub/HubFixture.h"
#include "support/SceneSearch.h"
#include "ui/page/SubPage.h"
#include "ui/page/TabPanel.h"

namespace economy_test {

class EconomyTest : public hub_test::HubTest {
  protected:
    void SetUp() override { startAt(960, 640); }
    void startAt(int width, int height) {
        start(width, height);
        game::StaticGameData::sharedInstance()->setMissionDetail(
            game::JsonData::readDictionaryTable("mission_info"));
        server->forgetAccounts();
    }

    // The sign-in window as the hub opens it, once its month shows.
    game::AttendancePage* openSignIn() {
        game::AttendancePage::NewTab();
        auto* page = signInPage();
        EXPECT_TRUE(until([&] {
            return page && page->getRootDict() && findText("累计奖励") &&
                   page->getRootDict()->array("dates");
        }));
        return page;
    }
    game::AttendancePage* signInPage() const {
        ui::Panel* tabs = window("activity_signin");
        return tabs ? dynamic_cast<game::AttendancePage*>(tabs->getPage()) : nullptr;
    }
    // The mission screen from the hub's dock, once its lists and the daily list are in.
    game::MissionPanel* openMissions() {
        tap(dockButton("mission"));
        ui::Panel* shown = window("task");
        auto* panel = shown ? dynamic_cast<game::MissionPanel*>(shown->getPage()) : nullptr;
        EXPECT_TRUE(panel);
        EXPECT_TRUE(until(
            [&] { return panel && panel->getRootDict() && panel->getRootDict()->array("m4"); }));
        frames(5);
        return panel;
    }
    engine::Node* dockButton(std::string_view name) {
        return hub->getControlByName(name, hub->getControlByName("dock"));
    }
    // The node showing the other text in the list row or grid cell that shows the text.
    engine::Node* inRowOf(std::string_view text, std::string_view other) const {
        engine::Node* row = findText(text);
        while (row && !dynamic_cast<ui::SubPage*>(row)) row = row->parent();
        if (!row) return nullptr;
        return support::findFirst(
            row, [&](engine::Node* node) { return support::showsText(node, other); },
            support::Hidden::skipped);
    }
    std::string lastField(int id, const char* field) const {
        const auto requests = server->received(static_cast<uint16_t>(id));
        return requests.empty() || !requests.back().fields ? std::string()
                                                           : requests.back().fields->text(field);
    }
};

}  // namespace economy_test
