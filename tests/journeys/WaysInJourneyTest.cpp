// Every way into a screen that the hub offers leads to one: each of the hub's buttons, each
// mission's go button, each cool-down row, each activity cell, each liveness task and each
// link in the chat opens the window it stands for (the host's pages: asks the host for
// them), and none of them logs that it could not. A way that opens nothing fails, and so
// does a hub button this walk does not know.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SteadyJourney.h"
#include "engine/controls/Control.h"
#include "engine/scene/Director.h"
#include "game/data/StaticGameData.h"
#include "game/economy/activities/ActivityMainPanel.h"
#include "game/hub/CoolDownRows.h"
#include "game/hub/MainPanel.h"
#include "protocol/ids/classic_boss.h"
#include "protocol/ids/liveness.h"
#include "protocol/ids/missions.h"
#include "support/SceneSearch.h"
#include "support/WindowName.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/TabPanel.h"
#include "ui/text/ChatLabel.h"

namespace journeys {
namespace {

using Names = std::set<std::string>;

constexpr double kFilling = 1.5;  // game seconds for a window and its data to come
// What the host's page stands for among the names of what opened.
constexpr const char* kHostPage = "the host's page";
constexpr const char* kToast = "a toast";

// Log lines that say a way in led nowhere.
bool saysItCannot(const std::string& line) {
    for (const char* words : {"cannot", "no such layout", "has no tab", "navigation ="})
        if (line.find(words) != std::string::npos) return true;
    return false;
}

class WaysIn : public SteadyJourney {
  protected:
    void SetUp() override {
        SteadyJourney::SetUp();
        startAtTheHub();
        ASSERT_TRUE(framesUntil([&] { return window("activity_signin") != nullptr; }));
        closeAllBut(sidePanels());
        ASSERT_TRUE(framesUntil([&] { return shows("386W"); })) << "the hub's figures";
    }

    static std::vector<engine::Ref<engine::Node>> windows() {
        engine::Node* root = ui::ScreenHost::current().rootLayer();
        return root ? root->children() : std::vector<engine::Ref<engine::Node>>{};
    }
    // The hub and the windows beside it, which stay.
    static std::vector<engine::Ref<engine::Node>> sidePanels() {
        std::vector<engine::Ref<engine::Node>> kept;
        for (const auto& node : windows())
            if (auto* window = dynamic_cast<ui::Panel*>(node.get());
                !window || !window->getCloseButton() ||
                dynamic_cast<game::MainPanel*>(window->getPage()))
                kept.push_back(node);
        return kept;
    }
    void closeAllBut(const std::vector<engine::Ref<engine::Node>>& before) {
        for (const auto& node : windows())
            if (auto* window = dynamic_cast<ui::Panel*>(node.get());
                window && std::find(before.begin(), before.end(), node) == before.end())
                window->close(false);
        frames(0.5);
    }
    static std::string nameOf(const ui::Panel& window) { return support::windowName(window); }

    // What the way in brought up: each window new on the root layer by its name (a tab
    // window by its first page's), the host's page, a toast; then it closes them again.
    // A log line saying that something could not open fails the test.
    Names opened(const std::string& way, const std::function<void()>& go) {
        const auto before = windows();
        watchLog();
        go();
        frames(kFilling);
        Names names;
        for (const auto& node : windows())
            if (auto* window = dynamic_cast<ui::Panel*>(node.get());
                window && std::find(before.begin(), before.end(), node) == before.end())
                names.insert(nameOf(*window));
        for (const std::string& line : takeWatchedLog()) {
            if (line.find("a phone would open") != std::string::npos) names.insert(kHostPage);
            if (saysItCannot(line)) ADD_FAILURE() << way << ": " << line;
        }
        if (toastShown()) names.insert(kToast);
        closeAllBut(before);
        frames(3);  // a toast has gone
        return names;
    }

    // The hub's enabled controls by what their tap calls (one made in code by its tag). The
    // chat's lines that the hub shows (the last one for a few seconds, the loudspeaker's
    // strip) are the chat's: their names and links act inside the chat only.
    static std::map<std::string, engine::Ref<engine::Node>> hubButtons() {
        std::map<std::string, engine::Ref<engine::Node>> buttons;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (!node.isVisible() || dynamic_cast<ui::ChatLabel*>(&node)) return;
            if (auto* control = dynamic_cast<engine::Control*>(&node);
                control && control->isEnabled()) {
                engine::NodeReport report;
                node.report(report);
                buttons.emplace(report.selector.value_or("tag " + std::to_string(node.tag())),
                                &node);
            }
            for (const auto& child : node.children()) walk(*child);
        };
        if (auto* hub = game::MainPanel::curMainPanel()) walk(*hub);
        return buttons;
    }
    bool tapHubButton(const std::string& selector) {
        const auto buttons = hubButtons();
        const auto found = buttons.find(selector);
        return found != buttons.end() && tap(found->second.get());
    }
    // The activity hub from its button, with its cells.
    bool openActivities() {
        return tapHubButton("onActivity") && framesUntil([&] { return activityIds().size() > 0; });
    }
    std::vector<int> activityIds() const {
        ui::Panel* shown = window(game::ActivityMainPanel::kLayout);
        ui::PanelPage* page = shown ? shown->getPage() : nullptr;
        std::vector<int> ids;
        for (const engine::Dictionary& entry : engine::dictionariesOf(
                 page && page->getRootDict() ? page->getRootDict()->array("activities") : nullptr))
            ids.push_back(entry.intValue("actId"));
        return ids;
    }
    // The first node in drawing order that shows the text.
    static engine::Node* firstShowing(std::string_view text) {
        return support::findFirst(
            ui::ScreenHost::current().rootLayer(),
            [&](engine::Node* node) { return support::showsText(node, text); },
            support::Hidden::skipped);
    }
    // The button of the open tab window's tab at the index.
    engine::Node* tabButton(int index) const {
        return support::findFirst(ui::ScreenHost::current().rootLayer(), [&](engine::Node* node) {
            return dynamic_cast<engine::Control*>(node) &&
                   dynamic_cast<ui::TabPanel*>(node->parent()) &&
                   node->tag() == ui::TabPanel::kFirstTabTag - index;
        });
    }
};

// A tab window is known by the page of the tab it opened on.
const Names kClub{"team_main"};

// Each mission of the table with somewhere to go, as the only mission on the list: its
// detail's go button leads there.
TEST_F(WaysIn, EachMissionsGoButtonOpensWhereItIsDone) {
    const std::map<int, Names> byNavigation{
        {1, {"world_challenge"}},
        {2, kClub},
        {3, {"manager_main"}},
        {4, {"pickcard_common"}},
        {8, {"squad_main", "squad_tractics2"}},
        {10, {"show_main"}},
    };
    const engine::Dictionary* table = game::StaticGameData::sharedInstance()->getMissionDetail();
    ASSERT_TRUE(table && table->count() > 0);
    int walked = 0;
    for (const auto& [key, detail] : *table) {
        const std::string id = key.integer ? std::to_string(key.number) : key.text;
        const auto* mission = dynamic_cast<const engine::Dictionary*>(detail.get());
        const int navigation = mission ? mission->intValue("navigation") : 0;
        if (navigation <= 0) continue;  // a mission without a go button
        SCOPED_TRACE("mission " + id + ", navigation " + std::to_string(navigation));
        server->reply(msg::ListMission,
                      R"({"m1": [{"missionId": )" + id +
                          R"(, "isComplete": 0, "isReward": 0, "type": 1, "value": 0}],
                          "m2": [], "m3": []})");
        server->reply(msg::ListDailyMission, R"({"m4": []})");
        ASSERT_TRUE(tapHubButton("onMission"));
        ASSERT_TRUE(framesUntil([&] { return window("task") && shows("前 往"); }));
        const Names names = opened(id, [&] { ASSERT_TRUE(tapWhenShown("前 往")); });
        const auto wanted = byNavigation.find(navigation);
        if (wanted == byNavigation.end())
            ADD_FAILURE() << "a jump the walk does not know opened "
                          << testing::PrintToString(names);
        else
            EXPECT_EQ(names, wanted->second);
        EXPECT_FALSE(window("task")) << "the missions close behind the jump";
        closeAllBut(sidePanels());
        ++walked;
    }
    EXPECT_GE(walked, 6);
}

// Each row of the hub's cool-down drawer, the drawer pulled out again after each.
TEST_F(WaysIn, EachCoolDownRowOpensItsActivity) {
    using game::CoolDownRow;
    const std::map<int, Names> byRow{
        {int(CoolDownRow::sponsorship), {"activity_sponsorship"}},
        {int(CoolDownRow::worldChallenge), {"world_challenge"}},
        {int(CoolDownRow::managerMatch), {"manager_main"}},
        {int(CoolDownRow::excitation), {"team_inspire"}},
        {int(CoolDownRow::caddyCapture), {"caddy_mycaddy"}},
        {int(CoolDownRow::eliteArena), {"elite_main"}},
        {int(CoolDownRow::devilTraining), {"team_train"}},
        {int(CoolDownRow::missions), {"task"}},
    };
    std::set<int> walked;
    for (int row = 1; row <= 8; ++row) {
        ui::Panel* drawer = window("gui_left_cdlist");
        ASSERT_TRUE(drawer && drawer->getPage());
        if (auto* pull = drawer->getPage()->getChildByTag(4003); pull && pull->isVisible()) {
            ASSERT_TRUE(tap(pull));
            frames(1);
        }
        engine::Node* line = drawer->getPage()->getControlByName("cd" + std::to_string(row));
        engine::Node* cell =
            line ? support::findFirst(line,
                                      [](engine::Node* node) {
                                          return dynamic_cast<engine::Control*>(node) != nullptr;
                                      })
                 : nullptr;
        ASSERT_TRUE(cell) << "row " << row;
        const auto* config = ui::configureOf(cell);
        const engine::Dictionary* data = config ? config->getDictValue() : nullptr;
        ASSERT_TRUE(data) << "row " << row << " has its data";
        const int id = data->intValue("cdId");
        SCOPED_TRACE(data->text("name1"));
        walked.insert(id);
        const Names names = opened(data->text("name1"), [&] { ASSERT_TRUE(tap(cell)); });
        ASSERT_TRUE(byRow.contains(id)) << "row id " << id;
        EXPECT_EQ(names, byRow.at(id));
    }
    EXPECT_EQ(walked.size(), byRow.size());
}

// Each cell of the activity hub, the hub opened again for each.
TEST_F(WaysIn, EachActivityCellOpensItsActivity) {
    using namespace game;
    const std::map<int, Names> byActivity{
        {kSponsorship, {"activity_sponsorship"}},
        {kSevenDayTargets, {"activity_7daytarget"}},
        {kWelfare, {"welfare_main"}},
        {kEliteMatch, {"elite_main"}},
        {kMascots, {"mascot_option"}},
        {kFund, {"activity_fund"}},
        {kGroupBuying, {"activity_groupbuying"}},
        {kFinancialPlans, {"activity_financial"}},
        {kNextDayGifts, {"activity_nextawards"}},
        {kActivityWebPage, {kHostPage}},
        {kGuildWar, {"activity_lg_apply_1"}},
        {kCoaches, {"coach_main"}},
        {kSignIn, {"activity_signin"}},
    };
    // The elite match's hours have begun: its cell opens the match rather than saying when.
    ASSERT_GT(server->push(msg::ClassicActivityNotify, R"({"state": 0})"), 0);
    ASSERT_TRUE(framesUntil([&] { return window("notice_activity") != nullptr; }));
    ASSERT_TRUE(tapWhenShown("稍后再说"));
    ASSERT_TRUE(openActivities());
    const std::vector<int> ids = activityIds();
    EXPECT_GE(ids.size(), 10u);
    for (const int id : ids) {
        SCOPED_TRACE("activity " + std::to_string(id));
        if (!window(ActivityMainPanel::kLayout)) ASSERT_TRUE(openActivities());
        const Names names = opened(std::to_string(id), [&] { ASSERT_TRUE(tapActivityTile(id)); });
        ASSERT_TRUE(byActivity.contains(id)) << "an activity the walk does not know";
        EXPECT_EQ(names, byActivity.at(id));
    }
}

// Each liveness task's jump, one task on the list at a time; 12 (signing in, logging in)
// is a task with nowhere to go.
TEST_F(WaysIn, EachLivenessTaskJumpsToWhereItIsDone) {
    const std::map<int, Names> byNavigation{
        {1, {"activity_sponsorship"}}, {2, {"team_powerup"}},
        {3, {"manager_main"}},         {4, {"show_main"}},
        {5, {"caddy_mycaddy"}},        {6, kClub},
        {7, {"coach_main"}},           {8, {"team_inspire"}},
        {9, {"world_challenge"}},      {10, {"elite_main"}},
        {11, {"kingchallenge"}},       {13, {"activity_lg_apply_1"}},
        {14, {"market_main"}},
    };
    for (const auto& [navigation, wanted] : byNavigation) {
        SCOPED_TRACE("navigation " + std::to_string(navigation));
        server->reply(msg::LivenessList, R"({"point": 20, "livenessInfo": [{"livenessId": 3,
            "name": "今日任务", "icon": 3, "perPoint": 10, "totalPoint": 30, "point": 10,
            "completed": 0, "completedTime": 1, "navigation": )" +
                                             std::to_string(navigation) + "}]}");
        ASSERT_TRUE(openActivities());
        ASSERT_TRUE(tapActivityTile(game::kSignIn));
        ASSERT_TRUE(framesUntil([&] { return tabButton(1) != nullptr; }));
        ASSERT_TRUE(tap(tabButton(1)));
        ASSERT_TRUE(framesUntil([&] { return shows("今日任务"); }));
        const Names names =
            opened(std::to_string(navigation), [&] { ASSERT_TRUE(tapWhenShown("今日任务")); });
        EXPECT_EQ(names, wanted);
        EXPECT_FALSE(window("activity_active")) << "the liveness closes behind the jump";
        closeAllBut(sidePanels());
    }
}

// In the chat's talk: another manager's name opens the name menu, whose profile button
// opens his profile; a manager's link opens his profile, a player's link the player; in a
// private chat with him, the private tab's button his card.
TEST_F(WaysIn, EachLinkOfTheChatOpensWhatItNames) {
    ASSERT_TRUE(tapHubButton("onChat"));
    ASSERT_TRUE(framesUntil([&] { return window("chat") && shows("赤岩猛犸"); }));
    EXPECT_EQ(opened("a name", [&] { ASSERT_TRUE(tapWhenShown("赤岩猛犸")); }), Names{"chat_lv3"});
    // 金沙旋风 talks too: his link is in the line before his own.
    EXPECT_EQ(opened("a manager's link", [&] { ASSERT_TRUE(tap(firstShowing("金沙旋风"))); }),
              Names{"managerinfo"});
    EXPECT_EQ(opened("a player's link", [&] { ASSERT_TRUE(tap(firstShowing("林远川"))); }),
              Names{"team_detail"});
    ASSERT_TRUE(tapWhenShown("赤岩猛犸"));
    ASSERT_TRUE(framesUntil([&] { return window("chat_lv3") != nullptr; }));
    EXPECT_EQ(opened("the menu's profile", [&] { ASSERT_TRUE(tapWhenShown("查看资料")); }),
              Names{"managerinfo"});
    // A private chat with him: the private tab's button shows his card.
    ASSERT_TRUE(tapWhenShown("赤岩猛犸"));
    ASSERT_TRUE(framesUntil([&] { return window("chat_lv3") != nullptr; }));
    ASSERT_TRUE(tapWhenShown("私 聊"));
    ASSERT_TRUE(framesUntil([&] { return window("chat_lv3") == nullptr; }));
    EXPECT_EQ(opened("the partner's card", [&] { ASSERT_TRUE(tapWhenShown("查看资料")); }),
              Names{"managerinfo2"});
}

TEST_F(WaysIn, EachHubButtonOpensItsWindow) {
    const std::map<std::string, Names> expected{
        {"onInfo", {"managerinfo"}},
        {"onFirstPay", {"activity_firstpay"}},
        {"onReward", {kToast}},  // the online gift is taken, and said so
        {"onWorldClg", {"world_challenge"}},
        {"openPanel", {"buy_stamina"}},
        {"onManager", {"manager_main"}},
        {"onArena", {"pickcard_common"}},
        {"onShow", {"show_main"}},
        {"onSchedule", {"activity_schedule"}},
        {"onTeam", {"team_main"}},
        {"onLineup", {"squad_main"}},
        {"onPackage", {"inventory"}},
        {"onTalent", {"talent_main"}},
        {"onLeague", {"league_list"}},
        {"onMission", {"task"}},
        {"onActivity", {"activity_main"}},
        {"onEmail", {"mail_main"}},
        {"onShop", {"market_main"}},
        {"onChat", {"chat"}},
        {"tag " + std::to_string(game::MainPanel::kOpenSettings), {"gui_option_list"}},
    };
    std::set<std::string> walked;
    const auto buttons = hubButtons();
    for (const auto& entry : buttons) {
        const std::string& selector = entry.first;
        SCOPED_TRACE(selector);
        walked.insert(selector);
        const auto wanted = expected.find(selector);
        const Names names = opened(selector, [&] { ASSERT_TRUE(tapHubButton(selector)); });
        if (wanted == expected.end()) {
            ADD_FAILURE() << "a hub button the walk does not know opened "
                          << testing::PrintToString(names);
            continue;
        }
        EXPECT_EQ(names, wanted->second);
    }
    for (const auto& [selector, names] : expected)
        EXPECT_TRUE(walked.contains(selector)) << selector << " was not on the hub";
}

}  // namespace
}  // namespace journeys
