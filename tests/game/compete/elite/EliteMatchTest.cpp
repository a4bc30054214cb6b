// The elite match from the hub's cool-down list: the join and both rankings, a fight whose
// compact report plays on the score bar, a card played from the card page, and the event's
// end with the own team's place.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/JsonReader.h"
#include "engine/scene/Director.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/elite/EliteCardPanel.h"
#include "game/compete/elite/EliteMatchPanel.h"
#include "game/data/DataDmc.h"
#include "protocol/MessageIds.h"

namespace compete_test {
namespace {

using game::EliteMatchPanel;

class EliteMatchTest : public CompeteTest {
  protected:
    EliteMatchPanel* openElite() {
        engine::Node* row = findText("精英赛场已开启");
        if (!row) row = findText("精英赛场未开启");
        EXPECT_TRUE(row) << "the cool-down list's row";
        if (!row) return nullptr;
        tap(row);
        EXPECT_TRUE(until([&] { return page(EliteMatchPanel::kLayout) != nullptr; }));
        auto* elite = dynamic_cast<EliteMatchPanel*>(page(EliteMatchPanel::kLayout));
        if (elite) EXPECT_TRUE(until([&] { return findText("天穹之翼") && findText("熔岩巨像"); }));
        return elite;
    }
    // Every text on the screen, one after another.
    std::string shownWords() const {
        std::string words;
        findFirst([&](engine::Node* node) {
            engine::NodeReport report;
            node->report(report);
            if (report.text) words += *report.text;
            return false;
        });
        return words;
    }
};

TEST_F(EliteMatchTest, OpeningJoinsAndShowsBothRankings) {
    EliteMatchPanel* elite = openElite();
    ASSERT_TRUE(elite);
    EXPECT_EQ(EliteMatchPanel::curEliteMatchPanel(), elite);
    EXPECT_TRUE(arrived(msg::ClassicRoleJoin));
    EXPECT_TRUE(arrived(msg::ClassicTeamRank));
    EXPECT_TRUE(findText("剩余体力 600000"));
    EXPECT_TRUE(findText("神射")) << "the card with its static row";
    const engine::Dictionary* root = elite->getRootDict();
    EXPECT_EQ(root->text("bossico"), "6");
    EXPECT_EQ(root->array("rankList")->dictAt(2)->text("ranking"), "3");
    EXPECT_EQ(root->text("bossMoney"), "400000") << "the reward of the team's place 2";
    // The poll asks for the managers too; their ranking leaves the teams' in place.
    ASSERT_TRUE(until([&] { return root->array("managerRankList") != nullptr; }, 6000));
    EXPECT_EQ(root->text("ranking"), "7");
    EXPECT_EQ(root->array("rankList")->dictAt(0)->text("name"), "天穹之翼");
    tap(button("个人排名"));
    ASSERT_TRUE(until([&] { return findText("顾长风"); }));
    EXPECT_TRUE(elite->getManagerRankTitle()->isVisible());
    EXPECT_FALSE(elite->getTeamRankTitle()->isVisible());
    shot("elite_main");
}

TEST_F(EliteMatchTest, AFightPlaysItsCompactReportToTheEnd) {
    EliteMatchPanel* elite = openElite();
    ASSERT_TRUE(elite);
    tap(button("挑 战"));
    ASSERT_TRUE(arrived(msg::ClassicManagerFight));
    ASSERT_TRUE(until([&] { return elite->getMatchPanel()->getIsPlay(); }));
    EXPECT_TRUE(game::DataDmc::curDataDmc()->dict(game::DataDmc::kEliteReport));
    for (int i = 0; i < 20; ++i) engine::Director::instance().stepFrame(1.0f);
    EXPECT_TRUE(findText("第1节"));
    shot("elite_match_playing");
    for (int i = 0; i < 160 && elite->getMatchPanel()->getIsPlay(); ++i)
        engine::Director::instance().stepFrame(1.0f);
    EXPECT_FALSE(elite->getMatchPanel()->getIsPlay());
    // The last shown step is each quarter's last but one.
    const auto report = engine::JsonReader::parseDictionary(
        game::DataDmc::curDataDmc()->dict(game::DataDmc::kEliteReport)->text("report"));
    ASSERT_TRUE(report);
    const engine::Array* last = report->array("Report")->dictAt(3)->array("data");
    const engine::Dictionary* final = last->dictAt(last->count() - 2);
    EXPECT_TRUE(findText("第4节"));
    EXPECT_TRUE(findText("00:20"));
    EXPECT_EQ(elite->getMatchPanel()->getScoreLabel(true)->getLabel()->string(),
              std::to_string(final->intValue("A")));
    EXPECT_EQ(elite->getMatchPanel()->getScoreLabel(false)->getLabel()->string(),
              std::to_string(final->intValue("B")));
    shot("elite_match_end");
}

TEST_F(EliteMatchTest, ACardPlayedFromTheCardPageIsLoggedAndUsedUp) {
    EliteMatchPanel* elite = openElite();
    ASSERT_TRUE(elite);
    ASSERT_TRUE(button("使用卡牌"));
    tap(button("使用卡牌"));
    ASSERT_TRUE(arrived(msg::ClassicAboutTeamRank));
    ASSERT_TRUE(until([&] { return findText("铁壁巨像") && findText("我的队伍"); }));
    shot("elite_card");
    tap(button("使用"));
    ASSERT_TRUE(arrived(msg::ClassicManagerUseCard));
    EXPECT_EQ(lastBody(msg::ClassicManagerUseCard)->text("teamId"), "11");
    ASSERT_TRUE(until([&] { return findText("老经理 对 银湾海燕 使用了 神射"); }));
    EXPECT_EQ(elite->getRootDict()->text("cardAvailable"), "0");
}

TEST_F(EliteMatchTest, TheEventsEndNamesTheTeamsPlaceAndClosesThePage) {
    ASSERT_TRUE(openElite());
    ASSERT_TRUE(until(
        [&] {
            auto* elite = EliteMatchPanel::curEliteMatchPanel();
            return elite && elite->getRootDict()->array("managerRankList");
        },
        6000));
    ASSERT_GT(server->push(msg::ClassicActivityNotify, R"({"state": 2})"), 0);
    frames(10);
    EXPECT_TRUE(page(EliteMatchPanel::kLayout)) << "only state 1 ends the event";
    ASSERT_GT(server->push(msg::ClassicActivityNotify, R"({"state": 1})"), 0);
    ASSERT_TRUE(until([&] { return page(EliteMatchPanel::kLayout) == nullptr; }));
    EXPECT_NE(shownWords().find("最终排名为2，您获得400000球队资金"), std::string::npos);
}

}  // namespace
}  // namespace compete_test
