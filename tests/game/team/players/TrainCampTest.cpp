// The training camp as a player reaches it, the club window's 集训 tab: what the camp asks
// for, a player's training asked on a tap and kept apart from the next tap's, a training
// started, shown and ended, a cell bought, a coaching and its cool-down cleared, and the
// server's refusals.
#include <gtest/gtest.h>

#include <string>

#include "RosterFixture.h"
#include "engine/scene/Label.h"
#include "game/team/players/PlayerTrainPanel.h"
#include "game/team/players/TrainCampRules.h"
#include "protocol/ids/training.h"
#include "support/SceneSearch.h"
#include "support/TextDictionary.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/ListContainer.h"
#include "ui/lists/ListContainerCell.h"

namespace roster_test {
namespace {

using engine::Dictionary;
using game::PlayerTrainPanel;

// Checks the camp's rules directly on small hand-made dictionaries, then the camp itself by taps
// against the practice server. The fixture opens the club window's tab, finds the panel afresh on
// each call, and reads results from three places: the texts shown, the panel's root dictionary and
// the requests the server received. A test must open the camp before it uses the row, player or
// price helpers, since they follow the panel without a check. The last suite walks the same path
// at two screen sizes and takes pictures.
TEST(TrainCampRules, PricesFollowTheVipLevelOnTheLongDurationOnly) {
    struct Case {
        int tag, vip, price;
    };
    // At 24 hours the price climbs with the level: 300 at VIP 0 and 2, then 360, 420, 480 and 540
    // at 3, 5, 7 and 9. At 8 and 12 hours even VIP 9 pays 300.
    const Case cases[] = {{24, 0, 300}, {24, 2, 300}, {24, 3, 360}, {24, 5, 420}, {24, 7, 480},
                          {24, 9, 540}, {8, 9, 300},  {12, 9, 300}, {12, 3, 300}};
    for (const Case& c : cases)
        EXPECT_EQ(game::durationPrice(c.tag, c.vip), c.price) << c.tag << " h, VIP " << c.vip;
    // The step to 100 falls exactly between levels 64 and 65. Level 0 still has a limit of 35, and
    // level 99 goes no higher than 100.
    const std::pair<int, int> limits[] = {{64, 95}, {65, 100}, {60, 95}, {0, 35}, {99, 100}};
    for (const auto& [level, limit] : limits) EXPECT_EQ(game::maxExciting(level), limit) << level;
}

TEST(TrainCampRules, OnlyTheRostersListedPlayersTrainAndTheFedListStaysAsItCame) {
    auto roster = support::textDictionary({});
    auto players = engine::Array::create();
    for (const char* id : {"1", "2", "3"})
        players->add(support::textDictionary({{"playerId", id}}));
    roster->set("players", players);
    auto listed = engine::Array::create();
    for (const char* id : {"2", "9"}) listed->add(support::textDictionary({{"playerId", id}}));

    // No earlier camp dictionary exists yet, hence the null. The result must hold its own player
    // dictionaries: if it shared the roster's, the marks set next would show up in the fed list.
    auto own = game::campRoster(*roster, nullptr);
    // The result counts the players matched, not the ids listed: of 2 and 9 only 2 is in the
    // roster. Players not listed get an explicit "0".
    EXPECT_EQ(game::markTraining(*own->array("players"), listed), 1) << "9 is no club player";
    EXPECT_EQ(game::playerById(own, "2")->text("training"), "1");
    EXPECT_EQ(game::playerById(own, "1")->text("training"), "0");
    EXPECT_FALSE(players->dictAt(1)->has("training")) << "the fed list is not marked";
    // A missing list means that nobody trains.
    EXPECT_EQ(game::markTraining(*own->array("players"), nullptr), 0);

    own->setText("cells", "4");
    game::playerById(own, "1")->setText("nowExp", "500");
    // Building the roster again with the earlier camp dictionary carries over what the fed list
    // lacks, here "cells" and player 1's "nowExp".
    auto again = game::campRoster(*roster, own);
    EXPECT_EQ(again->text("cells"), "4") << "the camp's own figures stay";
    EXPECT_EQ(game::playerById(again, "1")->text("nowExp"), "500") << "and a player's answers";
}

class TrainCampTest : public RosterTest {
  protected:
    // Gives null if the club window does not open. The wait for "cells" lets tests start with the
    // camp's figures in place. It is an EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    PlayerTrainPanel* openCamp() {
        if (!openTeam()) return nullptr;
        tap(findText("集训"));
        EXPECT_TRUE(until([&] { return camp() && camp()->getRootDict()->has("cells"); }));
        frames(2);
        return camp();
    }
    // The club window, named by the tab it shows.
    ui::Panel* campWindow() const { return window("team_train"); }
    // Null when the window is closed or shows another kind of page. It is looked up on every call,
    // so it still holds after the camp is closed and opened again.
    PlayerTrainPanel* camp() const {
        ui::Panel* shown = campWindow();
        return shown ? dynamic_cast<PlayerTrainPanel*>(shown->getPage()) : nullptr;
    }
    // Finds the row by the player's id rather than by position. Hidden nodes are skipped and a
    // cell without an item is passed over, so the row has to be on show.
    void tapRow(std::string_view playerId) {
        tap(support::findFirst(
            camp()->controlNamed<ui::ListContainer>("list"),
            [&](engine::Node* node) {
                auto* row = dynamic_cast<ui::ListContainerCell*>(node);
                return row && row->getItem() && row->getItem()->text("playerId") == playerId;
            },
            support::Hidden::skipped));
    }
    const Dictionary* player(std::string_view id) const {
        return game::playerById(camp()->getRootDict(), std::string(id));
    }
    // Reads the latest request of that id. Wait with arrived first: back() on an empty list is
    // undefined.
    std::string sent(int id, const char* field) const {
        return server->received(static_cast<uint16_t>(id)).back().fields->text(field);
    }
    // Empty when no price label is showing, so a comparison fails instead of crashing.
    std::string price() const {
        auto* label = dynamic_cast<engine::Label*>(support::findFirst(
            camp(), [](engine::Node* node) { return node->tag() == PlayerTrainPanel::kPriceLabel; },
            support::Hidden::skipped));
        return label ? label->string() : std::string();
    }
};

TEST_F(TrainCampTest, OpensOnTheCampAndATappedPlayersTrainingStartsAndEnds) {
    ASSERT_TRUE(openCamp());
    EXPECT_TRUE(arrived(msg::TrainPlayerList));
    EXPECT_TRUE(arrived(msg::TrainInfo));
    EXPECT_TRUE(findText("0/3")) << "no cell bought: three free ones, none used";
    EXPECT_TRUE(findText("3张"));
    EXPECT_FALSE(arrived(msg::TrainPlayerInfo, 1)) << "nobody is asked about before a tap";

    tapRow("101");
    ASSERT_TRUE(arrived(msg::TrainPlayerInfo));
    EXPECT_EQ(sent(msg::TrainPlayerInfo, "playerId"), "101");
    ASSERT_TRUE(until([&] { return findText("18600/18910") != nullptr; })) << "his experience";
    EXPECT_EQ(camp()->getCurrentPlayer()->text("guideCardNums"), "3");
    EXPECT_EQ(price(), "300") << "the shortest duration is chosen first";
    tap(findText("24小时"));
    EXPECT_EQ(price(), "420") << "VIP 5";

    tap(findText("开始训练"));
    ASSERT_TRUE(arrived(msg::StartTrain));
    EXPECT_EQ(sent(msg::StartTrain, "playerId"), "101");
    EXPECT_EQ(sent(msg::StartTrain, "hour"), "24");
    // The mark changes only once the answer is handled, which is later than the request's arrival.
    ASSERT_TRUE(until([&] { return player("101")->text("training") == "1"; }));
    EXPECT_TRUE(until([&] { return findText("1/3") && findText("24:00:00"); }))
        << "one cell used, and his whole day ahead";
    EXPECT_TRUE(findText("结束训练"));
    EXPECT_FALSE(findText("开始训练"));

    tap(findText("结束训练"));
    // Ending a training has to be confirmed; starting one sends its request on the first tap.
    tap(accept());
    ASSERT_TRUE(arrived(msg::EndTrain));
    EXPECT_EQ(sent(msg::EndTrain, "playerId"), "101");
    EXPECT_TRUE(until([&] { return player("101")->text("training") == "0" && findText("0/3"); }));
}

TEST_F(TrainCampTest, AStartedTrainingIsStillMarkedWhenTheCampOpensAgain) {
    ASSERT_TRUE(openCamp());
    tapRow("102");
    ASSERT_TRUE(arrived(msg::TrainPlayerInfo));
    tap(findText("开始训练"));
    ASSERT_TRUE(arrived(msg::StartTrain));
    // No duration was tapped, so the shortest one goes out.
    EXPECT_EQ(sent(msg::StartTrain, "hour"), "8");
    ASSERT_TRUE(until([&] { return player("102")->text("training") == "1"; }));
    campWindow()->close(false);
    frames(2);
    ASSERT_TRUE(openCamp());
    // The player may not be in the reopened camp's roster at first, so he is checked for null
    // before his mark is read.
    EXPECT_TRUE(until([&] { return player("102") && player("102")->text("training") == "1"; }));
    EXPECT_TRUE(findText("1/3"));
}

// The answers name no player: the first tap's, or a coaching's, must not land on the player
// chosen after it.
TEST_F(TrainCampTest, EachAnswerGoesToThePlayerItWasAskedFor) {
    ASSERT_TRUE(openCamp());
    tapRow("101");
    // Tapped without waiting, so that the second player is already chosen when the first answer is
    // handled.
    tapRow("102");
    ASSERT_TRUE(arrived(msg::TrainPlayerInfo, 2));
    ASSERT_TRUE(until([&] { return player("102")->has("nowExp"); }));
    frames(2);
    EXPECT_EQ(player("101")->text("nowExp"), "18600");
    EXPECT_EQ(player("102")->text("nowExp"), "17980");
    EXPECT_EQ(camp()->getCurrentPlayer()->text("playerId"), "102");
    EXPECT_TRUE(findText("17980/18290"));
    EXPECT_FALSE(findText("18600/18910"));
    tapRow("101");
    ASSERT_TRUE(until([&] { return findText("亲身指导") != nullptr; }));
    tap(findText("亲身指导"));
    // The same overlap for the coaching: 101 is coached, and 102 is chosen before the answer is
    // waited for.
    tapRow("102");
    ASSERT_TRUE(arrived(msg::SelfGuide));
    ASSERT_TRUE(until([&] { return player("101")->has("getExp"); })) << "the coached one";
    EXPECT_EQ(player("101")->text("getExp"), "500");
    EXPECT_FALSE(player("102")->has("getExp")) << "not the one chosen since";
    // The four taps on 101, 102, 101 and 102 ask four times: a player already answered for is
    // asked about again.
    ASSERT_TRUE(arrived(msg::TrainPlayerInfo, 4));
    frames(5);
}

TEST_F(TrainCampTest, WithNobodyChosenNothingIsAskedAndNothingShows) {
    ASSERT_TRUE(openCamp());
    // Called directly, because tapping a row would choose a player.
    camp()->playerTapped(camp()->controlNamed<ui::ListContainer>("list"));
    frames(5);
    EXPECT_EQ(server->count(msg::TrainPlayerInfo), 0u);
    EXPECT_FALSE(camp()->getCurrentPlayer());
    EXPECT_FALSE(findText("开始训练"));
    // A null sender must simply return; the test passes if this does not crash.
    camp()->playerTapped(nullptr);
}

TEST_F(TrainCampTest, ACellBoughtCountsAndACoachingCoolsDownUntilCleared) {
    ASSERT_TRUE(openCamp());
    tap(findText("购买训练位"));
    tap(accept());
    ASSERT_TRUE(arrived(msg::BuyCell));
    // The bought cell raises the total from 3 to 4, and none is in use.
    EXPECT_TRUE(until([&] { return findText("0/4") != nullptr; }));

    tapRow("101");
    ASSERT_TRUE(until([&] { return findText("亲身指导") != nullptr; }));
    tap(findText("亲身指导"));
    ASSERT_TRUE(arrived(msg::SelfGuide));
    EXPECT_EQ(sent(msg::SelfGuide, "playerId"), "101");
    ASSERT_TRUE(until([&] { return player("101")->has("maxExciting"); }));
    EXPECT_EQ(player("101")->text("maxExciting"), "95") << "level 60";
    // The coaching uses one card, from the 3 held at the start to 2.
    ASSERT_TRUE(until([&] { return findText("加速冷却") && findText("2张"); }));

    tap(findText("加速冷却"));
    tap(accept());
    ASSERT_TRUE(arrived(msg::TrainRemoveCd));
    // Both are needed: the ready text back and the button to clear the cool-down gone.
    EXPECT_TRUE(until([&] { return findText("可指导") && !findText("加速冷却"); }));
}

TEST_F(TrainCampTest, ARefusedStartLeavesThePlayerOutOfTheCells) {
    ASSERT_TRUE(openCamp());
    server->reply(msg::StartTrain, "{}", 11302);
    tapRow("101");
    ASSERT_TRUE(arrived(msg::TrainPlayerInfo));
    tap(findText("开始训练"));
    ASSERT_TRUE(arrived(msg::StartTrain));
    EXPECT_TRUE(until([&] { return findText("集训中的球员数量已满") != nullptr; }));
    // Checked without a wait, since the refusal's text already shows that the answer was handled.
    EXPECT_EQ(player("101")->text("training"), "0");
    EXPECT_TRUE(findText("0/3"));
    EXPECT_TRUE(findText("开始训练")) << "and the button can be used again";
}

struct Screen {
    int width, height;
    const char* name;
};

// The camp at the design size and on a wide screen, written under the build folder for a
// look: a player chosen with his durations, then in training.
class CampLook : public TrainCampTest, public testing::WithParamInterface<Screen> {
  protected:
    // Replaces the usual start, so that the camp opens at the size under test.
    void SetUp() override { startAt(GetParam().width, GetParam().height); }
    // The size in the name keeps one run's pictures from overwriting the other's.
    void shotOf(const char* page) { shot(std::string(page) + "_" + GetParam().name); }
};

TEST_P(CampLook, APlayerChosenAndInTraining) {
    ASSERT_TRUE(openCamp());
    tapRow("101");
    ASSERT_TRUE(until([&] { return findText("18600/18910") != nullptr; }));
    tap(findText("24小时"));
    // Lets the screen settle before the picture. Nothing here compares the pictures, so only the
    // waits can fail the test.
    frames(10);
    shotOf("team_train");
    tap(findText("开始训练"));
    ASSERT_TRUE(until([&] { return findText("结束训练") && findText("1/3"); }));
    tap(findText("亲身指导"));
    ASSERT_TRUE(until([&] { return findText("加速冷却") != nullptr; }));
    frames(10);
    shotOf("team_train_training");
}

// Names each run by its size instead of by gtest's index. Such names may hold only letters, digits
// and underscores, which "960x640" does.
INSTANTIATE_TEST_SUITE_P(Sizes, CampLook,
                         testing::Values(Screen{960, 640, "960x640"},
                                         Screen{1600, 720, "1600x720"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roster_test
