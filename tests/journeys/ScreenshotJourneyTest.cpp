// Every built screen, filled with practice data, opened the way a player opens it: what
// each of the hub's controls opens (windows made in code included), named by its window;
// a tab window's pages through its tabs, the court's and the result's with a match played,
// a dialog from the button that opens it, the chat's name menu from a name in the talk.
// The login's screens are passed on the way in. Each screen must show its page and draw
// it, and every packaged layout whose root is a page must have been reached so, with every
// text inside its box. All of it twice: on a phone of
// 960 × 640 and on a wide one of 2400 × 1080. With TIPOFF_SCREENSHOTS=OUT each is also a
// picture in OUT (the wide ones in OUT/wide), for looking at them side by side:
// tools/screenshots.sh OUT runs it so. Once more at 960 × 640 in a real window on an X server
// of the test's own (Xvfb), whose frame keeps its pixels and draws again only what changed:
// there every screen's kept frame must be the frame drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "DrawnTree.h"
#include "SteadyJourney.h"
#include "TextFit.h"
#include "engine/controls/Control.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderBackend.h"
#include "engine/sdl/SdlBackend.h"
#include "game/compete/CompeteWindows.h"
#include "game/compete/caddy/CaddyCell.h"
#include "game/compete/caddy/CaddyListControl.h"
#include "game/compete/caddy/CaddyTabPanel.h"
#include "game/compete/escort/MascotMainPanel.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "game/compete/rooms/ManagerRoomCard.h"
#include "game/economy/activities/ActivityMainPanel.h"
#include "game/economy/signin/AttendancePage.h"
#include "game/hub/MainPanel.h"
#include "game/match/result/MatchResultView.h"
#include "game/match/views/MatchReportPlayer.h"
#include "game/match/views/MatchRoundView.h"
#include "game/match/views/MatchScene.h"
#include "game/match/views/PlayerCardView.h"
#include "game/shell/ScreenOpener.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChattingPanel.h"
#include "game/social/friends/FriendsTabPanel.h"
#include "game/social/mail/MailTabPanel.h"
#include "game/team/equipment/EquipmentPage.h"
#include "game/team/players/TalentShopMainPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/classic_boss.h"
#include "protocol/ids/match_room.h"
#include "support/RunsInCi.h"
#include "support/SceneSearch.h"
#include "support/TextDictionary.h"
#include "support/VirtualDisplay.h"
#include "support/WindowName.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridCell.h"
#include "ui/lists/GridControl.h"
#include "ui/lists/MapScrollView.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/TabPanel.h"
#include "ui/page/WindowStack.h"
#include "ui/widgets/TextField.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

constexpr double kFilling = 1.5;  // game seconds for the page's data to come and show
// Pixels of the 960 x 640 frame that must change when a page is hidden: a page that
// draws its frame, a row or a few words changes far more.
constexpr long kDrawnPixels = 2000;
// A name in the practice server's talk, another manager's.
constexpr const char* kTalker = "赤岩猛犸";

// A manager in one room, among others: a card then asks first.
constexpr const char* kInARoom = R"({"roomId": 1005, "roomName": "惊雷首领房5", "matchNums": 7,
    "matchNumsMax": 10, "listRoomLevel": 2, "totalRoom": 2, "rooms": [
    {"roomId": 1001, "roomName": "星火房1", "roomManagerNum": 1, "roomManagerNumMax": 5},
    {"roomId": 1002, "roomName": "疾风房2", "roomManagerNum": 2, "roomManagerNumMax": 5}]})";

engine::Node* tagged(engine::Node* node, int tag) {
    if (!node || (node->tag() == tag && dynamic_cast<engine::Control*>(node))) return node;
    for (const auto& child : node->children())
        if (engine::Node* found = tagged(child.get(), tag)) return found;
    return nullptr;
}

bool takenOnTheWayIn(const fs::path& layout) {
    const auto folder = layout.lexically_relative(TIPOFF_ASSETS).begin()->string();
    return folder == "login" || folder == "hub" || folder == "layouts";
}

std::vector<std::string> builtScreens() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(TIPOFF_ASSETS)) {
        if (entry.path().extension() != ".xml" ||
            entry.path().parent_path().filename() != "layouts")
            continue;
        const auto name = entry.path().stem().string();
        if (!takenOnTheWayIn(entry.path())) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool showsOnScreen(const engine::Node& node) {
    for (const engine::Node* n = &node; n != nullptr; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

// Counting stops at the bound: a drawn page is known as soon as enough pixels differ.
long differing(const engine::PixelImage& a, const engine::PixelImage& b, long bound) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    const std::size_t size = std::min(a.rgba.size(), b.rgba.size());
    const uint8_t* first = a.rgba.data();
    const uint8_t* second = b.rgba.data();
    long count = 0;
    for (std::size_t i = 0; i + 4 <= size && count < bound; i += 4)
        count += first[i] != second[i] || first[i + 1] != second[i + 1] ||
                 first[i + 2] != second[i + 2] || first[i + 3] != second[i + 3];
    return count;
}

struct Screen {
    int width, height;
    const char* folder;  // of the pictures, within the pictures' folder
    bool window = false;
};

class Screenshots : public SteadyJourney, public testing::WithParamInterface<Screen> {
  protected:
    static std::vector<engine::Ref<engine::Node>> windows() {
        engine::Node* root = ui::ScreenHost::current().rootLayer();
        return root ? root->children() : std::vector<engine::Ref<engine::Node>>{};
    }
    // What the hub opened by itself on top (the day's sign-in): the framed windows, those
    // with a close button, but the hub's own.
    static std::vector<ui::Panel*> popUps() {
        std::vector<ui::Panel*> found;
        for (const auto& node : windows())
            if (auto* window = dynamic_cast<ui::Panel*>(node.get());
                window && window->getChildByTag(ui::kCloseButtonTag) &&
                !dynamic_cast<game::MainPanel*>(window->getPage()))
                found.push_back(window);
        return found;
    }
    void closePopUps() {
        for (ui::Panel* window : popUps()) window->close(false);
        frames(0.5);
    }
    // Every window that came after those, as the screen and what it opened.
    void closeAllBut(const std::vector<engine::Ref<engine::Node>>& before) {
        for (const auto& node : windows())
            if (auto* window = dynamic_cast<ui::Panel*>(node.get());
                window && std::find(before.begin(), before.end(), node) == before.end())
                window->close(false);
        frames(0.5);
    }

    static bool isOpen(const std::string& name) {
        const auto open = windows();
        return std::any_of(open.begin(), open.end(), [&](const auto& node) {
            auto* window = dynamic_cast<ui::Panel*>(node.get());
            return window && window->getPanelName() == name;
        });
    }
    // The hub's enabled controls, as they stand before any is tapped.
    static std::vector<engine::Ref<engine::Node>> hubControls() {
        std::vector<engine::Ref<engine::Node>> controls;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (!node.isVisible()) return;
            if (auto* control = dynamic_cast<engine::Control*>(&node);
                control && control->isEnabled())
                controls.emplace_back(&node);
            for (const auto& child : node.children()) walk(*child);
        };
        if (auto* hub = game::MainPanel::curMainPanel()) walk(*hub);
        return controls;
    }
    // What a tap on each of them opens, once per window.
    void throughTheHub(const fs::path& folder, std::set<std::string>& taken) {
        for (const auto& control : hubControls()) {
            if (!game::MainPanel::curMainPanel()) return;  // a control led away from the hub
            opened(folder, taken, [&] { tap(control.get()); });
        }
    }
    // Every window that `open` brings up, once per window, and then closes them. Each is
    // pictured on its own: from the top one down, each window, once pictured, is hidden
    // until it closes with the rest, so that no picture is only of the window over it.
    void opened(const fs::path& folder, std::set<std::string>& taken,
                const std::function<void()>& open) {
        const auto before = windows();
        open();
        frames(kFilling);
        std::vector<ui::Panel*> added;
        for (const auto& node : windows())
            if (auto* window = dynamic_cast<ui::Panel*>(node.get());
                window && std::find(before.begin(), before.end(), node) == before.end())
                added.push_back(window);
        // Each window as it shows once those above it are gone: what they made give way
        // comes back.
        for (auto window = added.rbegin(); window != added.rend(); ++window) {
            framed(folder, taken, *window);
            if (std::next(window) == added.rend()) continue;
            (*window)->setVisible(false);
            (*std::next(window))->coverCloseButtons(false);  // on top now: its close is back
            if (engine::Node* root = ui::ScreenHost::current().rootLayer())
                ui::letPassingLinesGiveWay(*root);
        }
        closeAllBut(before);
    }
    // A window by its name; a tab window as each of its tabs, by the tab's page.
    void framed(const fs::path& folder, std::set<std::string>& taken, ui::Panel* window) {
        auto* tabs = dynamic_cast<ui::TabPanel*>(window);
        const int count = tabs && tabs->getTabItems() ? int(tabs->getTabItems()->count()) : 1;
        for (int tab = 0; window && tab < count; ++tab) {
            if (tabs && tab != tabs->getNumCurTab() && tabs->selectTab(tab)) frames(kFilling);
            // A dialog made in code is known by its layout only.
            const std::string& name = support::windowName(*window);
            if (!name.empty() && taken.insert(name).second) seen(folder, *window, name);
        }
    }
    // The court with each column's card pop-up, then the result page it ends on and the
    // detail page that opens from it.
    void aMatch(const fs::path& folder, std::set<std::string>& taken) {
        using game::match::MatchScene;
        ConnectorProxy::Instance()->SendCommand(
            game::MainPanel::curMainPanel(), msg::BattleReport,
            support::textDictionary(
                {{"reportType", "1"}, {"fresh", "0"}, {"reportName", "league-7"}}),
            msg::BattleReport);
        ASSERT_TRUE(framesUntil([] { return MatchScene::curMatchScene() != nullptr; }));
        frames(3);
        seen(folder, *MatchScene::curMatchScene(), "match_stadium");
        for (int side :
             {game::match::PlayerCardView::kLeftButton, game::match::PlayerCardView::kRightButton})
            cardPopUp(folder, taken, side);
        ASSERT_TRUE(tapWhenShown("退出"));
        resultPages(folder, taken);
    }
    void cardPopUp(const fs::path& folder, std::set<std::string>& taken, int side) {
        auto* player = game::match::MatchReportPlayer::curMatchReportPlayer();
        auto* round = player ? player->getRoundView() : nullptr;
        engine::Node* button = nullptr;
        for (std::size_t i = 0; round && round->card(i) && !button; ++i)
            button = tagged(round->card(i), side);
        ASSERT_TRUE(tap(button)) << "a card of each column";
        frames(0.5);
        auto* court = game::match::MatchScene::curMatchScene();
        auto* popup = court ? dynamic_cast<ui::Panel*>(
                                  court->getChildByTag(game::match::PlayerCardView::kPopupTag))
                            : nullptr;
        ASSERT_TRUE(popup) << "the card's pop-up";
        if (taken.insert(popup->getPanelName()).second) seen(folder, *popup, popup->getPanelName());
        court->closePopup();
        frames(0.5);
    }
    void resultPages(const fs::path& folder, std::set<std::string>& taken) {
        using game::MatchResultView;
        ASSERT_TRUE(framesUntil([&] { return sceneWindow(MatchResultView::kPanel) != nullptr; }));
        frames(kFilling);
        taken.insert(MatchResultView::kPanel);
        seen(folder, *sceneWindow(MatchResultView::kPanel), MatchResultView::kPanel);
        ASSERT_TRUE(tapWhenShown("数据统计"));
        ASSERT_TRUE(
            framesUntil([&] { return sceneWindow(MatchResultView::kDetailPanel) != nullptr; }));
        frames(kFilling);
        taken.insert(MatchResultView::kDetailPanel);
        seen(folder, *sceneWindow(MatchResultView::kDetailPanel), MatchResultView::kDetailPanel);
        for (const char* page : {MatchResultView::kDetailPanel, MatchResultView::kPanel})
            if (ui::Panel* window = sceneWindow(page)) window->close(false);
        frames(0.5);
    }
    // The arena as the mode picker opens it, with its rules over it.
    void theArena(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            game::openArenaWindow();
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("奖励规则")); });
        });
    }
    // The elite instances as the mode picker opens them with a team's rewards shown, the
    // sweep's set-up from the sweep button and its progress from the set-up's start.
    void theEliteInstances(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            game::openCompeteWindow(game::kEliteInstancesLayout);
            frames(kFilling);
            EXPECT_TRUE(tapWhenShown("赤城野牛")) << "a team's rewards";
            framed(folder, taken, sceneWindow("elitefuben_main"));
            EXPECT_TRUE(tapWhenShown("扫 荡"));
            frames(kFilling);
            framed(folder, taken, sceneWindow("elitefuben_saodang_1"));
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("开始扫荡")); });
        });
    }
    // The king challenge as the mode picker opens it: a club's detail, the training's set-up,
    // the reward draw and the reset from its buttons, then a training's progress with its
    // quick finish.
    void theKingChallenge(const fs::path& folder, std::set<std::string>& taken) {
        using game::KingChallengeMainPanel;
        opened(folder, taken, [&] {
            game::openCompeteWindow(game::kKingChallengeLayout);
            frames(kFilling);
            auto* map = KingChallengeMainPanel::curKingChallengeMainPanel();
            auto* view =
                map ? dynamic_cast<ui::MapScrollView*>(map->getControlByName("map_view")) : nullptr;
            ASSERT_TRUE(view) << "the king challenge's map";
            opened(folder, taken, [&] {
                EXPECT_TRUE(tap(view->container()->getChildByTag(
                    KingChallengeMainPanel::kOpponentButtonBase + 4)));
            });
            for (const char* button : {"训 练", "重 置"})
                opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown(button)) << button; });
            opened(folder, taken, [&] {
                EXPECT_TRUE(tapWhenShown("领 奖"));
                frames(1);  // the cards dealt face up have turned; their backs are up
            });
            opened(folder, taken, [&] {
                EXPECT_TRUE(tapWhenShown("训 练"));
                frames(kFilling);
                EXPECT_TRUE(tapWhenShown("开始训练"));
                frames(kFilling);
                opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("立即完成")); });
            });
        });
    }
    // The caddy window as the mode picker opens it: the capture and revenge pages from the
    // target tabs, a capture, the new caddy's detail from his slot; and, since the practice
    // server's hunter answers a capture by catching the manager, the window built on that
    // state, as the next login gives it, with the master's tab.
    void theCaddies(const fs::path& folder, std::set<std::string>& taken) {
        const auto caddyTab = [&](int index) {
            auto* window = dynamic_cast<game::CaddyTabPanel*>(
                support::findFirst(ui::ScreenHost::current().rootLayer(), [](engine::Node* node) {
                    return dynamic_cast<game::CaddyTabPanel*>(node) != nullptr;
                }));
            ASSERT_TRUE(window && window->selectTab(index));
            frames(kFilling);
        };
        opened(folder, taken, [&] {
            game::openCaddyWindow();
            frames(kFilling);
            caddyTab(2);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("复仇")); });
            caddyTab(1);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("抓捕")); });
            EXPECT_TRUE(tapWhenShown("抓捕"));
            EXPECT_TRUE(tapWhenShown("开始抓捕"));
            caddyTab(0);
            opened(folder, taken, [&] {
                auto* grid = dynamic_cast<game::CaddyListControl*>(support::findFirst(
                    ui::ScreenHost::current().rootLayer(), [](engine::Node* node) {
                        return dynamic_cast<game::CaddyListControl*>(node) != nullptr;
                    }));
                EXPECT_TRUE(grid && tap(grid->slot(0)));
            });
        });
        opened(folder, taken, [&] {
            game::storeCaddyState(game::CaddyTabPanel::kEnslaved);
            game::openCaddyWindow();
        });
    }
    // The line-up's own windows from its buttons, then the tactics' point dialog from the
    // line-up's tactics.
    void theLineup(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("formation")));
            frames(kFilling);
            for (const char* button : {"复制阵容", "更换"})
                opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown(button)) << button; });
            opened(folder, taken, [&] {
                EXPECT_TRUE(tapWhenShown("战术"));
                frames(kFilling);
                opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("加点")); });
            });
        });
    }
    // The club window's own windows from its roster: a player's detail, his skill and his
    // club's career table, the team settings, and the strengthening tab's training screen.
    void theClub(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("team")));
            frames(kFilling);
            opened(folder, taken, [&] {
                EXPECT_TRUE(tapWhenShown("详情"));
                frames(kFilling);
                opened(folder, taken, [&] { EXPECT_TRUE(tap(named("skill1"))); });
                opened(folder, taken, [&] { EXPECT_TRUE(tap(named("career"))); });
            });
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("球队设置")); });
            opened(folder, taken, [&] { EXPECT_TRUE(tap(named("team_star"))); });
            // The rebirth page, with a refusal over it, then with the confirmation.
            for (const char* player : {"101", "103"})
                opened(folder, taken, [&] { EXPECT_TRUE(tap(rebirthButtonOf(player))) << player; });
            EXPECT_TRUE(tapWhenShown("强化"));
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tap(named("team_AddPoint1"))); });
            theTrainingCamp(folder, taken);
            theEquipment(folder, taken);
        });
    }
    // The club window's equipment tab with the first player's shoes: the change dialog from
    // the owned pair, then the exchange window with a piece's detail, then the pair put on
    // and its strengthen page.
    void theEquipment(const fs::path& folder, std::set<std::string>& taken) {
        EXPECT_TRUE(tapWhenShown("装备"));
        frames(kFilling);
        opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("挑选")); });
        opened(folder, taken, [&] {
            EXPECT_TRUE(tapWhenShown("装备商店"));
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("夜袭·控卫球衣")); });
        });
        EXPECT_TRUE(tapWhenShown("一键装备"));
        frames(kFilling);
        opened(folder, taken, [&] { EXPECT_TRUE(tap(named("enhance"))); });
        theChips(folder, taken);
        EXPECT_TRUE(tapWhenShown("球员"));
        frames(kFilling);
    }
    // The chip page of the shoes 方振宇 wears, then the compose page from it.
    void theChips(const fs::path& folder, std::set<std::string>& taken) {
        EXPECT_TRUE(tapWhenShown("方振宇"));
        frames(kFilling);
        ui::Panel* club = window(game::EquipmentPage::kLayout);
        engine::Node* worn = club && club->getPage()
                                 ? club->getPage()->getChildByTag(game::EquipmentPage::kWornTag)
                                 : nullptr;
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(worn ? named("chips", worn) : nullptr));
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("芯片合成")); });
        });
    }
    // The rebirth button of the roster's row of that player.
    static engine::Node* rebirthButtonOf(std::string_view playerId) {
        auto shows = [&](engine::Node* node) {
            const auto* config = ui::configureOf(node);
            const engine::Dictionary* player = config ? config->getDictValue() : nullptr;
            return player && player->text("playerId") == playerId &&
                   support::showsText(node, "转生");
        };
        return support::findFirst(ui::ScreenHost::current().rootLayer(), shows,
                                  support::Hidden::skipped);
    }
    // The training camp's tab with a player chosen, so that his training shows.
    void theTrainingCamp(const fs::path& folder, std::set<std::string>& taken) {
        EXPECT_TRUE(tapWhenShown("集训"));
        frames(kFilling);
        EXPECT_TRUE(tapWhenShown("陈子航"));
        frames(kFilling);
        for (const auto& node : windows())
            if (auto* club = dynamic_cast<ui::Panel*>(node.get());
                club && club->getPanelName() == "team_train" && taken.insert("team_train").second)
                seen(folder, *club, "team_train");
        EXPECT_TRUE(tapWhenShown("球员"));
        frames(kFilling);
    }
    // The talent page from the hub's dock, then its shop: a good's detail on the exchange
    // tab, and the buy-back tab with the detail of a good there, pictured under names of
    // their own since they share their layouts.
    void theTalents(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("talent")));
            frames(kFilling);
            opened(folder, taken, [&] {
                EXPECT_TRUE(tapWhenShown("天赋商店"));
                frames(kFilling);
                opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("天赋书·神射手")); });
                auto* shop = game::TalentShopMainPanel::curTalentShopMainPanel();
                ASSERT_TRUE(shop && shop->selectTab(1));
                frames(kFilling);
                seen(folder, *shop, "talent_shop_buyback");
                const auto before = windows();
                EXPECT_TRUE(tapWhenShown("高级天赋书·内线统治"));
                frames(kFilling);
                for (const auto& node : windows())
                    if (std::find(before.begin(), before.end(), node) == before.end())
                        seen(folder, *node, "talent_shop_detail_buyback");
                closeAllBut(before);
                shop->selectTab(0);
                frames(kFilling);
            });
        });
    }
    // The draft with its player database, each tab on its own, and its scout exchange.
    void theDraft(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("draft")));
            frames(kFilling);
            opened(folder, taken, [&] {
                EXPECT_TRUE(tap(named("database")));
                frames(kFilling);
                databaseTabs(folder, taken);
            });
            opened(folder, taken, [&] { EXPECT_TRUE(tap(named("exchange"))); });
        });
    }
    void databaseTabs(const fs::path& folder, std::set<std::string>& taken) {
        ui::TabPanel* tabs = nullptr;
        for (const auto& node : windows())
            if (auto* window = dynamic_cast<ui::TabPanel*>(node.get())) tabs = window;
        ASSERT_TRUE(tabs && tabs->getTabItems()) << "the player database";
        taken.insert("show_datebase");
        for (int tab = 0; tab < int(tabs->getTabItems()->count()); ++tab) {
            if (tab != tabs->getNumCurTab()) ASSERT_TRUE(tabs->selectTab(tab));
            frames(kFilling);
            seen(folder, *tabs, "show_datebase_" + std::to_string(tab + 1));
        }
    }
    // The profile settings from the hub's settings list.
    void theProfile(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("settings")));
            frames(0.5);
            EXPECT_TRUE(tapWhenShown("经理设置"));
        });
    }
    // The bag from the hub's dock with both its tabs, an item's use page, and the loudspeaker
    // page that the loudspeaker's use page leads to.
    void theBag(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("package")));
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("中级训练卡")); });
            opened(folder, taken, [&] {
                EXPECT_TRUE(tapWhenShown("喇叭"));
                frames(kFilling);
                EXPECT_TRUE(tapWhenShown("去使用"));
            });
        });
    }
    // The market from the hub's dock, then a good's buy dialog.
    void theMarket(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("market", named("dock"))));
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("体力药水")); });
        });
    }
    // The coaching page from the day's liveness task at the end of its list, then its
    // exercise chooser.
    void theCoaching(const fs::path& folder, std::set<std::string>& taken) {
        game::AttendancePage::NewTab();
        ASSERT_TRUE(tapWhenShown("活跃度"));
        frames(kFilling);
        ASSERT_TRUE(drag(find("商城购物"), find("每日签到"))) << "the list moved on";
        opened(folder, taken, [&] {
            EXPECT_TRUE(tapWhenShown("教练特训"));
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("选择训练")); });
        });
    }
    // The activity hub's fund, next-day gifts, sponsorship and group purchase from their
    // tiles, then the elite match's notice as the hub shows it when the match opens.
    void theActivities(const fs::path& folder, std::set<std::string>& taken) {
        for (const int actId :
             {game::kFund, game::kNextDayGifts, game::kSponsorship, game::kGroupBuying})
            opened(folder, taken, [&] {
                EXPECT_TRUE(tap(named("act", named("dock"))));
                frames(kFilling);
                EXPECT_TRUE(tapActivityTile(actId)) << actId;
            });
        opened(folder, taken,
               [&] { EXPECT_GT(server->push(msg::ClassicActivityNotify, R"({"state": 0})"), 0); });
    }
    // The financial plans from their tile of the activity hub, then a plan bought and the
    // collection page it opens.
    void theFinancialPlans(const fs::path& folder, std::set<std::string>& taken) {
        const auto openPlans = [&] {
            EXPECT_TRUE(tap(named("act", named("dock"))));
            frames(kFilling);
            EXPECT_TRUE(tapActivityTile(game::kFinancialPlans));
            frames(kFilling);
        };
        opened(folder, taken, openPlans);
        opened(folder, taken, [&] {
            openPlans();
            EXPECT_TRUE(
                tap(support::findFirst(sceneWindow("activity_financial"), [](engine::Node* node) {
                    return support::showsText(node, "购 买");
                })));
            frames(0.5);
            EXPECT_TRUE(tapWhenShown("确 定"));
        });
    }
    // The rankings from the player's own profile, through each of their tabs.
    void theRankings(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("profile")));
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("排行榜")); });
        });
    }
    // The welfare window, through each of its tabs, and the seven-day targets, from their
    // tiles of the activity hub.
    void theWelfare(const fs::path& folder, std::set<std::string>& taken) {
        for (const int actId : {game::kWelfare, game::kSevenDayTargets})
            opened(folder, taken, [&] {
                EXPECT_TRUE(tap(named("act", named("dock"))));
                frames(kFilling);
                EXPECT_TRUE(tapActivityTile(actId)) << actId;
            });
    }
    // The elite match from its row of the cool-down list, then its card page and the boss's
    // detail.
    void theEliteMatch(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            EXPECT_TRUE(
                tapWhenShown(shows("精英赛场已开启") ? "精英赛场已开启" : "精英赛场未开启"));
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("使用卡牌")); });
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("详情")); });
        });
    }
    // The league window from the hub's button: outside any league its list and the found
    // dialog; then a league founded there, an applicant taken in, and each of its tabs, the
    // position window from the member page, the senior shop's quantity window and group mail.
    void theLeague(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] { EXPECT_TRUE(tap(named("league"))); });
        EXPECT_TRUE(tap(named("league")));
        frames(kFilling);
        EXPECT_TRUE(tapWhenShown("创建我的联盟"));
        frames(kFilling);
        ui::Panel* found = laidOut("league_create");
        ASSERT_TRUE(found) << "the found dialog";
        framed(folder, taken, found);
        for (const auto& [field, text] : {std::pair{"groupName", "飞龙联盟"},
                                          {"groupShort", "飞龙"},
                                          {"groupDesc", "一起打进总决赛"}})
            if (auto* input = dynamic_cast<ui::TextField*>(named(field))) input->setText(text);
        EXPECT_TRUE(tapWhenShown("创建"));
        frames(kFilling);
        auto* league = dynamic_cast<ui::TabPanel*>(laidOut("league_main"));
        ASSERT_TRUE(league && league->selectTab(2)) << "the founder's window";
        frames(kFilling);
        EXPECT_TRUE(tapWhenShown("同意"));
        frames(kFilling);
        framed(folder, taken, league);
        ASSERT_TRUE(league->selectTab(1));
        frames(kFilling);
        opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("Lv.55")); });
        ASSERT_TRUE(league->selectTab(4));
        frames(kFilling);
        EXPECT_TRUE(tapWhenShown("高级商店"));
        frames(kFilling);
        opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("S级球员卡")); });
        ASSERT_TRUE(league->selectTab(0));
        frames(kFilling);
        opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("群发邮件")); });
        league->close(false);
        frames(0.5);
    }
    // The guild war from the schedule's join button on this war day, in the league founded
    // above: its sign-up page, where the league signs up, then the war page by the same
    // button.
    void theGuildWar(const fs::path& folder, std::set<std::string>& taken) {
        const auto joinFromTheSchedule = [&] {
            EXPECT_TRUE(tap(named("act", named("managermatch")->parent()->getChildByTag(109))));
            frames(kFilling);
            EXPECT_TRUE(tapWhenShown("参 加"));
        };
        opened(folder, taken, [&] {
            joinFromTheSchedule();
            frames(kFilling);
            EXPECT_TRUE(tapWhenShown("报名参战"));
        });
        opened(folder, taken, joinFromTheSchedule);
    }
    // The open window known by that name, a dialog made in code by its layout.
    static ui::Panel* laidOut(std::string_view name) {
        for (const auto& node : windows())
            if (auto* window = dynamic_cast<ui::Panel*>(node.get());
                window && (window->getPanelName() == name || window->layoutName() == name))
                return window;
        return nullptr;
    }
    // The room list's windows: a room change asked of a manager in another room, the
    // purchase of matches, then the auto battle's set-up and, once begun, its progress.
    void theRooms(const fs::path& folder, std::set<std::string>& taken) {
        server->reply(msg::MatchList, kInARoom);
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("managermatch")));
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("进入")); });
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("购买")); });
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("自动挂机")); });
        });
        server->forget(msg::MatchList);
        // The rooms themselves, a normal room and a boss room from their cards, with the
        // notices of a lost quick fight and of the room finished at once.
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("managermatch")));
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("进入")); });
            opened(folder, taken, [&] {
                EXPECT_TRUE(tapWhenShown("进入"));
                frames(kFilling);
                server->reply(msg::MatchRoomFightQuick, R"({"teamId": 20001, "success": 0})");
                opened(folder, taken, [&] {
                    EXPECT_TRUE(tapWhenShown("快速完成"));
                    EXPECT_TRUE(tapWhenShown("确 定"));
                });
                server->forget(msg::MatchRoomFightQuick);
                opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("全部完成")); });
            });
            opened(folder, taken, [&] { EXPECT_TRUE(tap(roomCardButton("5"))); });
        });
        // The list first: a tab chosen on it would close the progress page beside it.
        const auto before = windows();
        EXPECT_TRUE(tap(named("managermatch")));
        frames(kFilling);
        opened(folder, taken, [&] {
            EXPECT_TRUE(tapWhenShown("自动挂机"));
            frames(kFilling);
            EXPECT_TRUE(tapWhenShown("最多"));
            EXPECT_TRUE(tapWhenShown("开始挂机"));
        });
        closeAllBut(before);
    }
    // The mail from the hub's dock, each of its tabs under a name of its own since they
    // share their layout, then a mail's detail and the writer.
    void theMail(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("mail")));
            frames(kFilling);
            auto* tabs = dynamic_cast<game::MailTabPanel*>(laidOut(game::MailTabPanel::kLayout));
            ASSERT_TRUE(tabs) << "the mail window";
            taken.insert(std::string(game::MailTabPanel::kLayout));
            for (int tab = 0; tab < game::MailTabPanel::kTabs; ++tab) {
                if (tab != tabs->getNumCurTab()) ASSERT_TRUE(tabs->selectTab(tab));
                frames(kFilling);
                seen(folder, *tabs, "mail_main_" + std::to_string(tab + 1));
            }
            ASSERT_TRUE(tabs->selectTab(0));
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("赛季中期奖励")); });
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("写邮件")); });
        });
    }
    // The friends window from the profile's friends button, its lists and the friend team each
    // under a name of its own, the friend menu on a friend, the invitation from a seat made
    // empty, and the quick picker from the mail writer.
    void theFriends(const fs::path& folder, std::set<std::string>& taken) {
        const auto before = windows();
        EXPECT_TRUE(tap(named("profile")));
        frames(kFilling);
        EXPECT_TRUE(tapWhenShown("好友"));
        frames(kFilling);
        auto* tabs = dynamic_cast<game::FriendsTabPanel*>(laidOut(game::FriendsTabPanel::kLayout));
        ASSERT_TRUE(tabs) << "the friends window";
        taken.insert(std::string(game::FriendsTabPanel::kLayout));
        seen(folder, *tabs, "friend_main_1");
        opened(folder, taken, [&] { EXPECT_TRUE(tap(inPage(*tabs, "赤岩猛犸"))); });
        ASSERT_TRUE(tabs->selectTab(game::FriendsTabPanel::kBlacklistTab));
        frames(kFilling);
        seen(folder, *tabs, "friend_main_2");
        ASSERT_TRUE(tabs->selectTab(game::FriendsTabPanel::kTeamTab));
        frames(kFilling);
        taken.insert("friend_team");
        seen(folder, *tabs, "friend_team");
        EXPECT_TRUE(tap(inPage(*tabs, "移出队伍")));
        EXPECT_TRUE(tapWhenShown("确 定"));
        frames(kFilling);
        opened(folder, taken, [&] { EXPECT_TRUE(tap(inPage(*tabs, "邀请好友"))); });
        closeAllBut(before);
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("mail")));
            frames(kFilling);
            EXPECT_TRUE(tapWhenShown("写邮件"));
            frames(kFilling);
            EXPECT_TRUE(tapWhenShown("选择好友"));
        });
    }
    // The first node in the tab window's shown page that shows the text.
    static engine::Node* inPage(ui::TabPanel& tabs, std::string_view text) {
        return support::findFirst(
            tabs.getPage(), [&](engine::Node* node) { return support::showsText(node, text); },
            support::Hidden::skipped);
    }
    // Another manager's card, from the private tab of a chat with him.
    void theOtherManagersCard(const fs::path& folder, std::set<std::string>& taken) {
        auto* hub = game::MainPanel::curMainPanel();
        if (!hub) return;
        engine::Node* dock = hub->getChildByTag(game::MainPanel::kBottomBar);
        opened(folder, taken, [&] {
            tap(hub->getControlByName("chat", dock ? dock->getChildByTag(103) : nullptr));
            EXPECT_TRUE(tapWhenShown(kTalker)) << "a name in the talk";
            EXPECT_TRUE(tapWhenShown("私 聊"));
            frames(kFilling);
            EXPECT_TRUE(tapWhenShown("查看资料")) << "the private tab's card button";
            EXPECT_TRUE(framesUntil([] { return laidOut("managerinfo2") != nullptr; }));
        });
    }
    // The mascot escort from the activity hub's tile: its menu with the mascots it
    // leads to, and the map from it with the start page and a balloon's robbery over it.
    void theEscort(const fs::path& folder, std::set<std::string>& taken) {
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("act", named("dock"))));
            frames(kFilling);
            EXPECT_TRUE(tapActivityTile(game::kMascots)) << "the mascots' tile";
            frames(kFilling);
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("我的吉祥物")); });
        });
        opened(folder, taken, [&] {
            EXPECT_TRUE(tap(named("act", named("dock"))));
            frames(kFilling);
            EXPECT_TRUE(tapActivityTile(game::kMascots)) << "the mascots' tile";
            frames(kFilling);
            EXPECT_TRUE(tapWhenShown("进入护送"));
            frames(kFilling);
            framed(folder, taken, sceneWindow("mascot_main"));
            opened(folder, taken, [&] { EXPECT_TRUE(tapWhenShown("护 送")); });
            opened(folder, taken, [&] {
                auto* map = game::MascotMainPanel::curMascotMainPanel();
                EXPECT_TRUE(tap(support::findFirst(map ? map->getBalloonWithMgrId("2101") : nullptr,
                                                   [](engine::Node* node) {
                                                       return dynamic_cast<engine::Control*>(
                                                                  node) != nullptr;
                                                   })))
                    << "a balloon on the map";
            });
        });
    }
    // The way into the room on the list's card at that position.
    static engine::Node* roomCardButton(std::string_view position) {
        auto* card = dynamic_cast<game::ManagerRoomCard*>(
            support::findFirst(ui::ScreenHost::current().rootLayer(), [&](engine::Node* node) {
                auto* found = dynamic_cast<game::ManagerRoomCard*>(node);
                return found && found->getPos() == position;
            }));
        return card && card->getCellContent()
                   ? card->getCellContent()->getChildByTag(game::ManagerRoomCard::kEnterButton)
                   : nullptr;
    }
    // The chat's menu on another manager's name, as a tap on it opens it.
    void theNameMenu(const fs::path& folder, std::set<std::string>& taken) {
        auto* hub = game::MainPanel::curMainPanel();
        if (!hub) return;
        engine::Node* dock = hub ? hub->getChildByTag(game::MainPanel::kBottomBar) : nullptr;
        opened(folder, taken, [&] {
            tap(hub->getControlByName("chat", dock ? dock->getChildByTag(103) : nullptr));
            EXPECT_TRUE(tapWhenShown(kTalker)) << "a name in the talk";
        });
    }

    // The screen shows its page (a window made in code: itself) and the page draws: the
    // frame changes where it is hidden. Then its picture, when pictures are asked for.
    void seen(const fs::path& folder, engine::Node& window, const std::string& name) {
        auto* panel = dynamic_cast<ui::Panel*>(&window);
        engine::Node& page = panel && panel->getPage() ? *panel->getPage() : window;
        EXPECT_TRUE(showsOnScreen(page)) << name << ": its page is not shown";
        const auto shown = frame();
        page.setVisible(false);
        const auto hidden = frame();
        page.setVisible(true);
        EXPECT_GE(differing(shown, hidden, kDrawnPixels), kDrawnPixels)
            << name << ": its page draws nothing";
        for (const std::string& line : textsOutsideTheirBoxes(window))
            ADD_FAILURE() << name << " at " << GetParam().width << " × " << GetParam().height
                          << ": " << line;
        for (const std::string& line : drawnTreeFaults(window))
            ADD_FAILURE() << name << " at " << GetParam().width << " × " << GetParam().height
                          << ": " << line;
        expectKeptFrameAsDrawnWhole(name);
        if (!folder.empty()) picture(folder, name);
    }
    // Drawn over the frame without its page, the frame must hold what it holds drawn whole.
    void expectKeptFrameAsDrawnWhole(const std::string& name) {
        auto* backend = dynamic_cast<engine::SdlBackend*>(engine::Director::instance().backend());
        if (!backend || !backend->keepsFrame()) return;
        const auto kept = frame();
        const engine::Size size = backend->frameSize();
        backend->resizeFrame(static_cast<int>(size.width), static_cast<int>(size.height));
        const long stale = differing(kept, frame(), kept.width * kept.height);
        EXPECT_EQ(stale, 0) << name << ": pixels the kept frame left from before";
    }
    static engine::PixelImage frame() {
        auto& director = engine::Director::instance();
        director.drawFrame();
        auto* backend = dynamic_cast<engine::SdlBackend*>(director.backend());
        return backend ? backend->readFrame() : engine::PixelImage{};
    }
    void picture(const fs::path& folder, const std::string& name) {
        const auto answer = send("shot " + (folder / (name + ".png")).string());
        EXPECT_TRUE(answer.starts_with("{\"ok\":true")) << name << ": " << answer;
        std::printf("%s\n", (folder / (name + ".png")).c_str());
    }
};

TEST_P(Screenshots, EveryBuiltScreenOpensThroughItsOpenerAndDraws) {
    const char* out = std::getenv("TIPOFF_SCREENSHOTS");
    const fs::path folder = out && *out ? fs::path(out) / GetParam().folder : "";  // empty: none
    if (!folder.empty()) fs::create_directories(folder);

    Start how;
    how.width = GetParam().width;
    how.height = GetParam().height;
    how.window = GetParam().window;
    if (how.window) {
        if (const std::string missing = support::VirtualDisplay::missingTools(); !missing.empty()) {
            ASSERT_FALSE(support::runsInCi()) << support::kMissingInCi << missing;
            GTEST_SKIP() << "needs " << missing << " (packages xvfb and xdotool)";
        }
        // Outlives the window, which goes with the fixture.
        static support::VirtualDisplay display;
        static const bool started = display.start();
        ASSERT_TRUE(started) << "Xvfb did not start";
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    startAtTheHub(how);
    ASSERT_FALSE(HasFatalFailure());
    if (how.window) support::pinLoadedLibraries();
    std::set<std::string> taken{"hub"};
    for (ui::Panel* window : popUps()) framed(folder, taken, window);
    closePopUps();
    ASSERT_TRUE(game::MainPanel::curMainPanel());
    seen(folder, *game::MainPanel::curMainPanel(), "hub");
    aMatch(folder, taken);
    ASSERT_FALSE(HasFatalFailure());
    theArena(folder, taken);
    theEliteInstances(folder, taken);
    theKingChallenge(folder, taken);
    theCaddies(folder, taken);
    theLineup(folder, taken);
    theClub(folder, taken);
    theTalents(folder, taken);
    theDraft(folder, taken);
    theProfile(folder, taken);
    theBag(folder, taken);
    theMarket(folder, taken);
    theCoaching(folder, taken);
    theEliteMatch(folder, taken);
    theLeague(folder, taken);
    theGuildWar(folder, taken);
    theRooms(folder, taken);
    theActivities(folder, taken);
    theWelfare(folder, taken);  // after the activity hub itself was taken
    theFinancialPlans(folder, taken);
    theMail(folder, taken);
    theRankings(folder, taken);
    theEscort(folder, taken);
    throughTheHub(folder, taken);
    theNameMenu(folder, taken);  // after the chat itself was taken bare
    theOtherManagersCard(folder, taken);
    theFriends(folder, taken);
    for (const auto& name : builtScreens()) {
        if (taken.count(name) || isOpen(name)) continue;  // already taken, or the hub's own
        const auto before = windows();
        auto window = ui::Panel::create(name);
        if (!window || !window->getPage()) continue;  // a card or a list row
        ADD_FAILURE() << name << ": no opener reached it; open it above the way the game does";
        window->show();
        frames(kFilling);
        seen(folder, *window, name);
        closeAllBut(before);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, Screenshots,
                         testing::Values(Screen{960, 640, ""}, Screen{2400, 1080, "wide"},
                                         Screen{960, 640, "window", true}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) +
                                    (info.param.window ? "InAWindow" : "");
                         });

}  // namespace
}  // namespace journeys
