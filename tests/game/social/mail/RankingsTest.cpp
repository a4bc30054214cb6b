// The rankings by taps from the player's own profile: the tab window, each tab's request and
// rows with the player among them, the next page of a long list, and a manager's row
// leading on to his profile.
#include <gtest/gtest.h>

#include <string>

#include "MailFixture.h"
#include "engine/controls/Control.h"
#include "game/data/StaticGameData.h"
#include "game/social/profile/ManagerInfoPanel.h"
#include "protocol/ids/rankings.h"
#include "protocol/ids/role.h"
#include "support/SceneSearch.h"
#include "ui/page/SubPage.h"
#include "ui/page/TabPanel.h"

namespace mail_test {
namespace {

using game::ManagerInfoPanel;

class RankingsTest : public MailTest {
  protected:
    // The rankings window from the profile that the hub's portrait opens.
    ui::TabPanel* openRankings() {
        tap(hubButton("profile"));
        EXPECT_TRUE(arrived(msg::RoleInfo));
        EXPECT_TRUE(tapText("排行榜"));
        EXPECT_TRUE(until([&] { return rankings() && rankings()->getPage(); }));
        return rankings();
    }
    ui::TabPanel* rankings() const {
        return dynamic_cast<ui::TabPanel*>(findFirst([](engine::Node* node) {
            auto* tabs = dynamic_cast<ui::TabPanel*>(node);
            return tabs && tabs->getPanelName().starts_with("ranklist_");
        }));
    }
    // A tap on the tab's own button.
    void tapTab(int index) {
        ui::TabPanel* tabs = rankings();
        ASSERT_TRUE(tabs);
        engine::Node* button = support::findFirst(tabs, [&](engine::Node* node) {
            return dynamic_cast<engine::Control*>(node) &&
                   node->tag() == ui::TabPanel::kFirstTabTag - index;
        });
        ASSERT_TRUE(button) << "tab " << index;
        tap(button);
        frames(3);
    }
    // The node showing the other text in the rankings' row that shows the text.
    engine::Node* inRowOf(std::string_view text, std::string_view other) const {
        const auto showing = [](std::string_view words) {
            return [words](engine::Node* node) { return support::showsText(node, words); };
        };
        engine::Node* row = support::findFirst(rankings(), showing(text), support::Hidden::skipped);
        while (row && !dynamic_cast<ui::SubPage*>(row)) row = row->parent();
        return row ? support::findFirst(row, showing(other), support::Hidden::skipped) : nullptr;
    }
    const engine::Array* rows(const char* key) const {
        ui::PanelPage* page = rankings() ? rankings()->getPage() : nullptr;
        return page && page->getRootDict() ? page->getRootDict()->array(key) : nullptr;
    }
    std::string ownName() const {
        return game::StaticGameData::sharedInstance()->getManagerInfo()->text("managerName");
    }
};

TEST_F(RankingsTest, EachTabAsksForItsListAndShowsItsRowsWithThePlayerAmongThem) {
    ASSERT_TRUE(openRankings());
    struct Case {
        int tab;
        int request;
        const char* layout;
        const char* list;
        const char* shownRow;
        bool ownRow;
    };
    for (const Case& c :
         {Case{0, msg::GroupRank, "ranklist_main", "groupList", "星河联盟", false},
          Case{1, msg::ManagerRank, "ranklist_manager", "managerList", "金沙旋风", true},
          Case{2, msg::TeamRank, "ranklist_team", "teamList", "金沙旋风队", false},
          Case{3, msg::PlayerRank, "ranklist_player", "playerList", "陈子航", true}}) {
        SCOPED_TRACE(c.layout);
        const std::size_t asked = server->count(static_cast<uint16_t>(c.request));
        if (c.tab != 0) tapTab(c.tab);
        // The first tab asked as the window opened.
        ASSERT_TRUE(arrived(c.request, c.tab == 0 ? 1 : asked + 1));
        EXPECT_EQ(lastBody(c.request)->text("pageNum"), "0");
        EXPECT_EQ(rankings()->getPanelName(), c.layout);
        // The tab's own answer first: some names show on the hub's chat line as well.
        ASSERT_TRUE(until([&] { return rows(c.list) != nullptr; }));
        EXPECT_TRUE(until([&] { return shows(c.shownRow); }));
        if (c.ownRow) EXPECT_TRUE(shows(ownName())) << "the player's own row";
        EXPECT_GT(rows(c.list)->count(), 0u);
        shot(c.layout);
    }
}

TEST_F(RankingsTest, ALongListAsksForItsNextPageAndAddsItsRows) {
    ASSERT_TRUE(openRankings());
    ASSERT_TRUE(until([&] { return rows("groupList") && rows("groupList")->count() == 8; }));
    rankings()->getPage()->loadItemsForNextPage(nullptr);
    ASSERT_TRUE(arrived(msg::GroupRank, 2));
    EXPECT_EQ(lastBody(msg::GroupRank)->text("pageNum"), "1");
    EXPECT_TRUE(until([&] { return rows("groupList")->count() == 12; }));
    EXPECT_EQ(rows("groupList")->dictAt(11)->text("groupName"), "晨曦篮球会");
}

TEST_F(RankingsTest, AManagersRowOpensHisProfileAndTheTeamsRowItsManagers) {
    ASSERT_TRUE(openRankings());
    struct Case {
        int tab;
        const char* row;
        const char* roleId;
        const char* manager;
    };
    for (const Case& c :
         {Case{1, "银湾海燕", "9002", "银湾海燕"}, Case{2, "墨谷山猫队", "9003", "墨谷山猫"}}) {
        SCOPED_TRACE(c.row);
        tapTab(c.tab);
        // The name can show in the tab before: the row is there once its button is.
        ASSERT_TRUE(until([&] { return inRowOf(c.row, "查看") != nullptr; }));
        const std::size_t asked = server->count(msg::RoleInfo);
        tap(inRowOf(c.row, "查看"));
        ASSERT_TRUE(arrived(msg::RoleInfo, asked + 1));
        EXPECT_EQ(lastBody(msg::RoleInfo)->text("roleId"), c.roleId);
        ManagerInfoPanel* opened = nullptr;
        EXPECT_TRUE(until([&] {
            opened = dynamic_cast<ManagerInfoPanel*>(findFirst([&](engine::Node* node) {
                auto* page = dynamic_cast<ManagerInfoPanel*>(node);
                return page && page->getRootDict() &&
                       page->getRootDict()->text("managerName") == c.manager;
            }));
            return opened != nullptr;
        }));
        for (engine::Node* node = opened; node; node = node->parent())
            if (auto* window = dynamic_cast<ui::Panel*>(node)) {
                window->close(false);
                break;
            }
        frames(3);
    }
}

}  // namespace
}  // namespace mail_test
