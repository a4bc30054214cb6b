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

}  // namespace
}  // namespace compete_test
