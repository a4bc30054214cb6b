// The line-up's model without a screen: how a quarter splits the club, what a drop changes
// before the server answers and how it is undone, and what a registration moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/team/lineup/LineupModel.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/players.h"
#include "support/MessageJson.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using game::LineupModel;

// Two quarters; 1 to 5 start the first, 6 and 7 sit on the bench, 8 is not registered and
// 9 is the manager's own player.
constexpr const char* kClub = R"({
  "forms": [
    {"section": 1, "pg": 1, "sg": 2, "sf": 3, "pf": 4, "c": 5, "offTactic": 2, "defTactic": 8},
    {"section": 2, "pg": 6, "sg": 2, "sf": 3, "pf": 4, "c": 7, "offTactic": 1, "defTactic": 7}
  ],
  "managerPlayer": [{"playerId": 9, "present": 1, "suit1": 3, "suit2": 0, "comprehensive": 70}],
  "players": [
    {"playerId": 1, "present": 1, "suit1": 1, "suit2": 2, "comprehensive": 1000},
    {"playerId": 2, "present": 1, "suit1": 2, "suit2": 0, "comprehensive": 90},
    {"playerId": 3, "present": 1, "suit1": 3, "suit2": 0, "comprehensive": 90},
    {"playerId": 4, "present": 1, "suit1": 1, "suit2": 0, "comprehensive": 90},
    {"playerId": 5, "present": 1, "suit1": 5, "suit2": 0, "comprehensive": 90},
    {"playerId": 6, "present": 1, "suit1": 1, "suit2": 0, "comprehensive": 80},
    {"playerId": 7, "present": 1, "suit1": 5, "suit2": 4, "comprehensive": 80},
    {"playerId": 8, "present": 3, "suit1": 4, "suit2": 0, "comprehensive": 75}
  ]
})";

// A null list reads as empty, and an entry that is not a dictionary shows as "?", so it still
// takes its place in the comparison.
std::vector<std::string> ids(const Array* list) {
    std::vector<std::string> found;
    for (std::size_t i = 0; list && i < list->count(); ++i)
        found.push_back(list->dictAt(i) ? list->dictAt(i)->text("playerId") : "?");
    return found;
}

// Gives the model's own dictionary, not a copy, so a test sees later changes to the player through
// it.
Dictionary* player(LineupModel& model, int id) {
    for (const auto& item : *model.root()->array("players"))
        if (auto* p = dynamic_cast<Dictionary*>(item.get()); p && p->intValue("playerId") == id)
            return p;
    return nullptr;
}

// Four tactics cover both quarters: the first uses 2 and 8, the second 1 and 7.
Ref<Dictionary> tactics() {
    return support::messageJson(R"({"1": {"nameCn": "快攻"}, "2": {"nameCn": "传切配合"},
        "7": {"nameCn": "人盯人防守"}, "8": {"nameCn": "联防二三"}})");
}

// Every test starts on the first quarter, already split into its lists.
class LineupModelTest : public testing::Test {
  protected:
    void SetUp() override {
        model.setRoot(support::messageJson(kClub));
        // Quarters are counted from 0 here and sections from 1 in the data, so 0 is section 1. The
        // "12" comes back as presentNums.
        model.loadQuarter(0, tactics(), "12");
    }
    Dictionary& root() { return *model.root(); }
    // Requires that the shown quarter has a line-up; a test that loads a missing quarter must not
    // call it.
    Dictionary& form() { return *model.shownForm(); }
    LineupModel model;
};

// Position names are lower case; anything else, the empty name included, gives -1.
TEST(FormatPos, NamesTheFivePositions) {
    const std::pair<const char*, int> cases[] = {{"pg", 1}, {"sg", 2},  {"sf", 3}, {"pf", 4},
                                                 {"c", 5},  {"PG", -1}, {"", -1},  {"0", -1}};
    for (const auto& [name, number] : cases) EXPECT_EQ(game::formatPos(name), number) << name;
}

// Starters follow the order pg, sg, sf, pf, c. The bench is everyone registered who does not
// start, with the manager's player last, and player 8 with present 3 is the reserve.
TEST_F(LineupModelTest, AQuarterSplitsTheClubIntoStartersBenchAndReserves) {
    EXPECT_EQ(ids(root().array("players1")), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(ids(root().array("players3")), (std::vector<std::string>{"6", "7", "9"}));
    EXPECT_EQ(ids(root().array("players2")), (std::vector<std::string>{"8"}));
    // This is the index from 0, not the section number.
    EXPECT_EQ(root().text("curSection"), "0");
    EXPECT_EQ(root().text("presentNums"), "12");
    EXPECT_EQ(root().text("offname"), "传切配合");
    EXPECT_EQ(root().text("defname"), "联防二三");
    // Each position's name also holds the starter himself, which is what a court card reads.
    ASSERT_TRUE(root().dict("c"));
    EXPECT_EQ(root().dict("c")->text("playerId"), "5");
}

// The loss is thirty percent of comprehensive: 27 of 90 for player 4, 300 of 1000 for player 1.
// Either of a player's two suits counts as in position.
TEST_F(LineupModelTest, AStarterOutOfPositionLosesThirtyPercentUntilHeIsBack) {
    // Player 4 plays power forward but is a point guard; player 1 (1000) is in position.
    EXPECT_EQ(player(model, 4)->text("red"), "27");
    EXPECT_EQ(player(model, 1)->text("red"), "0");
    form().setText("pf", "1");
    form().setText("pg", "4");
    // The same quarter is loaded again, and the losses are still worked out anew from the changed
    // line-up.
    model.loadQuarter(0, tactics(), "12");
    EXPECT_EQ(player(model, 1)->text("red"), "300");
    EXPECT_EQ(player(model, 4)->text("red"), "0");
}

TEST_F(LineupModelTest, ABenchShorterThanSevenFlagsItsEmptySlots) {
    // Three on the bench: no flags (only 4 to 6 flag).
    EXPECT_FALSE(root().has("pos5"));
    // Two more registered players make a bench of five. Slots are flagged from 1 to 7, so 6 and 7
    // are the empty ones and pos5 stays unset.
    for (const int extra : {10, 11}) {
        auto bencher = support::messageJson(R"({"present": 1, "suit1": 1, "comprehensive": 1})");
        bencher->setInt("playerId", extra);
        root().array("players")->add(bencher);
    }
    // Loading the quarter already shown keeps its lists; taking players1 away makes the load build
    // them again with the new players.
    root().remove("players1");
    model.loadQuarter(0, tactics(), "12");
    EXPECT_EQ(root().array("players3")->count(), 5u);
    EXPECT_FALSE(root().has("pos5"));
    EXPECT_EQ(root().text("pos6"), "1");
    EXPECT_EQ(root().text("pos7"), "1");
}

// Player 6 is taken off the bench by hand and stays off while the same quarter is loaded. The
// second quarter starts 6, 2, 3, 4 and 7, so its bench is built as 1, 5 and 9.
TEST_F(LineupModelTest, SwitchingQuartersRebuildsTheListsStayingKeepsTheirEdits) {
    root().array("players3")->removeAt(0);
    model.loadQuarter(0, tactics(), "12");
    EXPECT_EQ(ids(root().array("players3")), (std::vector<std::string>{"7", "9"}));
    model.loadQuarter(1, tactics(), "12");
    EXPECT_EQ(ids(root().array("players3")), (std::vector<std::string>{"1", "5", "9"}));
    EXPECT_EQ(root().dict("pg")->text("playerId"), "6");
}

// Index 4 would be section 5, which the club does not have. The first quarter's starters must be
// cleared, or its cards would go on showing them.
TEST_F(LineupModelTest, AQuarterTheServerLeftOutShowsNoOneOfAnother) {
    model.loadQuarter(4, tactics(), "12");
    EXPECT_FALSE(root().has("pg"));
    EXPECT_TRUE(root().array("players1")->empty());
}

// The line-up changes at once, before an answer. The request names the dragged player 1 and his
// new position 2, which is sg, in section 1.
TEST_F(LineupModelTest, CourtCardsSwapAndTheRequestNamesTheMovedPlayer) {
    const auto request = model.dropCard("pg", player(model, 1), "sg", player(model, 2));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->id, msg::FormExchangePlayer);
    EXPECT_EQ(request->fields->text("section"), "1");
    EXPECT_EQ(request->fields->text("playerId"), "1");
    EXPECT_EQ(request->fields->text("pos"), "2");
    EXPECT_EQ(form().text("pg"), "2");
    EXPECT_EQ(form().text("sg"), "1");
}

// Court cards go by position name and bench cards by slot number from 0, so "1" is player 7 on the
// bench 6, 7, 9.
TEST_F(LineupModelTest, ABenchPlayerTakesACourtPlaceAndTheStarterTakesHisBenchSlot) {
    const auto request = model.dropCard("1", player(model, 7), "c", player(model, 5));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->fields->text("playerId"), "7");
    EXPECT_EQ(request->fields->text("pos"), "5");
    EXPECT_EQ(form().text("c"), "7");
    // The starter takes the very slot that was left, so the order is 6, 5, 9 and not 5 at the end.
    EXPECT_EQ(ids(root().array("players3")), (std::vector<std::string>{"6", "5", "9"}));

    // Here the starter is dragged onto the bench, yet the request still names the player who comes
    // onto the court, 6, with position 5.
    const auto back = model.dropCard("c", player(model, 7), "0", player(model, 6));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fields->text("playerId"), "6");
    EXPECT_EQ(back->fields->text("pos"), "5");
    EXPECT_EQ(form().text("c"), "6");
    EXPECT_EQ(ids(root().array("players3")), (std::vector<std::string>{"7", "5", "9"}));
}

// The order on the bench is not something the server is told, so there is no request and the bench
// stays as it was.
TEST_F(LineupModelTest, TwoBenchCardsSendNothing) {
    EXPECT_FALSE(model.dropCard("0", player(model, 6), "1", player(model, 7)));
    EXPECT_EQ(ids(root().array("players3")), (std::vector<std::string>{"6", "7", "9"}));
}

// The undo puts back both halves of the drop, the line-up's c and the bench slot.
TEST_F(LineupModelTest, ARefusedDropIsUndone) {
    const auto drop = model.dropCard("1", player(model, 7), "c", player(model, 5));
    ASSERT_TRUE(drop);
    drop->undo();
    EXPECT_EQ(form().text("c"), "5");
    EXPECT_EQ(ids(root().array("players3")), (std::vector<std::string>{"6", "7", "9"}));
}

// The undo belongs to the drop, not to the tab shown when the refusal comes: it puts back
// the quarter the drop was made in and leaves the other quarter's bench as it is.
TEST_F(LineupModelTest, ADropUndoneAfterASwitchOfTabsPutsBackItsOwnQuarter) {
    const auto drop = model.dropCard("1", player(model, 7), "c", player(model, 5));
    ASSERT_TRUE(drop);
    model.loadQuarter(1, tactics(), "12");
    ASSERT_EQ(ids(root().array("players3")), (std::vector<std::string>{"1", "5", "9"}));
    drop->undo();
    // The bench on screen belongs to the second quarter and must not be touched by the first
    // quarter's undo.
    EXPECT_EQ(ids(root().array("players3")), (std::vector<std::string>{"1", "5", "9"}));
    // The first quarter is not shown now, so its line-up is read from forms directly.
    EXPECT_EQ(root().array("forms")->dictAt(0)->text("c"), "5");
    // Going back builds the first quarter's bench from the restored line-up, with 5 starting and 7
    // on the bench again.
    model.loadQuarter(0, tactics(), "12");
    EXPECT_EQ(ids(root().array("players3")), (std::vector<std::string>{"6", "7", "9"}));
}

// Back on the drop's tab before the refusal, the bench shown was worked out from the
// expected line-up; the undo has the next load work it out again.
TEST_F(LineupModelTest, ADropUndoneAfterGoingAwayAndBackRebuildsTheBench) {
    const auto drop = model.dropCard("1", player(model, 7), "c", player(model, 5));
    ASSERT_TRUE(drop);
    model.loadQuarter(1, tactics(), "12");
    model.loadQuarter(0, tactics(), "12");
    // Built anew, the bench follows the club's order and gives 5, 6, 9; the drop itself had left
    // 6, 5, 9. Putting single slots back would therefore not be enough.
    ASSERT_EQ(ids(root().array("players3")), (std::vector<std::string>{"5", "6", "9"}));
    drop->undo();
    // Loading the same quarter would normally keep its lists, so this passes only if the undo has
    // marked them for building again.
    model.loadQuarter(0, tactics(), "12");
    EXPECT_EQ(form().text("c"), "5");
    EXPECT_EQ(ids(root().array("players3")), (std::vector<std::string>{"6", "7", "9"}));
}

// The reserve comes in and the player on the card goes out. A court place is sent as its position,
// 4 for pf, and a bench slot as 0.
TEST_F(LineupModelTest, AReserveDropNamesBothPlayersAndThePlace) {
    const auto court = model.dropReserve(player(model, 8), "pf", player(model, 4));
    EXPECT_EQ(court.id, msg::SavePresentsDrag);
    EXPECT_EQ(court.fields->array("presentPlayers")->textAt(0), "8");
    EXPECT_EQ(court.fields->array("clearPlayers")->textAt(0), "4");
    EXPECT_EQ(court.fields->text("pos"), "4");
    EXPECT_EQ(court.fields->text("section"), "1");
    EXPECT_EQ(model.dropReserve(player(model, 8), "2", player(model, 9)).fields->text("pos"), "0");
}

// The answers name who moved; the lists follow them whatever drop was made last.
TEST_F(LineupModelTest, RegistrationsMoveThePlayersTheAnswerNames) {
    // A second reserve is needed so that the test can tell a player's place in the list from his
    // mere presence.
    auto second = support::messageJson(R"({"present": 3, "suit1": 2, "comprehensive": 60})");
    second->setInt("playerId", 12);
    root().array("players")->add(second);
    // Without this the load would keep the lists made in SetUp, and player 12 would be in none of
    // them.
    root().remove("players1");
    model.loadQuarter(0, tactics(), "12");
    ASSERT_EQ(ids(root().array("players2")), (std::vector<std::string>{"8", "12"}));

    // Reserve 12 onto bench slot 0 (player 6), then reserve 8 onto the court (player 4).
    model.applyRegistration(
        support::messageJson(R"({"presentPlayers": [12], "clearPlayers": [6], "forms": []})"));
    // Each player takes the other's place: 12 stands in slot 0 where 6 was, and 6 second among the
    // reserves where 12 was.
    EXPECT_EQ(ids(root().array("players3")), (std::vector<std::string>{"12", "7", "9"}));
    EXPECT_EQ(ids(root().array("players2")), (std::vector<std::string>{"8", "6"}));
    // The registration is written into the players too, 1 for registered and 3 for reserve, so a
    // later rebuild sorts them the same way.
    EXPECT_EQ(player(model, 12)->text("present"), "1");
    EXPECT_EQ(player(model, 6)->text("present"), "3");

    model.applyRegistration(support::messageJson(R"({"presentPlayers": [8], "clearPlayers": [4],
        "forms": [{"section": 1, "pg": 1, "sg": 2, "sf": 3, "pf": 8, "c": 5}]})"));
    // Player 4 was a starter, so the reserves change and the bench does not; the new line-up with
    // 8 at pf comes from the answer's forms.
    EXPECT_EQ(ids(root().array("players2")), (std::vector<std::string>{"4", "6"}));
    EXPECT_EQ(ids(root().array("players3")), (std::vector<std::string>{"12", "7", "9"}));
    EXPECT_EQ(form().text("pf"), "8");
}

// With no mascot list yet the result is false. Index 0 looks for section 1 and finds mascot 4;
// index 2 looks for section 3, finds none and falls back to the plain icon while still returning
// true.
TEST_F(LineupModelTest, TheQuarterMascotIsTheOneOfItsSection) {
    EXPECT_FALSE(model.updateMascotIcon(0));
    root().set("mascotList", support::messageJson(R"({"mascotBaseInfo": [
        {"mascotId": 3, "section": 2}, {"mascotId": 4, "section": 1}]})"));
    EXPECT_TRUE(model.updateMascotIcon(0));
    EXPECT_EQ(root().text("mascot_icon"), "4");
    EXPECT_TRUE(model.updateMascotIcon(2));
    EXPECT_EQ(root().text("mascot_icon"), "icon");
}

// A mascot list without its mascots walks nothing; the sanitizers see a freed array read.
TEST_F(LineupModelTest, AMascotListWithoutMascotsShowsThePlainIcon) {
    // A list that is there but has no mascotBaseInfo counts as loaded, so the result is true,
    // unlike having no list at all.
    root().set("mascotList", Dictionary::create());
    EXPECT_TRUE(model.updateMascotIcon(0));
    EXPECT_EQ(root().text("mascot_icon"), "icon");
}

}  // namespace
