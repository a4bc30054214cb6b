// The compact match view on the elite page: a sound report plays step by step to its final
// score; a damaged one shows a blank bar, stops playing and leaves the page usable.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Director.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/CompeteWindows.h"
#include "game/compete/elite/EliteMatchPanel.h"
#include "game/data/JsonData.h"
#include "game/match/views/ManagerMatchPanel.h"
#include "protocol/ids/match_room.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SubPage.h"

namespace compete_test {
namespace {

using game::match::ManagerMatchPanel;

// Quarters of the given number of steps each ("T" counting down, scores rising), then the
// end element unless left out.
std::string report(int quarters, int steps, bool withEnd = true, int clock = 700) {
    std::string text = R"({"info": {"opponentId": 10, "managerOffAbility": 1320,
        "managerDefAbility": 1285, "opponentOffAbility": 1450, "opponentDefAbility": 1380},
        "Report": [)";
    for (int q = 0; q < quarters; ++q) {
        text += R"({"data": [)";
        for (int k = 0; k < steps; ++k)
            text += (k ? ", " : "") + std::string(R"({"T": )") + std::to_string(clock - k) +
                    R"(, "A": )" + std::to_string(10 * q + k) + R"(, "B": )" +
                    std::to_string(q + k) + "}";
        text += "]}";
        if (q + 1 < quarters || withEnd) text += ", ";
    }
    return text + (withEnd ? "{}]}" : "]}");
}

class ManagerMatchPanelTest : public CompeteTest {
  protected:
    ManagerMatchPanel* openView() {
        game::openCompeteWindow(game::EliteMatchPanel::kLayout);
        auto* elite = dynamic_cast<game::EliteMatchPanel*>(page(game::EliteMatchPanel::kLayout));
        EXPECT_TRUE(elite);
        return elite ? elite->getMatchPanel() : nullptr;
    }
    void steps(int count, float seconds) {
        for (int i = 0; i < count; ++i) engine::Director::instance().stepFrame(seconds);
    }
};

TEST_F(ManagerMatchPanelTest, ASoundReportPlaysStepByStepToItsFinalScore) {
    ManagerMatchPanel* view = openView();
    ASSERT_TRUE(view);
    view->initData(report(2, 3));
    EXPECT_TRUE(findText(
        game::JsonData::curDataJson()->dictionary("team_npc")->dict("10")->text("teamName")));
    EXPECT_TRUE(findText("攻 1450"));
    view->play();
    EXPECT_TRUE(view->getIsPlay());
    EXPECT_TRUE(findText("第1节"));
    EXPECT_TRUE(findText("11:40"));  // T = 700
    steps(1, 0.25f);
    EXPECT_TRUE(findText("11:39"));
    steps(1, 0.25f);  // the third element is not shown: on to the second quarter
    EXPECT_TRUE(findText("第2节"));
    EXPECT_TRUE(findText("11:40"));
    steps(2, 0.25f);
    EXPECT_FALSE(view->getIsPlay()) << "the end element ends the match";
    EXPECT_TRUE(findText("11:39"));
    shot("manager_match_end");
}

// A bar with no match shows its hint, never the mark between the scores alone; the mark
// comes with the scores and goes with them.
TEST_F(ManagerMatchPanelTest, AnIdleBarShowsItsHintAndNoScoreMarkAlone) {
    ManagerMatchPanel* view = openView();
    ASSERT_TRUE(view);
    constexpr const char* kHint = "暂无比赛，挑战首领后在此观战";
    EXPECT_TRUE(findText(kHint));
    EXPECT_FALSE(findText(":")) << "before any match";
    view->initData(report(1, 3));
    view->play();
    EXPECT_TRUE(findText(":"));
    EXPECT_FALSE(findText(kHint));
    view->initData("{\"info\": {");
    EXPECT_FALSE(findText(":")) << "after a damaged report";
    EXPECT_TRUE(findText(kHint));
}

TEST_F(ManagerMatchPanelTest, JoiningAMatchUnderWaySkipsFiveStepsASecond) {
    ManagerMatchPanel* view = openView();
    ASSERT_TRUE(view);
    struct Case {
        int seconds, quarter, shownStep;
        bool plays;
    };
    // Four quarters of 30 elements hold 29 shown steps each: 116 in all.
    for (const Case c :
         {Case{12, 2, 3, true}, {0, 0, 1, true}, {-4, 0, 1, true}, {24, 0, 0, false}}) {
        view->initData(report(4, 30));
        view->play(c.seconds);
        EXPECT_EQ(view->getIsPlay(), c.plays) << c.seconds;
        if (!c.plays) continue;
        EXPECT_EQ(view->getQuarterIndex(), c.quarter) << c.seconds;
        EXPECT_EQ(view->getStepIndex(), c.shownStep) << c.seconds;
    }
}

TEST_F(ManagerMatchPanelTest, ADamagedReportShowsABlankBarAndStops) {
    ManagerMatchPanel* view = openView();
    ASSERT_TRUE(view);
    struct Case {
        const char* name;
        std::string text;
        const char* clock;  // what the clock shows afterwards; empty: blank
    };
    for (const Case& c : {Case{"not JSON", "{\"info\": {", ""},
                          {"no quarters", R"({"info": {"opponentId": 10}, "Report": []})", ""},
                          {"no end element", report(1, 2, false), "11:40"},
                          {"negative clock", report(1, 3, true, -30), "00:00"}}) {
        view->initData(report(1, 30));  // an earlier match, half played
        view->play();
        view->initData(c.text);
        view->play();
        steps(4, 0.25f);
        EXPECT_FALSE(view->getIsPlay()) << c.name;
        EXPECT_EQ(view->getQuarterIndex() <= 1, true) << c.name;
        if (*c.clock) {
            EXPECT_TRUE(findText(c.clock)) << c.name;
        } else {
            EXPECT_FALSE(findText("第1节")) << c.name << ": the old match is gone";
        }
    }
    EXPECT_TRUE(button("挑 战")->isEnabled()) << "the page stays usable";
}

// A room page that plays its match in the view: the team bar and the room come back at the
// match's end.
class RoomPage : public ui::PanelPage, public game::match::ManagerMatchRoom {
  public:
    static engine::Ref<RoomPage> create() {
        auto page = engine::Ref<RoomPage>::adopt(new RoomPage);
        return page->init() ? page : nullptr;
    }
    void setIsMatchFinish(int done) override { finished = done; }
    int currentRoomId() const override { return 42; }
    int finished = 0;
};

TEST_F(ManagerMatchPanelTest, AtTheEndOfARoomsMatchTheTeamBarAndTheRoomComeBack) {
    auto room = RoomPage::create();
    ASSERT_TRUE(room);
    auto bar = ui::SubPage::create();
    bar->setName("normalbar");
    bar->setVisible(false);
    room->addChild(bar);
    auto view = ManagerMatchPanel::create();
    view->setName("scorebar");
    room->addChild(view);
    ui::ScreenHost::current().rootLayer()->addChild(room);
    struct Case {
        const char* name;
        std::string text;
        int finished;  // the room is asked for again
    };
    for (const Case& c :
         {Case{"no quarters", R"({"Report": []})", 0}, {"to its end", report(1, 2), 1}}) {
        const std::size_t asked = server->count(msg::MatchRoomInto);
        bar->setVisible(false);
        view->setVisible(true);
        view->initData(c.text);
        view->play();
        steps(2, 0.25f);
        EXPECT_FALSE(view->getIsPlay()) << c.name;
        EXPECT_TRUE(bar->isVisible()) << c.name;
        EXPECT_FALSE(view->isVisible()) << c.name;
        EXPECT_EQ(room->finished, c.finished) << c.name;
        if (c.finished == 0) continue;
        ASSERT_TRUE(arrived(msg::MatchRoomInto, asked + 1)) << c.name;
        EXPECT_EQ(lastBody(msg::MatchRoomInto)->text("roomId"), "42");
    }
    room->removeFromParent();
}

}  // namespace
}  // namespace compete_test
