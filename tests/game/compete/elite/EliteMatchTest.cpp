// The elite match from the hub's cool-down list: the join and both rankings, a fight whose
// compact report plays on the score bar, a card played from the card page, and the event's
// end with the own team's place.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/JsonReader.h"
#include "engine/scene/Director.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/elite/EliteCardList.h"
#include "game/compete/elite/EliteCardPanel.h"
#include "game/compete/elite/EliteMatchPanel.h"
#include "game/data/DataDmc.h"
#include "protocol/ids/classic_boss.h"

namespace compete_test {
namespace {

using game::EliteMatchPanel;

class EliteMatchTest : public CompeteTest {
  protected:
    EliteMatchPanel* openElite() {
        // The hub's cool-down list is filled from the server's answers: the row comes with them.
        engine::Node* row = nullptr;
        EXPECT_TRUE(until([&] {
            row = findText("精英赛场已开启");
            if (!row) row = findText("精英赛场未开启");
            return row != nullptr;
        })) << "the cool-down list's row";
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
    // The page behind shows those names too: wait for the strip's own button.
    ASSERT_TRUE(until([&] { return button("使用") && findText("铁壁巨像"); }));
    shot("elite_card");
    tap(button("使用"));
    ASSERT_TRUE(arrived(msg::ClassicManagerUseCard));
    EXPECT_EQ(lastBody(msg::ClassicManagerUseCard)->text("teamId"), "11");
    ASSERT_TRUE(until([&] { return findText("老经理 对 银湾海燕 使用了 神射"); }));
    EXPECT_EQ(elite->getRootDict()->text("cardAvailable"), "0");
}

// The card page shows the match page's own data; the managers' ranking its poll brings
// while the card page is up leaves the teams' ranking of the page behind as it was.
TEST_F(EliteMatchTest, TheManagersRankingReachingTheCardPageLeavesTheTeamsRankingBehind) {
    EliteMatchPanel* elite = openElite();
    ASSERT_TRUE(elite);
    tap(button("使用卡牌"));
    ASSERT_TRUE(arrived(msg::ClassicAboutTeamRank));
    ASSERT_TRUE(until([&] { return button("使用") && findText("铁壁巨像"); }));
    // The card page asks for its teams again once the managers' ranking has reached it.
    const std::size_t asked = server->received(msg::ClassicAboutTeamRank).size();
    ASSERT_TRUE(
        until([&] { return server->received(msg::ClassicAboutTeamRank).size() > asked; }, 6000));
    const engine::Array* teams = elite->getRootDict()->array("rankList");
    ASSERT_TRUE(teams && teams->count() == 5);
    EXPECT_EQ(teams->dictAt(0)->text("name"), "天穹之翼");
    EXPECT_EQ(teams->dictAt(0)->text("ranking"), "1");
    EXPECT_FALSE(findText("顾长风")) << "the managers' names in the teams' list";
}

// The boss's detail asks for him by id and shows his line-up on data of its own: the elite
// page's keys are not where the detail's answer lands.
TEST_F(EliteMatchTest, TheBossDetailAsksForTheBossAndLeavesTheMatchPageAsItWas) {
    EliteMatchPanel* elite = openElite();
    ASSERT_TRUE(elite);
    ASSERT_TRUE(button("详情"));
    tap(button("详情"));
    ASSERT_TRUE(arrived(msg::ClassicBossData));
    EXPECT_EQ(lastBody(msg::ClassicBossData)->text("bossId"), "30");
    ASSERT_TRUE(until([&] { return findText("岩甲") && findText("资金 400000"); }));
    shot("elite_boss");
    EXPECT_FALSE(elite->getRootDict()->has("players"));
    EXPECT_FALSE(elite->getRootDict()->has("nextId"));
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

// The notices kept before the page opens show with their static rows, as on arrival.
TEST_F(EliteMatchTest, OpeningShowsTheKeptNoticesWithTheirRows) {
    server->answer(msg::ClassicRoleJoin, practice::Answer::silence());
    server->answer(msg::ClassicTeamRank, practice::Answer::silence());
    ASSERT_GT(server->push(msg::ClassicCurrentBossNotify, R"({"bossId": 31, "bossHP": 5000})"), 0);
    ASSERT_GT(server->push(msg::ClassicManagerCardNotify, R"({"cardId": 4})"), 0);
    ASSERT_GT(server->push(msg::ClassicTeamInfoNotify, R"({"ranking": 3})"), 0);
    frames(10);
    engine::Node* row = findText("精英赛场已开启");
    if (!row) row = findText("精英赛场未开启");
    ASSERT_TRUE(row);
    tap(row);
    ASSERT_TRUE(until([&] { return page(EliteMatchPanel::kLayout) != nullptr; }));
    frames(3);
    EXPECT_TRUE(findText("冰川守卫")) << "the boss row";
    EXPECT_TRUE(findText("篮板王")) << "the card row";
    const engine::Dictionary* root = page(EliteMatchPanel::kLayout)->getRootDict();
    EXPECT_EQ(root->text("bossico"), "7");
    EXPECT_EQ(root->text("bossMoney"), "300000") << "the reward of place 3";
}

// A fight under way makes the page join again after its cool-down, and never sooner than a
// second, so that a cool-down of 0 does not join on every frame.
TEST_F(EliteMatchTest, ARunningFightJoinsAgainAfterItsCoolDown) {
    EliteMatchPanel* elite = openElite();
    ASSERT_TRUE(elite);
    struct Case {
        int fightCD;
        float notBefore;  // seconds
    };
    for (const Case c : {Case{0, 1.0f}, {3, 3.0f}}) {
        const std::size_t joins = server->count(msg::ClassicRoleJoin);
        const std::string join = R"({"beginTime": 0, "duration": 0, "state": 1, "fightCD": )" +
                                 std::to_string(c.fightCD) + "}";
        server->answer(msg::ClassicRoleJoin, practice::Answer::silence());
        ASSERT_GT(server->push(msg::ClassicRoleClientJoinResult, join), 0);
        ASSERT_TRUE(until(
            [&] { return elite->getRootDict()->text("fightCD") == std::to_string(c.fightCD); }));
        engine::Director::instance().stepFrame(c.notBefore - 0.3f);
        frames(3);
        EXPECT_EQ(server->count(msg::ClassicRoleJoin), joins) << c.fightCD;
        engine::Director::instance().stepFrame(0.4f);
        EXPECT_TRUE(arrived(msg::ClassicRoleJoin, joins + 1)) << c.fightCD;
    }
}

TEST_F(EliteMatchTest, TheCardStripGrowsWithItsTeamsAndHidesThoseGone) {
    auto strip = game::EliteCardList::create();
    ASSERT_TRUE(strip);
    strip->setContentSize({500, 236});
    const auto teams = [](int count) {
        std::string rows;
        for (int i = 1; i <= count; ++i)
            rows += (i > 1 ? ", " : "") + std::string(R"({"ranking": )") + std::to_string(i) +
                    R"(, "name": "队伍)" + std::to_string(i) + "\"}";
        return engine::JsonReader::parseDictionary(R"({"ranking": 2, "rankList": [)" + rows + "]}");
    };
    struct Case {
        int rows;
        float width;
    };
    for (const Case c : {Case{2, 500}, {4, 680}, {1, 500}}) {
        auto data = teams(c.rows);
        strip->reloadData(data);
        engine::Node* cards = strip->getScrollView()->container();
        EXPECT_EQ(strip->getScrollView()->containerSize().width, c.width) << c.rows;
        for (int i = 0; i < 4; ++i) {
            engine::Node* card = cards->getChildByTag(game::EliteCardList::kFirstCardTag + i);
            EXPECT_EQ(card && card->isVisible(), i < c.rows) << c.rows << " rows, card " << i;
        }
        EXPECT_EQ(data->array("rankList")->dictAt(0)->text("self"), "0");
        if (c.rows >= 2) EXPECT_EQ(data->array("rankList")->dictAt(1)->text("self"), "1");
    }
}

}  // namespace
}  // namespace compete_test
