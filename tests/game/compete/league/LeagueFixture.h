// The league window at the hub against the practice server: opened by the hub's league
// button, with the player outside any league (the practice server's start), and the ways
// in by taps: joining the league that accepts at once, or founding one's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Label.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/league/LeaguePanel.h"
#include "protocol/ids/guild.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/TabItem.h"

namespace league_test {

class LeagueTest : public compete_test::CompeteTest {
  protected:
    // The hub's league button, as the player taps it.
    engine::Node* hubButton(std::string_view name) const {
        return findFirst([&](engine::Node* node) {
            const auto* config = ui::configureOf(node);
            return config && config->getName() == name;
        });
    }
    game::LeaguePanel* leagueWindow() const {
        return dynamic_cast<game::LeaguePanel*>(findFirst(
            [](engine::Node* node) { return dynamic_cast<game::LeaguePanel*>(node) != nullptr; }));
    }
    std::vector<std::string> tabTitles() const {
        std::vector<std::string> titles;
        game::LeaguePanel* window = leagueWindow();
        if (!window || !window->getTabItems()) return titles;
        for (const auto& item : *window->getTabItems())
            if (auto* tab = dynamic_cast<ui::TabItem*>(item.get()))
                titles.push_back(tab->getTitle());
        return titles;
    }
    // Taps the league button; true once the league's answer (or refusal) built the tabs.
    bool openLeague() {
        const std::size_t asked = server->count(msg::MyGroupInfo);
        tap(hubButton("league"));
        return arrived(msg::MyGroupInfo, asked + 1) && until([&] { return !tabTitles().empty(); });
    }
    // Shown in the league window itself (the hub's chat line shows names too).
    bool shown(std::string_view text) const {
        return support::findFirst(
                   leagueWindow(),
                   [&](engine::Node* node) { return support::showsText(node, text); },
                   support::Hidden::skipped) != nullptr;
    }
    // Taps the text shown in the league window (the hub's chat line may show the same name).
    bool tapShown(std::string_view text) {
        if (!until([&] { return shown(text); })) return false;
        tap(support::findFirst(
            leagueWindow(), [&](engine::Node* node) { return support::showsText(node, text); },
            support::Hidden::skipped));
        frames(2);
        return true;
    }
    bool tapText(std::string_view text) {
        if (!until([&] { return findText(text) != nullptr; })) return false;
        tap(findText(text));
        frames(2);
        return true;
    }
    ui::AlertPanel* alert() const {
        return dynamic_cast<ui::AlertPanel*>(findFirst(
            [](engine::Node* node) { return dynamic_cast<ui::AlertPanel*>(node) != nullptr; }));
    }
    // Every word the open alert shows, run together.
    std::string alertWords() const {
        std::string words;
        ui::AlertPanel* shown = alert();
        if (!shown) return words;
        support::findFirst(shown, [&](engine::Node* node) {
            if (auto* label = dynamic_cast<engine::Label*>(node)) words += label->string();
            return false;
        });
        return words;
    }
    // Joins the league that takes an application at once, from the list.
    bool joinByTaps() {
        if (!openLeague() || !tapText("星河联盟【星河】") || !tapText("确 定")) return false;
        return until([&] { return tabTitles().size() == 4; });
    }
    // Founds a league of one's own from the list's first cell.
    bool createByTaps(const std::string& name = "飞龙联盟", const std::string& shortName = "飞龙") {
        if (!openLeague() || !tapText("创建我的联盟")) return false;
        if (!typeInto("groupName", name) || !typeInto("groupShort", shortName)) return false;
        if (!typeInto("groupDesc", "一起打进总决赛")) return false;
        if (!tapText("创建")) return false;
        return until([&] { return tabTitles().size() == 6; });
    }
    bool typeInto(std::string_view field, const std::string& text);
    bool selectTab(std::string_view title) {
        const auto titles = tabTitles();
        for (std::size_t i = 0; i < titles.size(); ++i)
            if (titles[i] == title && leagueWindow()->selectTab(static_cast<int>(i))) {
                frames(5);
                return true;
            }
        return false;
    }
};

}  // namespace league_test
