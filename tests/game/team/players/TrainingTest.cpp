// The strengthening tab and the attribute training screen against the practice server:
// a player chosen and trained point by point or all at once, saved and refused, and the
// one-tap training to the current maximum, with what the server received and what shows.
#include <gtest/gtest.h>

#include <limits>

#include "RosterFixture.h"
#include "engine/core/Format.h"
#include "game/data/JsonData.h"
#include "game/data/PlayerDetail.h"
#include "game/data/StaticGameData.h"
#include "game/team/players/PlayerEnchantmentPanel.h"
#include "game/team/players/SkillEnchantmentPanel.h"
#include "protocol/MessageIds.h"
#include "support/SceneSearch.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/TabPanel.h"

namespace roster_test {
namespace {

using engine::Dictionary;

class Training : public RosterTest {
  protected:
    // The club window on its strengthening tab, the first player (101) chosen.
    game::PlayerEnchantmentPanel* openPowerUp() {
        if (!openTeam()) return nullptr;
        window_ = team();
        tap(window_->getChildByTag(ui::TabPanel::kFirstTabTag - 1));  // 强化
        EXPECT_TRUE(until([&] { return powerUp() && findText("训练加点"); }));
        frames(2);
        return powerUp();
    }
    // The club window shown on another tab is known by that tab's page.
    game::PlayerEnchantmentPanel* powerUp() const {
        ui::Panel* open = window("team_powerup");
        return open ? dynamic_cast<game::PlayerEnchantmentPanel*>(open->getPage()) : nullptr;
    }
    game::TeamInfoPanel* window_ = nullptr;
    game::SkillEnchantmentPanel* training() const {
        ui::Panel* open = window("team_AddPoint1");
        return open ? dynamic_cast<game::SkillEnchantmentPanel*>(open->getPage()) : nullptr;
    }
    game::SkillEnchantmentPanel* openTraining() {
        tap(powerUp()->getControlByName("team_AddPoint1"));
        EXPECT_TRUE(until([&] { return training() != nullptr; }));
        frames(2);
        return training();
    }
    // The player's row of the strengthening tab's list, tapped.
    void choose(std::string_view playerId) {
        auto* list = powerUp()->controlNamed<ui::ListContainer>("list");
        std::size_t row = 0;
        for (const Dictionary& player :
             engine::dictionariesOf(powerUp()->getRootDict()->array("players"))) {
            if (player.text("playerId") == playerId) break;
            ++row;
        }
        tap(list ? list->getTableView()->cellAtIndex(row) : nullptr);
        frames(2);
    }
    Dictionary* chosen() {
        return ui::configureOf(powerUp()->getControlByName("enchantAll"))->getDictValue();
    }
    game::SkillEnchantmentCell* row(std::string_view attribute) {
        for (engine::Object* control : engine::itemsOf(training()->getFirstReloadControls()))
            if (auto* cell = dynamic_cast<game::SkillEnchantmentCell*>(control);
                cell && cell->getKey() == attribute)
                return cell;
        return nullptr;
    }
    engine::Node* addButton(std::string_view attribute) {
        return row(attribute)->getCellContent()->getChildByTag(game::SkillEnchantmentCell::kAddTag);
    }
    std::string shownPoints() {
        return dynamic_cast<engine::Label*>(training()->getChildByTag(100))->string();
    }
    int64_t cachedPoints() {
        return game::StaticGameData::sharedInstance()->getManagerInfo()->int64Value("trainPoint");
    }
    void setPoints(int64_t points) {
        game::StaticGameData::sharedInstance()->getManagerInfo()->setInt("trainPoint", points);
    }
    engine::Ref<Dictionary> lastSent() {
        return server->received(msg::PlayerTrainingPlayer).back().fields;
    }
    // What each attribute may reach now, worked out as the game's rules say: the template's
    // value times the excitation, over 100, in single precision, to the nearest ("%.0f").
    static std::vector<int> limitsNow(const Dictionary& player) {
        const Dictionary* templates = game::JsonData::curDataJson()->dictionary("player_npc_info");
        const Dictionary* row = templates ? templates->dict(player.text("npcId")) : nullptr;
        std::vector<int> limits;
        for (const char* attribute : game::kTrainedAttributes) {
            const float now = static_cast<float>(row ? row->intValue(attribute) : 0) *
                              static_cast<float>(player.intValue("exciting")) / 100.0f;
            limits.push_back(std::stoi(engine::format("%.0f", static_cast<double>(now))));
        }
        return limits;
    }
    // The eighteen totals of the last save, in type order.
    std::vector<int> sentTotals() {
        std::vector<int> totals;
        int type = 0;
        const engine::Ref<Dictionary> sent = lastSent();
        for (const Dictionary& node : engine::dictionariesOf(sent->array("trainingNodes"))) {
            EXPECT_EQ(node.intValue("type"), ++type);
            totals.push_back(node.intValue("num"));
        }
        return totals;
    }
};

// The first player, 101 (grade 7, excitation 88): every attribute is some points short of
// what he may reach now; the fill costs 4 x 12 a point below 100, 4 x 16 from 100.
TEST_F(Training, FillAllAndSaveSendsTheTotalsRaisesTheValuesAndSpendsThePoints) {
    ASSERT_TRUE(openPowerUp());
    choose("101");
    Dictionary* player = chosen();
    ASSERT_TRUE(player);
    ASSERT_EQ(player->text("playerId"), "101");
    ASSERT_TRUE(openTraining());
    EXPECT_EQ(shownPoints(), "8600");
    tap(findText("一键加满"));
    const Dictionary& now = *player->dict("current_max");
    int64_t price = 0;
    for (const char* attribute : game::kTrainedAttributes)
        price += (now.intValue(attribute) - player->intValue(attribute)) * 48;
    ASSERT_GT(price, 0);
    EXPECT_EQ(shownPoints(), std::to_string(8600 - price));
    EXPECT_EQ(player->intValue("shotInside"), 86) << "the club's player is untouched until saved";

    std::vector<int> expected;
    for (const char* attribute : game::kTrainedAttributes)
        expected.push_back(now.intValue(attribute));
    tap(findText("保存"));
    ASSERT_TRUE(arrived(msg::PlayerTrainingPlayer));
    EXPECT_EQ(lastSent()->text("playerId"), "101");
    EXPECT_EQ(sentTotals(), expected) << "totals, not increments";
    ASSERT_TRUE(until([&] { return training()->savedPoints() == 8600 - price; }));
    EXPECT_EQ(cachedPoints(), 8600 - price);
    EXPECT_EQ(player->intValue("shotInside"), expected[0]) << "the club's player, once confirmed";
    EXPECT_EQ(training()->getRootDict()->dict("addition")->intValue("shotInside"), 0);

    // The club window again: the server's list and the manager's points show the training.
    training()->close(false);
    window_->close(false);
    frames(3);
    ASSERT_TRUE(openPowerUp());
    choose("101");
    EXPECT_EQ(chosen()->intValue("shotInside"), expected[0]);
    EXPECT_TRUE(containsText("剩余训练点  " + std::to_string(8600 - price)));
    ASSERT_TRUE(openTraining());
    tap(findText("一键加满"));
    tap(findText("保存"));
    ASSERT_TRUE(arrived(msg::PlayerTrainingPlayer, 2));
    EXPECT_EQ(sentTotals(), expected) << "nothing more to fill";
}

// A refusal puts the manager's points back; the additions stay until the screen closes.
TEST_F(Training, ARefusedSaveRestoresThePointsAndKeepsTheAdditions) {
    ASSERT_TRUE(openPowerUp());
    choose("101");
    ASSERT_TRUE(openTraining());
    server->reply(msg::PlayerTrainingPlayer, "{}", 10704);
    tap(addButton("shotInside"));
    tap(addButton("shotInside"));
    EXPECT_EQ(shownPoints(), "8504") << "each point at the saved value's price, 48";
    tap(findText("保存"));
    EXPECT_EQ(cachedPoints(), 8504) << "lowered at once";
    ASSERT_TRUE(until([&] { return findText("训练点不足，可以通过训练赛获得训练点") != nullptr; }));
    EXPECT_EQ(cachedPoints(), 8600) << "and put back by the refusal";
    EXPECT_EQ(training()->getRootDict()->dict("addition")->intValue("shotInside"), 2);
    EXPECT_EQ(shownPoints(), "8504");
    training()->close(false);
    frames(2);
    EXPECT_FALSE(chosen()->dict("addition")) << "the club's player never held the additions";
}

// A saved value above what the player may reach now (his excitation fell) adds nothing and
// takes nothing away.
TEST_F(Training, ARowAboveItsCurrentMaximumFillsToItsSavedValue) {
    ASSERT_TRUE(openPowerUp());
    choose("101");
    const int saved = chosen()->intValue("shotInside");
    chosen()->dict("current_max")->setInt("shotInside", saved - 5);
    ASSERT_TRUE(openTraining());
    tap(findText("一键加满"));
    EXPECT_EQ(row("shotInside")->addedPoint(), 0);
    tap(findText("保存"));
    ASSERT_TRUE(arrived(msg::PlayerTrainingPlayer));
    EXPECT_EQ(sentTotals()[0], saved);
}

// A row's points to add are counted whole whatever ints the player's values are, and held
// to a count: none above the maximum, at most the largest int below it.
TEST_F(Training, ARowsPointsToAddHoldWhateverIntsThePlayerCarries) {
    constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    ASSERT_TRUE(openPowerUp());
    choose("101");
    chosen()->setInt("shotInside", kLeast);
    chosen()->dict("current_max")->setInt("shotInside", kMost);
    chosen()->setInt("shot3Pt", kMost);
    chosen()->dict("current_max")->setInt("shot3Pt", kLeast);
    ASSERT_TRUE(openTraining());
    EXPECT_EQ(row("shotInside")->maxiumPointsCanAdd(), kMost);
    EXPECT_EQ(row("shot3Pt")->maxiumPointsCanAdd(), 0);
    row("shotInside")->addPointToMax();
    EXPECT_EQ(row("shotInside")->addedPoint(), kMost);
    tap(addButton("shotInside"));
    EXPECT_EQ(row("shotInside")->addedPoint(), kMost) << "no point past the largest count";
}

// Points added while the save is on its way are not taken as saved.
TEST_F(Training, PointsAddedAfterTheSaveWentStayAddedAndPaid) {
    ASSERT_TRUE(openPowerUp());
    choose("101");
    const int pass = chosen()->intValue("pass");
    ASSERT_TRUE(openTraining());
    tap(addButton("pass"));
    tap(findText("保存"));
    tap(addButton("pass"));
    ASSERT_TRUE(arrived(msg::PlayerTrainingPlayer));
    EXPECT_EQ(sentTotals()[9], pass + 1);
    ASSERT_TRUE(until([&] { return training()->savedPoints() == 8552; }));
    const Dictionary* shown = training()->getRootDict();
    EXPECT_EQ(shown->intValue("pass"), pass + 1);
    EXPECT_EQ(shown->dict("addition")->intValue("pass"), 1);
    EXPECT_EQ(shownPoints(), "8504");
}

// The club's list is asked for again while the training screen is open: the save trains
// the player of the list that came, which the strengthening tab then shows.
TEST_F(Training, ASaveReachesTheClubsListRefreshedWhileTheScreenWasOpen) {
    ASSERT_TRUE(openPowerUp());
    choose("101");
    const int pass = chosen()->intValue("pass");
    ASSERT_TRUE(openTraining());
    const Dictionary* before = game::StaticGameData::sharedInstance()->getTeamPlayersInfo();
    window_->refreshPlayers();
    ASSERT_TRUE(until(
        [&] { return game::StaticGameData::sharedInstance()->getTeamPlayersInfo() != before; }));
    tap(addButton("pass"));
    tap(findText("保存"));
    ASSERT_TRUE(until([&] { return training()->savedPoints() == 8552; }));
    training()->close(false);
    frames(3);
    choose("101");
    EXPECT_EQ(chosen()->intValue("pass"), pass + 1);
}

// Fill all stops at the first row it cannot pay for, though a later one would be cheaper;
// a row already full costs nothing and shows full.
TEST_F(Training, FillAllWithTooFewPointsStopsAtTheFirstRowItCannotPay) {
    ASSERT_TRUE(openPowerUp());
    choose("101");
    Dictionary* player = chosen();
    const auto price = [&](const char* attribute) {
        return (player->dict("current_max")->intValue(attribute) - player->intValue(attribute)) *
               48;
    };
    ASSERT_LT(price("shotMedium"), price("shotClose")) << "the third row is the cheaper";
    setPoints(price("shotInside") + price("shotMedium") + 1);
    ASSERT_TRUE(openTraining());
    tap(findText("一键加满"));
    EXPECT_EQ(shownPoints(), std::to_string(price("shotMedium") + 1));
    EXPECT_EQ(row("shotInside")->maxiumPointsCanAdd(), 0);
    EXPECT_FALSE(dynamic_cast<engine::Control*>(addButton("shotInside"))->isEnabled());
    for (const char* later : {"shotClose", "shotMedium", "vertical"})
        EXPECT_EQ(row(later)->addedPoint(), 0) << later;
    tap(addButton("shotClose"));
    tap(addButton("shotClose"));
    EXPECT_EQ(row("shotClose")->addedPoint(), 1) << "the second point is beyond the points left";
    EXPECT_EQ(shownPoints(), std::to_string(price("shotMedium") + 1 - 48));
}

TEST_F(Training, OneTapTrainsTheChosenPlayerToHisCurrentMaximum) {
    ASSERT_TRUE(openPowerUp());
    choose("103");
    Dictionary* player = chosen();
    ASSERT_EQ(player->text("playerId"), "103");
    const std::vector<int> expected = limitsNow(*player);
    tap(findText("一键强化"));
    ASSERT_TRUE(arrived(msg::PlayerTrainingPlayer));
    EXPECT_EQ(lastSent()->text("playerId"), "103");
    EXPECT_EQ(sentTotals(), expected);
    ASSERT_TRUE(until([&] { return player->intValue("speed") == expected[14]; }));
    EXPECT_LT(cachedPoints(), 8600) << "the server's count";
    EXPECT_TRUE(containsText(std::to_string(expected[14]) + " / " + std::to_string(expected[14])));
}

// An answer that does not name the player trains the one the tap was made on.
TEST_F(Training, OneTapTrainsTheChosenPlayerThoughTheAnswerDoesNotNameHim) {
    ASSERT_TRUE(openPowerUp());
    choose("103");
    Dictionary* player = chosen();
    const std::vector<int> expected = limitsNow(*player);
    server->reply(msg::PlayerTrainingPlayer, R"({"trainPoint": 8100, "comprehensive": 70})");
    tap(findText("一键强化"));
    ASSERT_TRUE(arrived(msg::PlayerTrainingPlayer));
    ASSERT_TRUE(until([&] { return cachedPoints() == 8100; }));
    frames(2);
    std::vector<int> trained;
    for (const char* attribute : game::kTrainedAttributes)
        trained.push_back(player->intValue(attribute));
    EXPECT_EQ(trained, expected);
    EXPECT_TRUE(containsText(std::to_string(expected[14]) + " / " + std::to_string(expected[14])));
}

// The club window asks for its list again while a one-tap training is on its way: the list
// comes first, with the values from before, and the answer then trains the player as the
// new list holds him.
TEST_F(Training, OneTapTrainsThePlayerOfAListThatCameBeforeItsAnswer) {
    ASSERT_TRUE(openPowerUp());
    choose("103");
    const std::vector<int> expected = limitsNow(*chosen());
    const std::size_t lists = server->count(msg::PlayerList);
    window_->refreshPlayers();
    tap(findText("一键强化"));
    ASSERT_TRUE(arrived(msg::PlayerTrainingPlayer));
    ASSERT_TRUE(arrived(msg::PlayerList, lists + 1));
    ASSERT_TRUE(
        until([&] { return !powerUp()->requestsInFlight().busy(msg::PlayerTrainingPlayer); }));
    frames(2);
    const Dictionary* shown = nullptr;
    for (const Dictionary& player :
         engine::dictionariesOf(powerUp()->getRootDict()->array("players")))
        if (player.text("playerId") == "103") shown = &player;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->intValue("speed"), expected[14]);
    EXPECT_TRUE(containsText(std::to_string(expected[14]) + " / " + std::to_string(expected[14])));
}

// The server refuses totals the player cannot have: the saved values stay, and so do the
// additions, until the screen closes.
TEST_F(Training, TheServerRefusesImpossibleTotals) {
    ASSERT_TRUE(openPowerUp());
    choose("101");
    struct Case {
        int added;
        const char* text;
    };
    for (Case c :
         {Case{40, "该属性已经到达当前上限"}, {-3, "球员训练加点后属性不能小于当前属性"}}) {
        ASSERT_TRUE(openTraining());
        Dictionary* shown = training()->getRootDict();
        const int saved = shown->intValue("speed");
        shown->dict("addition")->setInt("speed", c.added);  // what no row would add
        const std::size_t before = server->count(msg::PlayerTrainingPlayer);
        tap(findText("保存"));
        ASSERT_TRUE(arrived(msg::PlayerTrainingPlayer, before + 1));
        EXPECT_EQ(sentTotals()[14], saved + c.added);
        EXPECT_TRUE(until([&] { return containsText(c.text); })) << c.added;
        frames(5);
        EXPECT_EQ(shown->intValue("speed"), saved) << c.added;
        EXPECT_EQ(chosen()->intValue("speed"), saved) << c.added;
        EXPECT_EQ(cachedPoints(), 8600);
        training()->close(false);
        frames(150);  // the toast goes
    }
}

// Without his template the limits cannot be worked out: nothing is sent.
TEST_F(Training, OneTapRefusesAPlayerWhoseLimitsAreUnknown) {
    ASSERT_TRUE(openPowerUp());
    chosen()->setText("npcId", "9999");
    tap(findText("一键强化"));
    EXPECT_TRUE(until([&] { return containsText(game::PlayerEnchantmentPanel::kNoLimitsText); }));
    frames(30);
    EXPECT_EQ(server->count(msg::PlayerTrainingPlayer), 0u);
}

// The strengthening tab and the training screen, filled, at the design size and wide.
class TrainingLook : public Training, public testing::WithParamInterface<std::pair<int, int>> {
  protected:
    void SetUp() override { startAt(GetParam().first, GetParam().second); }
    std::string size() const {
        return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    }
};

TEST_P(TrainingLook, TheTabAndTheTrainingScreen) {
    ASSERT_TRUE(openPowerUp());
    choose("101");
    frames(10);
    shot("team_powerup_" + size());
    ASSERT_TRUE(openTraining());
    tap(addButton("shotInside"));
    tap(addButton("dunk"));
    frames(10);
    shot("team_AddPoint1_" + size());
    tap(findText("一键加满"));
    frames(10);
    shot("team_AddPoint1_filled_" + size());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TrainingLook,
                         testing::Values(std::pair{960, 640}, std::pair{1600, 720}));

}  // namespace
}  // namespace roster_test
