// The talent page against the practice server: opened from the hub with the club's players
// and the first one's talent, another player chosen, the talent raised with items and with
// tickets and refused, and the answers that come for a player no longer chosen or for a
// list that shrank.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "TalentFixture.h"
#include "game/data/DataDmc.h"
#include "game/data/StaticGameData.h"
#include "protocol/ids/genius.h"
#include "protocol/ids/players.h"

namespace roster_test {
namespace {

// Finds a player in any dictionary with a players list, the page's or the club's. A null root or
// an unknown id gives null. The pointer leads into the list, so it should be read before the list
// is replaced.
const engine::Dictionary* entryOf(const engine::Dictionary* root, std::string_view playerId) {
    for (const engine::Dictionary& player :
         engine::dictionariesOf(root ? root->array("players") : nullptr))
        if (player.text("playerId") == playerId) return &player;
    return nullptr;
}

// The player's place in the list, or -1 if he is not in it. The root must not be null here. Tests
// compare the place with the page's selected index.
int indexOf(const engine::Dictionary* root, std::string_view playerId) {
    int index = 0;
    for (const engine::Dictionary& player : engine::dictionariesOf(root->array("players"))) {
        if (player.text("playerId") == playerId) return index;
        ++index;
    }
    return -1;
}

TEST_F(TalentTest, OpensWithTheClubsPlayersAndTheFirstOnesTalent) {
    ASSERT_TRUE(openTalent());
    ASSERT_TRUE(arrived(msg::GeniusInfo));
    // The first request is read, not the last, because it is the one the page sent by itself,
    // before any tap.
    EXPECT_EQ(server->received(msg::GeniusInfo).front().fields->text("playerId"), "103")
        << "the club's first player, by grade and strength";
    EXPECT_EQ(shown("name"), "赵一鸣");
    // Grade 1 and level 2 belong to the overall level 11: 10 / 9 = 1 and 10 % 9 + 1 = 2. The
    // picture's number is the grade plus one.
    EXPECT_EQ(shown("talentAppraise"), "1");
    EXPECT_EQ(shown("talentLevel"), "2");
    EXPECT_EQ(shown("talentIcon"), "tf_guard_2");
    EXPECT_EQ(shown("needTicket"), "240");
    EXPECT_EQ(shown("normalItem"), "天赋石");
    EXPECT_EQ(shown("nor_need"), "4");
    EXPECT_EQ(shown("nor_have"), "60");
    EXPECT_EQ(shown("SpecialItem"), "天赋精华");
    EXPECT_EQ(shown("spe_need"), "1");
    EXPECT_TRUE(findText("天赋石 × 4"));
    // The caption counts grades from one, so the stored grade 1 reads as the second.
    EXPECT_TRUE(findText("二阶天赋  第2级"));
    EXPECT_TRUE(findText("抢断"));
    // The wait has already seen the answer arrive, so a second request sent while opening would be
    // counted here.
    EXPECT_EQ(server->count(msg::GeniusInfo), 1u) << "asked once";

    const engine::Dictionary* root = talent()->getRootDict();
    EXPECT_EQ(root->array("players")->count(), 15u);
    const engine::Dictionary* first = entryOf(root, "101");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text("_num"), "2");
    EXPECT_EQ(first->text("_sign"), "2");
    EXPECT_EQ(first->text("canup"), "1") << "named by the answer's playerIds";
    EXPECT_EQ(entryOf(root, "100")->text("_sign"), "1");
    EXPECT_EQ(shown("comprehensive"), "94") << "the chosen player's";
    const auto* club = game::StaticGameData::sharedInstance()->getTeamPlayersInfo();
    ASSERT_TRUE(club);
    // The page puts the chosen player's fields into its root dictionary. If that were the cached
    // club list itself, his 94 and his talentLevel would turn up in the club's data.
    EXPECT_NE(club->text("comprehensive"), "94") << "the club's list keeps the club's figure";
    EXPECT_FALSE(club->has("talentLevel"));
    EXPECT_FALSE(findText("球券升级")) << "below VIP level 7";
}

TEST_F(TalentTest, ChoosingAPlayerShowsHisTalentAndKeepsTheList) {
    ASSERT_TRUE(openTalent());
    choosePlayer("101");
    // The first request belongs to the opening of the page, the second to the tap.
    ASSERT_TRUE(arrived(msg::GeniusInfo, 2));
    EXPECT_EQ(server->received(msg::GeniusInfo).back().fields->text("playerId"), "101");
    ASSERT_TRUE(talentShownFor("101"));
    // The tap found the player by his id, so this checks that the index the page keeps points at
    // the same man.
    EXPECT_EQ(indexOf(talent()->getRootDict(), "101"), talent()->getSelectedIndex());
    EXPECT_EQ(shown("name"), "陈子航");
    EXPECT_EQ(shown("talentAppraise"), "1");
    EXPECT_EQ(shown("talentLevel"), "2");
    EXPECT_EQ(shown("talentIcon"), "tf_inside_2");
    EXPECT_EQ(shown("SpecialItem"), "天赋精华");
    EXPECT_EQ(shown("spe_need"), "1");
    EXPECT_EQ(shown("spe_have"), "12");
    const engine::Array* gains = talent()->getRootDict()->array("abilitys");
    ASSERT_TRUE(gains);
    ASSERT_EQ(gains->count(), 3u);
    EXPECT_EQ(gains->dictAt(0)->text("abilityName"), "shotInside");
    EXPECT_EQ(gains->dictAt(0)->text("abilityCount"), "86");
    // The bonuses match the levels 11 and 12 at one point a level.
    EXPECT_EQ(gains->dictAt(0)->text("addOld"), "11");
    EXPECT_EQ(gains->dictAt(0)->text("addNew"), "12");
    EXPECT_TRUE(findText("二阶天赋  第2级"));
    EXPECT_TRUE(findText("天赋精华 × 1"));
}

TEST_F(TalentTest, AnUpgradeRaisesTheLevelOnThePageAndInTheClubsList) {
    ASSERT_TRUE(openTalent());
    choosePlayer("101");
    ASSERT_TRUE(talentShownFor("101"));
    // Choosing and opening may have asked for the list already, so the upgrade's own request is
    // counted from here.
    const std::size_t lists = server->count(msg::PlayerList);
    tap(findText("升级天赋"));
    ASSERT_TRUE(arrived(msg::GeniusUp));
    const auto sent = server->received(msg::GeniusUp).back().fields;
    EXPECT_EQ(sent->text("playerId"), "101");
    // The plain upgrade button pays with items.
    EXPECT_EQ(sent->text("useTicket"), "0");
    ASSERT_TRUE(arrived(msg::PlayerList, lists + 1)) << "the page rebuilds from the club's list";
    // Both values are waited for, as the level can come from the club's list while the items held
    // come with the talent's answer. The stones go from 60 to 56, the 4 that the upgrade needs.
    ASSERT_TRUE(until([&] { return shown("talentLevel") == "3" && shown("nor_have") == "56"; }));
    EXPECT_EQ(shown("name"), "陈子航") << "the same player stays chosen";
    const auto* club = game::StaticGameData::sharedInstance()->getTeamPlayersInfo();
    // The club's list keeps the overall level, now 12, and _num the level within the grade: 11 % 9
    // + 1 = 3.
    EXPECT_EQ(entryOf(club, "101")->text("geniusLevel"), "12");
    EXPECT_EQ(entryOf(club, "101")->text("_num"), "3");

    // The page opened again asks the server afresh, which kept the upgrade.
    window("talent_main")->close(false);
    // Frames between closing and opening let the old window go, so that the lookup finds the new
    // one.
    frames(2);
    ASSERT_TRUE(openTalent());
    choosePlayer("101");
    ASSERT_TRUE(talentShownFor("101"));
    EXPECT_EQ(shown("talentLevel"), "3");
}

TEST_F(TalentTest, ATicketUpgradeAsksFirstAndShowsOnlyAboveVipSix) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(game::DataDmc::curDataDmc()->getRoleInfo());
    // The VIP level is set between the hub and the page, so the page already sees 7 when it opens
    // and decides on the ticket button. This is why the test does not use openTalent.
    game::DataDmc::curDataDmc()->getRoleInfo()->setText("vipLevel", "7");
    ASSERT_TRUE(tapTalent());
    ASSERT_TRUE(findText("球券升级"));
    EXPECT_TRUE(findText("需 240 球券"));
    tap(findText("球券升级"));
    // The question names the price, and the request goes out after it is accepted.
    EXPECT_TRUE(until([&] { return containsText("确认花费240球券升级天赋？"); }));
    tap(accept());
    ASSERT_TRUE(arrived(msg::GeniusUp));
    const auto sent = server->received(msg::GeniusUp).back().fields;
    // Nobody was tapped in the list, so the upgrade is for the player chosen on opening.
    EXPECT_EQ(sent->text("playerId"), "103");
    EXPECT_EQ(sent->text("useTicket"), "1");
    ASSERT_TRUE(until([&] { return shown("talentLevel") == "3" && !shown("nor_have").empty(); }));
    EXPECT_EQ(shown("nor_have"), "60") << "paid in tickets, the stones stay";
    // The choice travels in the request alone. Left in the page's data, it could slip into the
    // next upgrade paid with items.
    EXPECT_EQ(shown("useTicket"), "") << "the page's own data does not carry the choice";
}

TEST_F(TalentTest, ARefusedUpgradeSaysWhyAndChangesNothing) {
    ASSERT_TRUE(openTalent());
    // The server now answers an upgrade with an error code, whose message the page has to show.
    server->reply(msg::GeniusUp, "{}", 34003);
    const std::size_t lists = server->count(msg::PlayerList);
    tap(findText("升级天赋"));
    ASSERT_TRUE(arrived(msg::GeniusUp));
    EXPECT_TRUE(until([&] { return containsText("升级材料不足"); }));
    frames(10);
    // A successful upgrade would have asked for the club's list again; after a refusal the ten
    // frames must bring no such request.
    EXPECT_EQ(server->count(msg::PlayerList), lists);
    EXPECT_EQ(shown("talentLevel"), "2");
    tap(findText("升级天赋"));
    EXPECT_TRUE(arrived(msg::GeniusUp, 2)) << "the button is usable again";
}

// Tapped quickly, two players' talents are asked in turn: the first answer is not the
// second player's, and he shows only his own.
TEST_F(TalentTest, AnAnswerForAPlayerNoLongerChosenIsNotShown) {
    ASSERT_TRUE(openTalent());
    // Atomic because the responder may count from another thread than the test's.
    std::atomic<int> asked{0};
    // Returning no answer leaves the reply to the server's usual handling, so the responder adds a
    // delay and nothing else.
    server->setResponder([&](uint16_t id) -> std::optional<practice::Answer> {
        if (id != msg::GeniusInfo) return std::nullopt;
        // The delay keeps the first request unanswered while the second player is tapped.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a slow server
        ++asked;
        return std::nullopt;
    });
    const std::size_t before = server->count(msg::GeniusInfo);
    choosePlayer("101");
    choosePlayer("102");
    // The name comes from the list and changes with the tap, before any answer for him.
    EXPECT_EQ(shown("name"), "林远川");
    // The second request leaves once the first is answered; the first answer is in then.
    ASSERT_TRUE(arrived(msg::GeniusInfo, before + 2));
    frames(2);
    EXPECT_EQ(shown("playerId"), "102");
    // Level 10 is grade 1, hence picture 2. The page can work this out from the list without the
    // server.
    EXPECT_EQ(shown("talentIcon"), "tf_pass_2") << "102's own talent, from his fields";
    // The price comes with the answer, so an empty value here means that the answer for 101 was
    // dropped.
    EXPECT_EQ(shown("needTicket"), "") << "not 101's price: 102's is still to come";
    ASSERT_TRUE(talentShownFor("102"));
    EXPECT_EQ(shown("needTicket"), "220");
    EXPECT_EQ(shown("talentLevel"), "1");
    // The responder refers to a local variable, so it is taken off the server before that variable
    // goes.
    server->setResponder(nullptr);
}

// The list can shrink under a chosen player (a sale elsewhere): the last one is chosen then.
TEST_F(TalentTest, AListShorterThanTheChosenPlaceChoosesItsLastPlayer) {
    ASSERT_TRUE(openTalent());
    const engine::Array* players = talent()->getRootDict()->array("players");
    // The id is copied into a string because the list it comes from is replaced later in the test.
    const std::string last = players->dictAt(players->count() - 1)->text("playerId");
    choosePlayer(last);
    ASSERT_TRUE(talentShownFor(last));
    EXPECT_EQ(talent()->getSelectedIndex(), 14);
    // The next club list has two players, while the page still remembers place 14 out of 15.
    server->reply(msg::PlayerList, R"({"players": [
        {"playerId": 101, "npcId": 1, "icon": "1", "npcLastName": "陈子航", "geniusLevel": 11,
         "geniusId": 2, "appraise": 7, "comprehensive": 93},
        {"playerId": 102, "npcId": 2, "icon": "2", "npcLastName": "林远川", "geniusLevel": 10,
         "geniusId": 3, "appraise": 6, "comprehensive": 90}]})");
    const std::size_t asked = server->count(msg::GeniusInfo);
    // An upgrade is the way to make the page ask for the club's list again, and so to receive the
    // short one.
    tap(findText("升级天赋"));
    ASSERT_TRUE(arrived(msg::GeniusInfo, asked + 1));
    // Place 14 no longer exists, so the page falls back to the last one, index 1, and asks for
    // that player's talent.
    EXPECT_EQ(server->received(msg::GeniusInfo).back().fields->text("playerId"), "102");
    ASSERT_TRUE(talentShownFor("102"));
    EXPECT_EQ(talent()->getSelectedIndex(), 1);
    EXPECT_EQ(shown("name"), "林远川");
}

}  // namespace
}  // namespace roster_test
