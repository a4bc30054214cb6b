// The career table as a player reaches it, from a player's detail in the club window: what
// the page asks for, the figures shown whole with the template's position and grade, and
// the players, the figures and their header scrolling as one, by code and by finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RosterFixture.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "game/team/players/CareerPanel.h"
#include "protocol/ids/players.h"
#include "ui/lists/ListContainer.h"

namespace roster_test {
namespace {

using game::CareerPanel;

TEST(CareerFigures, ShowTheTenthsWholeAndTakeTheTemplatesPositionAndGrade) {
    // Figures travel as whole tenths. The decimal is shown only when it is not zero, so 30 reads 3
    // and 35 reads 3.5, and the sign is kept.
    const std::pair<int64_t, const char*> cases[] = {{35, "3.5"}, {30, "3"},       {0, "0"},
                                                     {5, "0.5"},  {1234, "123.4"}, {-35, "-3.5"}};
    for (const auto& [tenths, shown] : cases) EXPECT_EQ(CareerPanel::figureText(tenths), shown);

    // Templates are found by the entry's npcId as text; this one differs from the entry in suit1
    // and adds appraise, so both overriding and adding are seen.
    auto templates = engine::Dictionary::create();
    auto npc = engine::Dictionary::create();
    npc->setText("suit1", "5");
    npc->setText("appraise", "7");
    templates->set("3", npc);
    auto entry = engine::Dictionary::create();
    entry->setText("matchNums", "35");
    entry->setText("scorePer", "206");
    entry->setText("shot2Pt", "41");  // not a shown figure
    entry->setText("suit1", "2");
    entry->setText("npcId", "3");
    auto shown = CareerPanel::displayEntry(*entry, templates);
    EXPECT_EQ(shown->text("matchNums"), "3.5");
    EXPECT_EQ(shown->text("scorePer"), "20.6");
    EXPECT_EQ(shown->text("shot2Pt"), "41");
    // The template's 5 wins over the entry's own 2.
    EXPECT_EQ(shown->text("suit1"), "5");
    EXPECT_EQ(shown->text("appraise"), "7");
    EXPECT_EQ(entry->text("matchNums"), "35") << "the reply's entry stays as it came";

    entry->setText("npcId", "99");  // no template: keeps its own, adds none
    shown = CareerPanel::displayEntry(*entry, templates);
    EXPECT_EQ(shown->text("suit1"), "2");
    EXPECT_FALSE(shown->has("appraise"));
}

// Keeps no pointers of its own: each helper looks the page up again. scroller, rows and offset go
// straight through career(), so they may be called only once the page is open.
class CareerTest : public RosterTest {
  protected:
    // The club window, a player's detail from his row, then the career from its button.
    CareerPanel* openCareer(std::string_view playerId) {
        // Every step that fails returns null, so the caller's ASSERT_TRUE ends the test before a
        // helper reaches through a page that is not there.
        if (!openTeam()) return nullptr;
        tap(rowButton(playerId, "详情"));
        if (!until([&] { return window("team_detail") != nullptr; })) return nullptr;
        tap(findText("生涯数据"));
        // The page can exist before its rows do, so both are waited for; career() has to be tested
        // first because rows() goes through it.
        if (!until([&] { return career() && rows(CareerPanel::kFigures) > 0; })) return nullptr;
        frames(2);
        return career();
    }
    // Null while the window is closed or when it holds a page of another type, which lets waiting
    // loops poll it.
    CareerPanel* career() const {
        ui::Panel* panel = window("team_career");
        return panel ? dynamic_cast<CareerPanel*>(panel->getPage()) : nullptr;
    }
    // A tag may name a list, whose scroll view is the table inside it, or a plain scroll view.
    // Both come back as a ScrollView, so the tests can move the three parts in the same way;
    // anything else gives null.
    engine::ScrollView* scroller(int tag) const {
        engine::Node* node = career()->getChildByTag(tag);
        if (auto* list = dynamic_cast<ui::ListContainer*>(node)) return list->getTableView();
        return dynamic_cast<engine::ScrollView*>(node);
    }
    // A list without a table yet counts as 0 rows, so this can be polled while the page fills.
    std::size_t rows(int tag) const {
        auto* list = dynamic_cast<ui::ListContainer*>(career()->getChildByTag(tag));
        return list && list->getTableView() ? list->getTableView()->numberOfCells() : 0;
    }
    // The texts of a row's labels, in its layout's order.
    std::vector<std::string> rowTexts(int tag, std::size_t row) const {
        // Stays empty when the row has no cell. The callers read it with at(), which then throws
        // instead of reading past the end.
        std::vector<std::string> texts;
        auto* table = dynamic_cast<engine::TableView*>(scroller(tag));
        engine::Node* cell = table ? table->cellAtIndex(row) : nullptr;
        if (cell) collectTexts(cell, texts);
        return texts;
    }
    // Takes a node before its children and the children in order, so a position in the result is a
    // column of the row.
    static void collectTexts(engine::Node* node, std::vector<std::string>& texts) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) texts.push_back(label->string());
        for (const auto& child : node->children()) collectTexts(child.get(), texts);
    }
    engine::Vec2 offset(int tag) const { return scroller(tag)->contentOffset(); }
    // The figures move both ways and tie the other two together: the players share their y and the
    // header their x. The players must stay at x 0 and the header at y 0, whichever part was
    // moved.
    void expectAligned() const {
        EXPECT_FLOAT_EQ(offset(CareerPanel::kPlayers).y, offset(CareerPanel::kFigures).y);
        EXPECT_FLOAT_EQ(offset(CareerPanel::kHeader).x, offset(CareerPanel::kFigures).x);
        EXPECT_FLOAT_EQ(offset(CareerPanel::kPlayers).x, 0);
        EXPECT_FLOAT_EQ(offset(CareerPanel::kHeader).y, 0);
    }
};

TEST_F(CareerTest, OpensFromAPlayersDetailAndShowsHisClubsFiguresWhole) {
    ASSERT_TRUE(openCareer("103"));
    ASSERT_TRUE(arrived(msg::PlayerCareer));
    // The latest request of this kind is the one examined.
    const auto sent = server->received(msg::PlayerCareer).back().fields;
    EXPECT_EQ(sent->text("managerId"), "1");
    EXPECT_EQ(sent->text("playerId"), "103");
    EXPECT_EQ(sent->text("matchType"), "0") << "all matches";

    // Both lists need the same number of rows, since row i of the figures belongs to row i of the
    // players.
    ASSERT_EQ(rows(CareerPanel::kPlayers), 15u);
    EXPECT_EQ(rows(CareerPanel::kFigures), 15u);
    // Player 103 was asked for, so his row comes first in the list.
    const std::vector<std::string> asked = rowTexts(CareerPanel::kPlayers, 0);
    EXPECT_EQ(asked, (std::vector<std::string>{"赵一鸣", "小前锋", "X级"})) << "the asked first";
    EXPECT_EQ(rowTexts(CareerPanel::kPlayers, 2).at(0), "陈子航");
    EXPECT_EQ(rowTexts(CareerPanel::kFigures, 2).at(0), "35") << "35 matches, sent as 350";
    const std::vector<std::string> lin = rowTexts(CareerPanel::kFigures, 3);
    ASSERT_EQ(lin.size(), 16u);
    EXPECT_EQ(lin.at(0), "30");
    EXPECT_EQ(lin.at(1), "20.6") << "points a match";
    EXPECT_EQ(lin.at(8), "71.6%") << "free throws hit";
    EXPECT_EQ(lin.at(14), "0") << "no MVP";
}

TEST_F(CareerTest, ThePlayersTheFiguresAndTheirHeaderScrollAsOne) {
    ASSERT_TRUE(openCareer("101"));
    EXPECT_EQ(dynamic_cast<engine::Layer*>(scroller(CareerPanel::kHeader))->touchPriority(),
              CareerPanel::kHeaderTouchPriority);
    // The starting y depends on the rows and the view's height, so the later offsets are given
    // relative to it.
    const float top = offset(CareerPanel::kFigures).y;

    // Moves on both axes at once: the y must reach the players and the x the header.
    scroller(CareerPanel::kFigures)->setContentOffset({-200, top + 60});
    EXPECT_FLOAT_EQ(offset(CareerPanel::kPlayers).y, top + 60);
    EXPECT_FLOAT_EQ(offset(CareerPanel::kHeader).x, -200);
    expectAligned();
    scroller(CareerPanel::kFigures)->setContentOffset({-260, top + 60});
    EXPECT_FLOAT_EQ(offset(CareerPanel::kPlayers).y, top + 60) << "sideways moves the header only";
    expectAligned();
    // The players are set with x 0, which must not reach the figures: they take the new y and keep
    // their x of -260.
    scroller(CareerPanel::kPlayers)->setContentOffset({0, top + 20});
    EXPECT_FLOAT_EQ(offset(CareerPanel::kFigures).x, -260);
    expectAligned();
    // The reverse case: the figures take the header's x and keep the y of top + 20 that the
    // players gave them.
    scroller(CareerPanel::kHeader)->setContentOffset({-100, 0});
    EXPECT_FLOAT_EQ(offset(CareerPanel::kFigures).y, top + 20);
    expectAligned();
}

// A finger drags the figures past their end and is taken away: the figures settle in
// range, the others with them, and nothing goes out.
TEST_F(CareerTest, ACancelledDragOfTheFiguresLeavesTheThreeAligned) {
    ASSERT_TRUE(openCareer("101"));
    // Counted after the page has loaded, so the comparison at the end covers only the drag and its
    // cancelling.
    const std::size_t asked = server->received().size();
    engine::Node* figures = career()->getChildByTag(CareerPanel::kFigures);
    const engine::Size size = figures->contentSize();
    // Touches are given in world coordinates, so the middle of the figures is converted from the
    // node's own space.
    engine::Vec2 at = figures->convertToWorldSpace({size.width / 2, size.height / 2});
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(1, at);
    // Twelve steps add up to 480 right and 360 down, with a frame after each so that the views
    // follow the finger.
    for (int step = 0; step < 12; ++step) {
        at = at + engine::Vec2{40, -30};  // rightwards and down: past the first column and row
        touches.touchMoved(1, at);
        frames();
    }
    // In range x is 0 or less, so a positive offset means the table is pulled beyond its start;
    // the alignment has to hold out there too.
    EXPECT_GT(offset(CareerPanel::kFigures).x, 0) << "dragged past the first column";
    expectAligned();
    // Ends the touch without a normal release; the figures must still spring back. The 30 frames
    // let that movement finish before exact offsets are compared.
    touches.cancelAll();
    frames(30);
    EXPECT_FLOAT_EQ(offset(CareerPanel::kFigures).x, 0);
    // The lowest y offset is where the first row shows, the end past which the finger pulled.
    EXPECT_FLOAT_EQ(offset(CareerPanel::kFigures).y,
                    scroller(CareerPanel::kFigures)->minContainerOffset().y);
    expectAligned();
    EXPECT_EQ(server->received().size(), asked);
}

// The name goes into the picture's file name and the test's name, so it must be unique among the
// sizes and hold only letters, digits and underscores, as GoogleTest requires.
struct Screen {
    int width, height;
    const char* name;
};

class CareerLook : public CareerTest, public testing::WithParamInterface<Screen> {
  protected:
    // Replaces the inherited SetUp without calling it, so the game starts once, at the parameter's
    // size.
    void SetUp() override { startAt(GetParam().width, GetParam().height); }
};

TEST_P(CareerLook, TheCareerTableAtItsStartAndScrolledToItsLastColumns) {
    ASSERT_TRUE(openCareer("101"));
    frames(10);
    shot(std::string("team_career_") + GetParam().name);
    engine::ScrollView* figures = scroller(CareerPanel::kFigures);
    // The lowest x brings the last columns into view and the highest y the last rows.
    figures->setContentOffset({figures->minContainerOffset().x, figures->maxContainerOffset().y});
    frames(10);
    shot(std::string("team_career_end_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CareerLook,
                         testing::Values(Screen{960, 640, "960x640"},
                                         Screen{1600, 720, "1600x720"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roster_test
