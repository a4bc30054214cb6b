// A player of the club grows: the manager excites him on the club window's excitation tab
// and raises his star level from his roster row, and finds both still there after logging
// out and in again.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "game/hub/MainPanel.h"
#include "game/tutorial/GuideManager.h"
#include "protocol/ids/excite_ly.h"
#include "protocol/ids/players.h"
#include "support/FrozenDay.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

constexpr const char* kServer = "练习一区 星光球馆";

class GrowthJourney : public ClientJourney {
  protected:
    const support::FrozenDay day_{{2026, 4, 30}};
    void logInToTheHub() {
        logIn();
        ASSERT_TRUE(closeTheSignIn());
    }
    // The club window from the hub's dock, on its excitation tab.
    bool openTheExcitation() {
        return tap(hub()->getControlByName("team", hub()->getControlByName("dock"))) &&
               until([&] { return window("team_main") && shows("激发"); }) && tap("激发") &&
               until([&] { return window("team_inspire") && shows("赵一鸣"); });
    }
    // The first row's button, where the tutorial finds it too.
    engine::Node* firstStarButton() const {
        return game::GuideManager::sharedInstance()->findControl("team_main.team_star", -1);
    }
    bool openTheStarsOfTheFirstPlayer() {
        return tap(hub()->getControlByName("team", hub()->getControlByName("dock"))) &&
               until([&] { return shows("赵一鸣") && firstStarButton(); }) &&
               tap(firstStarButton()) && until([&] { return shows("赵一鸣 · 升星"); });
    }
    void closeTheWindows() {
        for (const char* name : {"team_star", "team_main", "team_inspire"})
            if (ui::Panel* open = window(name)) tap(open->getCloseButton());
        settle();
    }
};

TEST_F(GrowthJourney, AnExcitationAndAStarUpStayAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    ASSERT_TRUE(tap("选择服务器"));
    ASSERT_TRUE(tap(kServer));
    logInToTheHub();

    ASSERT_TRUE(openTheExcitation());
    ASSERT_TRUE(until([&] { return server->count(msg::ExciteLyListPlayer) == 1; }));
    ASSERT_TRUE(until([&] { return shows("88% / 95%") && shows("86 / 98"); }));
    ASSERT_TRUE(tap("激 发"));
    ASSERT_TRUE(until([&] { return shows("89% / 95%") && shows("87 / 98"); }))
        << "the percentage and the limit rise";
    EXPECT_EQ(lastField(msg::ExciteLyExcite, "playerId"), "103");
    shot("excited");
    closeTheWindows();

    ASSERT_TRUE(openTheStarsOfTheFirstPlayer());
    ASSERT_TRUE(until([&] { return shows("★ 5") && shows("★ 6") && shows("4 张"); }))
        << "his own four star cards in the bag";
    ASSERT_TRUE(tap("升 星"));
    ASSERT_TRUE(until([&] { return shows("★ 7"); })) << "the next level is one higher";
    EXPECT_TRUE(until([&] { return shows("3 张"); })) << "one card spent";
    EXPECT_EQ(lastField(msg::PlayerStarUp, "playerId"), "103");
    shot("starred_up");
    closeTheWindows();

    logOut();
    logInToTheHub();
    ASSERT_TRUE(openTheExcitation());
    EXPECT_TRUE(until([&] { return shows("89% / 95%"); })) << "still excited";
    closeTheWindows();
    ASSERT_TRUE(openTheStarsOfTheFirstPlayer());
    EXPECT_TRUE(until([&] { return shows("★ 6") && shows("★ 7"); })) << "still a star higher";
    EXPECT_TRUE(until([&] { return shows("3 张"); })) << "and a card fewer";
}

}  // namespace
}  // namespace journeys
